/*
 * Builds the XML text of DoData requests and reads the answer out of a reply. Record and sign-up
 * values go through xml_element, which escapes them, and then into dodata_message, which wraps
 * them as they are. insert_version_elements works on a finished message, because it looks for the
 * closing tag that dodata_message writes. In the other direction dodata_result parses a reply and
 * usage_accepted judges a result text. The minute functions touch no XML and keep no state either.
 */
#include "online/soap_message.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "online/xml_references.h"
#include "util/minute_mark.h"

namespace lumora {

namespace {
constexpr std::size_t kMinutesPerDay = 1440;
}  // namespace

std::string xml_escape(std::string_view text, Quotes quotes) {
  const bool escape_quotes = quotes == Quotes::escaped;
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"' && escape_quotes) {
      out += "&quot;";
    } else if (c == '\'' && escape_quotes) {
      out += "&#39;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string xml_element(std::string_view name, std::string_view text) {
  std::string out;
  // The 5 counts "<", ">", "</" and ">": "LM1" with "ab" needs 6 + 2 + 5 = 13 characters. Escaping
  // can make the text longer, and the string then grows.
  out.reserve(2 * name.size() + text.size() + 5);
  out.append("<").append(name).append(">");
  out += xml_escape(text);
  out.append("</").append(name).append(">");
  return out;
}

std::string dodata_message(std::string_view elements) {
  std::string out;
  out.append("<SOAP:Envelope xmlns:SOAP=\"").append(kSoapEnvelopeNamespace).append("\">");
  out.append("<SOAP:Header></SOAP:Header>");
  out.append("<SOAP:Body>");
  out.append("<m:DoData xmlns:m=\"").append(kDoDataNamespace).append("\">");
  // Goes in unescaped, so the values inside must have been escaped before, as xml_element does.
  out.append(elements);
  out.append(kDoDataEnd).append("</SOAP:Body></SOAP:Envelope>");
  return out;
}

std::string version_elements(int major, int minor) {
  return "<LMV></LMV><LM_VERSION>" + std::to_string(major) + "." + std::to_string(minor) +
         "</LM_VERSION>";
}

std::string insert_version_elements(std::string_view message, int major, int minor) {
  const std::string versions = version_elements(major, minor);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = message.find(kDoDataEnd); at != std::string_view::npos;
       at = message.find(kDoDataEnd, from)) {
    // The search goes on behind the tag just copied, so inserted text is not scanned again. An
    // escaped value cannot match, since its "<" has become "&lt;". A message without the tag comes
    // back unchanged.
    out.append(message.substr(from, at - from)).append(versions).append(kDoDataEnd);
    from = at + kDoDataEnd.size();
  }
  out.append(message.substr(from));
  return out;
}

namespace {

// All character data below a node, in document order. Walks without recursion, so a
// reply nested a million levels deep cannot exhaust the stack.
std::string text_content(pugi::xml_node node) {
  std::string out;
  pugi::xml_node cursor = node.first_child();
  while (cursor && cursor != node) {
    if (cursor.type() == pugi::node_pcdata || cursor.type() == pugi::node_cdata) {
      // The parser has already replaced the references here, so "&lt;" arrives as "<".
      out += cursor.value();
    }
    if (cursor.first_child()) {
      cursor = cursor.first_child();
      continue;
    }
    while (cursor != node && !cursor.next_sibling()) cursor = cursor.parent();
    // The climb stops at node itself, which ends the outer loop; going on from there would collect
    // text from the siblings of node.
    if (cursor != node) cursor = cursor.next_sibling();
  }
  return out;
}

std::string trim_xml_space(std::string text) {
  auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  auto first = std::find_if_not(text.begin(), text.end(), is_space);
  // base() of the reverse iterator is the place just after the last character kept. For text of
  // white space alone, first is the end and last the beginning, so the comparison below gives the
  // empty text.
  auto last = std::find_if_not(text.rbegin(), text.rend(), is_space).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

std::string dodata_result(std::string_view reply_body) {
  pugi::xml_document document;
  // No DTD is ever fetched or expanded: pugixml knows only the five predefined entities,
  // and a reply that refers to any other is not XML.
  const pugi::xml_parse_result parsed =
      document.load_buffer(reply_body.data(), reply_body.size(), pugi::parse_default);
  // Both checks are needed, because pugixml accepts a text with an undefined reference. The
  // options must be the same as in the parse above.
  if (!parsed || !xml_references_are_defined(reply_body, pugi::parse_default)) return {};
  const pugi::xml_node result = document.first_element_by_path(kDoDataResultPath);
  if (!result) return {};
  return trim_xml_space(text_content(result));
}

std::string usage_record_message(const UsageRecord& record) {
  std::string elements;
  elements += xml_element("LM_CLIENT", record.client);
  elements += xml_element("LM_MACHINE", record.machine);
  elements += xml_element("LM_LOGON", record.logon);
  elements += xml_element("LM_DATE", record.date);
  elements += xml_element("LM_TIME_FIRST", record.time_first);
  elements += xml_element("LM_TIME_LAST", record.time_last);
  elements += xml_element("LM_USAGE_MINUTES", std::to_string(record.usage_minutes));
  elements += xml_element("LM_USAGE_THRESHOLD", std::to_string(record.usage_threshold));
  elements += xml_element("LM_LOGON_MINUTES", std::to_string(record.logon_minutes));
  elements += xml_element("LM_USAGE_PATTERN", record.pattern);
  return dodata_message(elements);
}

std::string signup_message(std::string_view logon, std::string_view email) {
  std::string elements;
  elements += xml_element("LM1", logon);
  elements += xml_element("LM2", kSignupFixedDate);
  elements += xml_element("LM3", email);
  return dodata_message(elements);
}

std::string hours_minutes_text(int minute_of_day) {
  return std::to_string(minute_of_day / 60) + ":" + std::to_string(minute_of_day % 60);
}

// Takes one letter for each minute, not the run-length form that UsageRecord::pattern holds; there
// the digits would be counted as minutes. "LAXA" gives first 1, last 3, usage 2 and logon 3.
PatternTotals pattern_totals(std::string_view pattern) {
  PatternTotals totals;
  bool seen_use = false;
  // Only the minutes of one day count, whatever a damaged row may hold beyond them.
  const std::size_t minutes = std::min<std::size_t>(pattern.size(), kMinutesPerDay);
  for (std::size_t i = 0; i < minutes; ++i) {
    const char c = pattern[i];
    if (c == letter(MinuteMark::used)) {
      const auto minute = static_cast<std::int16_t>(i);
      // The flag is needed because minute 0 is a valid first use and looks the same as the default
      // of 0.
      if (!seen_use) totals.usage_first = minute;
      totals.usage_last = minute;
      seen_use = true;
      ++totals.usage_total;
    }
    if (c == letter(MinuteMark::used) || c == letter(MinuteMark::running)) ++totals.logon_total;
  }
  return totals;
}

bool usage_accepted(std::string_view result) {
  std::string lower(result);
  // std::tolower is undefined for negative values other than EOF, so each byte is passed as
  // unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("done_") != std::string::npos;
}

}  // namespace lumora

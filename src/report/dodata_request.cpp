/*
 * Turns the body of a SOAP request into a usage record or a sign-up, and words the replies.
 * parse_dodata checks the XML from the outside in, gathers the children of DoData into a map from
 * name to text, and lets the names present decide which kind is built. The builder first compares
 * those names with its fixed set and then converts the values one by one, so its lookups cannot
 * miss. A failed check throws BadRequest from wherever it is found, so the caller gets a complete
 * value or an exception. Nothing is kept between calls.
 */
#include "report/dodata_request.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "online/soap_message.h"
#include "online/xml_references.h"
#include "util/clsFunctions.h"
#include "util/minute_mark.h"

namespace lumora::report {

namespace {

constexpr int kMinutesPerDay = 1440;
// The limits count bytes of UTF-8, not characters: 128 letters "é" make 256 bytes and are too long
// for a name.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMaxShortTextBytes = 32;

std::string_view local_name(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// An empty result means there is no prefix; namespace_of then looks for the default namespace.
std::string_view prefix_of(std::string_view name) {
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

// The namespace an element's prefix stands for, looked up through its ancestors.
std::string namespace_of(pugi::xml_node element) {
  const std::string prefix(prefix_of(element.name()));
  const std::string attribute = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
  // The nearest declaration wins, the element's own included: for "m:DoData" the walk looks for
  // "xmlns:m" on DoData, then Body, then Envelope. It ends at the document node, which is not an
  // element.
  for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
    if (const pugi::xml_attribute a = n.attribute(attribute.c_str())) return a.value();
  }
  // An undeclared prefix is no error here; the caller's comparison with the namespace it wants
  // decides.
  return {};
}

// Siblings are counted by local name before any namespace is looked at, so two Body elements are
// refused even when their namespaces differ. Other children are passed over, which lets an
// envelope carry a Header.
pugi::xml_node only_child_element(pugi::xml_node parent, std::string_view wanted,
                                  std::string_view wanted_namespace) {
  pugi::xml_node found;
  for (pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    if (local_name(child.name()) != wanted) continue;
    if (found) throw BadRequest("more than one " + std::string(wanted));
    found = child;
  }
  if (!found || namespace_of(found) != wanted_namespace) {
    throw BadRequest("no " + std::string(wanted) + " element");
  }
  return found;
}

// Decodes one character a round and checks the code it stands for, not just the byte layout. "é"
// is C3 A9: the first byte gives 3 and one more byte to read, then 3 * 64 + 0x29 = 0xE9. Tab and
// line breaks count as controls; empty text passes.
bool valid_utf8_without_controls(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++i;
      continue;
    }
    int extra = 0;
    std::uint32_t code = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte would be at i + extra, so a character cut off at the end is
    // refused before the loop reads past the text.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3F);
    }
    // The smallest code that needs 1, 2 or 3 continuation bytes, indexed by their number. It
    // refuses overlong forms: C0 AF decodes to 0x2F, below 0x80, and would be a second spelling of
    // "/". Surrogates and codes above 0x10FFFF go the same way.
    static constexpr std::array<std::uint32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    if (code >= 0x80 && code < 0xA0) return false;  // C1 controls
    i += extra + 1;
  }
  return true;
}

// The name must be in the map, since at() would otherwise throw std::out_of_range instead of
// BadRequest; expect_exactly has to run first.
std::string checked_text(const std::map<std::string, std::string>& fields, const std::string& name,
                         std::size_t max_bytes, bool may_be_empty) {
  const std::string& value = fields.at(name);
  if (value.size() > max_bytes) throw BadRequest(name + " is too long");
  if (!may_be_empty && value.empty()) throw BadRequest(name + " is empty");
  if (!valid_utf8_without_controls(value)) throw BadRequest(name + " is not plain text");
  return value;
}

int whole_number(std::string_view text, int lowest, int highest, const std::string& name) {
  int value = 0;
  const char* end = text.data() + text.size();
  // Six digits at most keep the value far inside an int. from_chars takes a minus sign by itself,
  // so signs are refused here; leading zeros are allowed, and "007" is 7.
  if (text.empty() || text.size() > 6 || text.front() == '-' || text.front() == '+') {
    throw BadRequest(name + " is not a whole number");
  }
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops quietly at the first character that is no digit, so "12a" is caught by
  // comparing where it stopped with the end.
  if (error != std::errc() || at != end) throw BadRequest(name + " is not a whole number");
  if (value < lowest || value > highest) throw BadRequest(name + " is out of range");
  return value;
}

// "9:5" as minute of the day 545.
int parse_hours_minutes(std::string_view text, const std::string& name) {
  const auto colon = text.find(':');
  // One or two characters are needed on each side of the colon; whole_number then makes sure they
  // are digits, which also refuses a second colon.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || text.size() - colon - 1 == 0 ||
      text.size() - colon - 1 > 2) {
    throw BadRequest(name + " is not a time of day");
  }
  const int hour = whole_number(text.substr(0, colon), 0, 23, name);
  const int minute = whole_number(text.substr(colon + 1), 0, 59, name);
  return hour * 60 + minute;
}

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table. By the century rule February has 29 days in
// 2000 but 28 in 1900.
int days_in_month(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// The text of an element that holds character data only.
std::string element_text(pugi::xml_node element) {
  std::string text;
  // Text and CDATA pieces are joined in order, so a value split by a comment comes out whole:
  // "ab", a comment and "cd" give "abcd".
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    } else if (child.type() == pugi::node_element) {
      throw BadRequest(std::string(element.name()) + " holds elements");
    }
  }
  return text;
}

const std::set<std::string> kUsageElements{
    "LM_CLIENT",        "LM_MACHINE",      "LM_LOGON",         "LM_DATE",
    "LM_TIME_FIRST",    "LM_TIME_LAST",    "LM_USAGE_MINUTES", "LM_USAGE_THRESHOLD",
    "LM_LOGON_MINUTES", "LM_USAGE_PATTERN"};
const std::set<std::string> kSignupElements{"LM1", "LM2", "LM3"};
const std::set<std::string> kVersionElements{"LMV", "LM_VERSION"};

// A missing version is allowed and gives an empty string. LMV may be present too, but its value is
// not used here.
std::string version_of(const std::map<std::string, std::string>& fields) {
  const auto v = fields.find("LM_VERSION");
  if (v == fields.end()) return {};
  if (v->second.size() > kMaxShortTextBytes || !valid_utf8_without_controls(v->second)) {
    throw BadRequest("LM_VERSION is not a version");
  }
  return v->second;
}

// Checks both directions: no name outside the kind and the version elements, and none of the
// kind's names missing. Once it returns, at() on those names is sure to succeed.
void expect_exactly(const std::map<std::string, std::string>& fields,
                    const std::set<std::string>& kind) {
  for (const auto& [name, value] : fields) {
    if (!kind.count(name) && !kVersionElements.count(name))
      throw BadRequest("unexpected element " + name);
  }
  for (const std::string& name : kind) {
    if (!fields.count(name)) throw BadRequest("missing element " + name);
  }
}

UsageDay usage_day_from(const std::map<std::string, std::string>& fields) {
  expect_exactly(fields, kUsageElements);
  UsageDay day;
  day.account = parse_account_number(fields.at("LM_CLIENT"));
  day.machine = checked_text(fields, "LM_MACHINE", kMaxNameBytes, false);
  day.logon = checked_text(fields, "LM_LOGON", kMaxNameBytes, false);
  parse_day_text(fields.at("LM_DATE"), day.year, day.month, day.day);
  day.first_minute = parse_hours_minutes(fields.at("LM_TIME_FIRST"), "LM_TIME_FIRST");
  day.last_minute = parse_hours_minutes(fields.at("LM_TIME_LAST"), "LM_TIME_LAST");
  day.usage_minutes =
      whole_number(fields.at("LM_USAGE_MINUTES"), 0, kMinutesPerDay, "LM_USAGE_MINUTES");
  day.usage_threshold =
      whole_number(fields.at("LM_USAGE_THRESHOLD"), 0, 32767, "LM_USAGE_THRESHOLD");
  day.logon_minutes =
      whole_number(fields.at("LM_LOGON_MINUTES"), 0, kMinutesPerDay, "LM_LOGON_MINUTES");
  day.pattern = expand_pattern(fields.at("LM_USAGE_PATTERN"));
  day.version = version_of(fields);
  return day;
}

SignupRequest signup_from(const std::map<std::string, std::string>& fields) {
  expect_exactly(fields, kSignupElements);
  SignupRequest signup;
  signup.logon = checked_text(fields, "LM1", kMaxNameBytes, false);
  // LM2 is the one sign-up text that may be empty, though its element must still be present.
  signup.fixed_date = checked_text(fields, "LM2", kMaxShortTextBytes, true);
  signup.email = checked_text(fields, "LM3", kMaxEmailBytes, false);
  // The program's own test of an address; anything it would not send is refused too.
  if (!clsFunctions::f_validate_email(signup.email))
    throw BadRequest("LM3 is not an e-mail address");
  signup.version = version_of(fields);
  return signup;
}

}  // namespace

int parse_time_of_day(std::string_view text) { return parse_hours_minutes(text, "the time"); }

bool is_plain_text(std::string_view text) { return valid_utf8_without_controls(text); }

std::string UsageDay::iso_date() const {
  // A year of four digits needs 10 characters and the closing null, which fit in 16. The zero
  // padding makes text order the same as date order.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::int64_t parse_account_number(std::string_view text) {
  // The largest value, fifteen nines, is far below the limit of 64 bits, so the loop cannot
  // overflow.
  if (text.empty() || text.size() > 15) throw BadRequest("not an account number");
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') throw BadRequest("not an account number");
    value = value * 10 + (c - '0');
  }
  // Refuses "0" and "000"; leading zeros before other digits are accepted, so "0042" is 42.
  if (value <= 0) throw BadRequest("not an account number");
  return value;
}

void parse_day_text(std::string_view text, int& year, int& month, int& day) {
  const auto first = text.find('-');
  // In "5-Feb-2011" the dashes are at 1 and 5, which makes the month the 3 characters from 2.
  // Without a first dash there is no search for a second, and one test covers both.
  const auto second = first == std::string_view::npos ? first : text.find('-', first + 1);
  if (second == std::string_view::npos) throw BadRequest("not a date");
  day = whole_number(text.substr(0, first), 1, 31, "the day");
  const std::string_view month_name = text.substr(first + 1, second - first - 1);
  // Zero marks "no name matched". The outputs are filled in step by step, so after an exception
  // they may be partly changed and must not be used.
  month = 0;
  for (std::int16_t m = 1; m <= 12; ++m) {
    if (clsFunctions::f_monthname(m) == month_name) month = m;
  }
  if (month == 0) throw BadRequest("not a month");
  year = whole_number(text.substr(second + 1), 1900, 9999, "the year");
  // The range alone would let "002011" through as 2011; the year must be written with exactly four
  // digits.
  if (text.substr(second + 1).size() != 4) throw BadRequest("not a year");
  // This has to wait for the year: 29-Feb passes in 2012 and fails in 2011.
  if (day > days_in_month(year, month)) throw BadRequest("not a date");
}

// Each round reads a count and its mark. "480X3A957X" grows the pattern to 480, 483 and then 1440
// characters. Neighbouring runs may have the same mark.
std::string expand_pattern(std::string_view run_length) {
  std::string pattern;
  std::size_t i = 0;
  while (i < run_length.size()) {
    std::size_t digits = i;
    while (digits < run_length.size() && run_length[digits] >= '0' && run_length[digits] <= '9')
      ++digits;
    // A run needs at least one digit, at most four, and a mark after them; the test for the end of
    // the text also guards the read of the mark below.
    if (digits == i || digits == run_length.size() || digits - i > 4)
      throw BadRequest("not a usage pattern");
    const int count = whole_number(run_length.substr(i, digits - i), 1, kMinutesPerDay, "a run");
    const char minute = run_length[digits];
    if (!is_minute_mark(minute)) throw BadRequest("not a usage pattern");
    // Checked before appending, so a message with many long runs cannot grow the pattern beyond
    // one day.
    if (pattern.size() + count > static_cast<std::size_t>(kMinutesPerDay)) {
      throw BadRequest("the usage pattern is longer than a day");
    }
    pattern.append(static_cast<std::size_t>(count), minute);
    i = digits + 1;
  }
  // Catches patterns that are too short, including empty input, for which the loop does not run.
  if (pattern.size() != static_cast<std::size_t>(kMinutesPerDay)) {
    throw BadRequest("the usage pattern is not a whole day");
  }
  return pattern;
}

DoDataRequest parse_dodata(std::string_view body) {
  pugi::xml_document document;
  // parse_doctype keeps a DOCTYPE in the tree so it can be refused; pugixml never expands
  // entities other than the predefined ones, so an entity bomb stays unexpanded text, and
  // any reference to one is refused below.
  const unsigned flags = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = document.load_buffer(body.data(), body.size(), flags);
  if (!parsed) throw BadRequest("the body is not XML");
  pugi::xml_node envelope;
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype)
      throw BadRequest("document type declarations are not accepted");
    if (node.type() == pugi::node_element) {
      // pugixml accepts several top-level elements, so the rule of one root is enforced here.
      if (envelope) throw BadRequest("more than one root element");
      envelope = node;
    }
  }
  if (!xml_references_are_defined(body, flags))
    throw BadRequest("the body is not well-formed XML: a reference to an undeclared entity");
  if (!envelope || local_name(envelope.name()) != "Envelope" ||
      namespace_of(envelope) != kSoapEnvelopeNamespace) {
    throw BadRequest("not a SOAP envelope");
  }
  const pugi::xml_node body_element = only_child_element(envelope, "Body", kSoapEnvelopeNamespace);
  const pugi::xml_node dodata = only_child_element(body_element, "DoData", kDoDataNamespace);

  std::map<std::string, std::string> fields;
  for (pugi::xml_node child : dodata.children()) {
    if (child.type() == pugi::node_pcdata) {
      const std::string_view text = child.value();
      if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
        throw BadRequest("stray text in DoData");
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    // The name is kept as written, prefix included, unlike Envelope, Body and DoData, which are
    // matched by local name and namespace. A child "m:LM_CLIENT" is therefore not taken for
    // LM_CLIENT.
    const std::string name = child.name();
    // emplace leaves an existing entry alone and reports false, so a repeated element is refused
    // rather than one value silently winning.
    if (!fields.emplace(name, element_text(child)).second)
      throw BadRequest("repeated element " + name);
  }
  // A message with both LM_CLIENT and LM1 goes to the usage branch, where expect_exactly refuses
  // LM1 as unexpected.
  if (fields.count("LM_CLIENT")) return usage_day_from(fields);
  if (fields.count("LM1")) return signup_from(fields);
  throw BadRequest("neither a usage record nor a sign-up");
}

// The result is escaped, so "<" or "&" in it cannot break the XML. DataResult has no prefix and no
// default namespace is declared, so it belongs to no namespace.
std::string dodata_reply(std::string_view result) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP:Envelope xmlns:SOAP=\"" +
         std::string(kSoapEnvelopeNamespace) + "\"><SOAP:Body><m:DoDataResponse xmlns:m=\"" +
         std::string(kDoDataNamespace) + "\"><DataResult>" + xml_escape(result) +
         "</DataResult></m:DoDataResponse></SOAP:Body></SOAP:Envelope>";
}

// The code is given without a prefix: "Client" becomes "SOAP:Client", using the prefix declared on
// the envelope. Both arguments are escaped, which matters because refusal texts can quote element
// names from the request.
std::string soap_fault(std::string_view code, std::string_view text) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<SOAP:Envelope xmlns:SOAP=\"" +
         std::string(kSoapEnvelopeNamespace) +
         "\"><SOAP:Body><SOAP:Fault><faultcode>SOAP:" + xml_escape(code) +
         "</faultcode><faultstring>" + xml_escape(text) +
         "</faultstring></SOAP:Fault></SOAP:Body></SOAP:Envelope>";
}

}  // namespace lumora::report

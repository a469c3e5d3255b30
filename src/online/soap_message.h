#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumora {

// The one remote operation of the web service, as both kinds of message call it.
inline constexpr std::string_view kSoapEnvelopeNamespace =
    "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view kDoDataNamespace = "urn:soapserver/soap:lmModule";
inline constexpr std::string_view kDoDataEnd = "</m:DoData>";
inline constexpr std::string_view kSoapAction = "soapserver/soap:lmModule#DoData";
inline constexpr std::string_view kSoapContentType = "text/xml";
// Where the service puts its answer in the reply, prefixes as the service writes them.
inline constexpr const char* kDoDataResultPath =
    "SOAP:Envelope/SOAP:Body/m:DoDataResponse/DataResult";

// Whether an escape also covers the quotes, for text that may stand in an attribute value.
enum class Quotes : bool { kept, escaped };

// Text as XML character data: "&", "<" and ">" become "&amp;", "&lt;" and "&gt;"; with
// Quotes::escaped '"' and "'" also become "&quot;" and "&#39;" (what HTML reads too).
std::string xml_escape(std::string_view text, Quotes quotes = Quotes::kept);

// "<name>" + escaped text + "</name>".
std::string xml_element(std::string_view name, std::string_view text);

// The DoData envelope around already built elements, with no white space anywhere.
std::string dodata_message(std::string_view elements);

// "<LMV></LMV><LM_VERSION>major.minor</LM_VERSION>".
std::string version_elements(int major, int minor);

// Puts the version elements in front of every "</m:DoData>" (case-sensitive).
std::string insert_version_elements(std::string_view message, int major, int minor);

// The text of the first element on the result path of a reply, without the white space
// around it; the empty text when the reply is not XML or has no such element.
std::string dodata_result(std::string_view reply_body);

// The ten values of one day's usage record, in the order the message lists them.
struct UsageRecord {
  std::string client;
  std::string machine;
  std::string logon;
  std::string date;        // "5-Feb-2011"
  std::string time_first;  // "9:5"
  std::string time_last;
  std::int16_t usage_minutes = 0;
  std::int16_t usage_threshold = 0;
  std::int16_t logon_minutes = 0;
  std::string pattern;  // run-length form, "480X3A957X"
};

// The usage record message for one day.
std::string usage_record_message(const UsageRecord& record);

// The sign-up request message for a logon name and an e-mail address.
std::string signup_message(std::string_view logon, std::string_view email);

// The fixed expiry date the sign-up request carries; its meaning lies with the service.
inline constexpr std::string_view kSignupFixedDate = "01-Jan-2040";

// A minute of the day as hours and minutes without leading zeros: 545 gives "9:5".
std::string hours_minutes_text(int minute_of_day);

// What one day's pattern of "A", "L" and "X" minutes adds up to.
struct PatternTotals {
  std::int16_t usage_first = 0;  // minute of the first "A", 0 when none
  std::int16_t usage_last = 0;   // minute of the last "A", 0 when none
  std::int16_t usage_total = 0;  // number of "A"
  std::int16_t logon_total = 0;  // number of "A" and "L"
};
PatternTotals pattern_totals(std::string_view pattern);

// True when a usage reply means the service accepted the day: it holds "done_" in any
// letter case.
bool usage_accepted(std::string_view result);

}  // namespace lumora

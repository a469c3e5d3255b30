#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace lumora::report {

// A request the service refuses: the text goes into the SOAP fault.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A sign-up: the user's logon name, the fixed date the program sends and the e-mail address.
struct SignupRequest {
  std::string logon;
  std::string fixed_date;
  std::string email;
  std::string version;  // "1.0", empty when the message had none
};

// One day's usage record, checked and with its pattern expanded to one character a minute.
struct UsageDay {
  std::int64_t account = 0;
  std::string machine;
  std::string logon;
  int year = 0, month = 0, day = 0;
  int first_minute = 0;  // minute of the day
  int last_minute = 0;
  int usage_minutes = 0;
  int usage_threshold = 0;
  int logon_minutes = 0;
  std::string pattern;  // 1440 characters of "A", "L" and "X"
  std::string version;

  // "2011-02-05": the form the stores keep and sort by.
  std::string iso_date() const;
};

using DoDataRequest = std::variant<SignupRequest, UsageDay>;

// Reads a DoData message as the desktop program sends it. Throws BadRequest for anything
// else: not XML, a DTD, a missing or repeated element, a value out of range.
DoDataRequest parse_dodata(std::string_view body);

// An account number as the program sends it: 1 to 15 decimal digits, above 0.
std::int64_t parse_account_number(std::string_view text);

// "5-Feb-2011" into year, month, day; throws BadRequest unless it is a real date.
void parse_day_text(std::string_view text, int& year, int& month, int& day);

// "9:5" as the minute of the day 545; throws BadRequest unless it is a time of day.
int parse_time_of_day(std::string_view text);

// Whether the text is UTF-8 without control characters.
bool is_plain_text(std::string_view text);

// "480X3A957X" back into one character a minute; throws BadRequest unless it makes a day.
std::string expand_pattern(std::string_view run_length);

// The reply the program reads: DataResult on SOAP:Envelope/SOAP:Body/m:DoDataResponse.
std::string dodata_reply(std::string_view result);

// A SOAP 1.1 fault; the program finds no DataResult in it, so it counts as "not accepted".
std::string soap_fault(std::string_view code, std::string_view text);

}  // namespace lumora::report

#include "util/clsFunctions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "util/numeric.h"

namespace lumora {
namespace {

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Beyond this a count of minutes or seconds means nothing to a person (and would not fit
// the whole numbers below).
constexpr double kLargestDuration = 1e15;
constexpr std::size_t kComputerNameLimit = 31;
constexpr std::size_t kUserNameLimit = 99;
constexpr std::size_t kMostScheduleItems = 99;
const std::string kUnknown = "UNKNOWN";

// A whole number written with at least two digits; a negative one as "-" and the padded
// magnitude ("-05").
std::string two_digits(long long value) {
  if (value < 0) return "-" + two_digits(-value);
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

std::string trim_spaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t count_code_points(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation_byte(c); }));
}

// The first `limit` code points of a text, never cutting one in half.
std::string first_code_points(const std::string& text, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_continuation_byte(text[i]) && seen++ == limit) return text.substr(0, i);
  }
  return text;
}

std::string without_nuls(std::string text) {
  std::erase(text, '\0');
  return text;
}

// The keys the probe asks about, in the order it asks.
const std::vector<int>& probed_keys() {
  static const std::vector<int> keys = [] {
    std::vector<int> list{kVkLeftButton, kVkRightButton};
    const std::pair<int, int> ranges[] = {
        {kVkSpace, kVkDown}, {kVk0, kVk0 + 9}, {kVkA, kVkA + 25}, {kVkNumpad0, kVkNumpad0 + 9}};
    for (const auto& [first, last] : ranges) {
      for (int key = first; key <= last; ++key) list.push_back(key);
    }
    return list;
  }();
  return keys;
}

// Maps every byte found in `from` to the byte at the same place in `to`.
std::string substitute(const std::string& text, std::string_view from, std::string_view to) {
  std::string out = text;
  for (char& c : out) {
    const auto at = from.find(c);
    if (at != std::string_view::npos) c = to[at];
  }
  return out;
}

std::string rotated_alphabet() {
  std::string target(kScrambleAlphabet.substr(kScrambleRotation % kScrambleAlphabet.size()));
  target += kScrambleAlphabet.substr(0, kScrambleRotation % kScrambleAlphabet.size());
  return target;
}

}  // namespace

clsFunctions::clsFunctions(FunctionServices services) : services_(services) {}

// --- time arithmetic and formatting ---

std::int16_t clsFunctions::f_now2mins() const {
  static const SystemClock system_clock;
  const Clock& clock = services_.clock ? *services_.clock : system_clock;
  const LocalTime now = clock.now();  // one reading, so hour and minute belong together
  return static_cast<std::int16_t>(now.hour * 60 + now.minute);
}

std::string clsFunctions::f_mins2hhmm(std::int16_t iMinutes) {
  const auto hours = static_cast<long long>(floor_value(iMinutes / 60.0));
  return two_digits(hours) + ":" + two_digits(int_rem(iMinutes, 60));
}

std::string clsFunctions::f_mins2time(double iMinutes, bool showAMPM) {
  if (!(std::fabs(iMinutes) < kLargestDuration)) return {};
  // The minute is rounded before it is split, so 59.7 reads "1:00" and not "0:00".
  const double minutes = round_half_even(iMinutes);
  const auto whole = static_cast<long long>(minutes);
  const auto clock_text = [whole](long long hours) {
    return std::to_string(hours) + ":" + two_digits(int_rem(whole, 60));
  };
  std::string text;
  if (minutes < 720) {
    text = clock_text(static_cast<long long>(floor_value(minutes / 60)));
    if (showAMPM) text += " am";
  } else {
    text = clock_text(static_cast<long long>(floor_value(minutes / 60)) - 12);
    if (text.front() == '0') text.replace(0, 1, "12");
    if (showAMPM) text += " pm";
  }
  return trim_spaces(text);
}

DurationParts clsFunctions::f_secs2parts(double iSecs) {
  if (!(std::fabs(iSecs) < kLargestDuration)) return {};
  double working = iSecs;
  const auto days = int_div(static_cast<long long>(round_half_even(working)), 86400);
  if (days > 0) working -= static_cast<double>(days) * 86400;
  const auto n = static_cast<long long>(round_half_even(working));
  return {.valid = true,
          .days = days,
          .hours = int_div(n, 3600),
          .minutes = int_div(int_rem(n, 3600), 60),
          .seconds = int_rem(n, 60)};
}

std::string clsFunctions::f_secs2english(double iSecs, bool bHideSeconds) {
  const DurationParts parts = f_secs2parts(iSecs);
  if (!parts.valid) return "no data";
  const long long days = parts.days;
  const long long hours = parts.hours;
  const long long minutes = parts.minutes;
  const long long seconds = parts.seconds;

  std::string text = " " + std::to_string(days) + " days " + std::to_string(hours) + " hours  " +
                     std::to_string(minutes) + " minutes  ";
  if (!bHideSeconds) text += std::to_string(seconds) + " seconds";

  for (const char* zero : {" 0 days", " 0 hours", " 0 minutes", " 0 seconds"})
    replace_all(text, zero, "");
  replace_all(text, " 1 days", " 1 day");
  replace_all(text, " 1 hours", " 1 hour");
  replace_all(text, " 1 minutes", " 1 minute");
  replace_all(text, " 1 seconds", " 1 second");
  for (int pass = 0; pass < 3; ++pass) {
    replace_all(text, "  ", " ");
    text = trim_spaces(text);
  }
  if (text.empty()) text = iSecs == 0 ? "0 seconds" : "no data";
  return text;
}

double clsFunctions::f_round2value(double nValue, double nCeiling, bool RoundUp) {
  if (std::isnan(nValue)) return 0;
  // Plain ceiling and floor of the number of steps. Shifting by a half and rounding gives
  // the same for upward rounding of values from 0 on, but would take a whole number one
  // step down (3 -> 2) when rounding down, and likewise for negative values rounding up.
  const double steps = nValue / nCeiling;
  const double whole = RoundUp ? std::ceil(steps) : std::floor(steps);
  if (!std::isfinite(whole)) return 0;
  return whole * nCeiling;
}

double clsFunctions::f_round2value(const std::string& nValue, double nCeiling, bool RoundUp) {
  const auto value = parse_number(nValue);
  return value ? f_round2value(*value, nCeiling, RoundUp) : 0;
}

std::string clsFunctions::f_formatdate(double dDate) {
  const LocalTime day = from_serial_date(dDate);
  std::string year = std::to_string(day.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return two_digits(day.day) + two_digits(day.month) + year;
}

std::string clsFunctions::f_monthname(std::int16_t iMonth, bool /*iAbbrv*/) {
  if (iMonth < 1 || iMonth > 12) return {};
  return kMonthNames[iMonth - 1];
}

// --- text, identity and shell operations ---

std::string clsFunctions::f_reduce(const std::string& sIn) {
  std::string out;
  std::size_t run = 0;
  for (std::size_t i = 0; i < sIn.size(); ++i) {
    if (i > 0 && sIn[i] != sIn[i - 1]) {
      out += std::to_string(run) + sIn[i - 1];
      run = 0;
    }
    ++run;
  }
  if (run > 0) out += std::to_string(run) + sIn.back();
  return out;
}

std::string clsFunctions::f_sortstring(const std::string& sIn) {
  std::string text = sIn;
  std::erase(text, ' ');
  text = trim(text);
  if (text.empty() || text.back() != ',') text += ',';
  if (text == ",") return {};
  text.pop_back();  // the list now has one item more than it has commas

  std::vector<std::int16_t> numbers;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    const std::string item =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (numbers.size() == kMostScheduleItems) {
      throw ConversionError("a list of more than " + std::to_string(kMostScheduleItems) +
                            " times is not supported");
    }
    numbers.push_back(to_int16(item));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::sort(numbers.begin(), numbers.end());

  std::string out;
  for (const auto number : numbers) {
    if (!out.empty()) out += ',';
    out += std::to_string(number);
  }
  return out;
}

bool clsFunctions::f_isalpha(const std::string& sIn, std::int16_t iMin, std::int16_t iMax) {
  const auto length = static_cast<long long>(count_code_points(sIn));
  return length >= iMin && length <= iMax;
}

bool clsFunctions::f_validate_email(const std::string& sEmail) {
  return sEmail.find('@') != std::string::npos && sEmail.find('.') != std::string::npos &&
         count_code_points(sEmail) >= 7;
}

std::string clsFunctions::f_machinelogon(std::int16_t uRequest) const {
  if (uRequest == 1) {
    if (!services_.identity) return kUnknown;
    const std::string name =
        first_code_points(without_nuls(services_.identity->computer_name()), kComputerNameLimit);
    return name.empty() ? kUnknown : name;
  }
  if (uRequest == 2) {
    std::optional<std::string> qualified;
    if (services_.identity) qualified = services_.identity->qualified_user_name();
    std::string name = without_nuls(qualified.value_or(kUnknown + "\\" + kUnknown));
    const auto slash = name.find('\\');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return first_code_points(name, kUserNameLimit);
  }
  return kUnknown;
}

bool clsFunctions::f_openbrowser(std::string URL) const {
  const bool has_scheme =
      URL.size() >= 4 && std::equal(URL.begin(), URL.begin() + 4, "http", [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      });
  if (!has_scheme) URL.insert(0, "http://");
  if (!services_.shell) return false;
  return services_.shell->open_address(URL) > 32;
}

std::int32_t clsFunctions::f_settopmostwindow(WindowHandle hwnd, bool Topmost) const {
  if (!services_.topmost) return 0;
  const std::int32_t answer = services_.topmost->set_topmost(hwnd, Topmost);
  return Topmost ? answer : 0;
}

// --- keyboard probe ---

bool clsFunctions::f_inputcheck() const {
  if (!services_.keys) return false;
  KeyStateSource& keys = *services_.keys;
  keys.begin_probe();
  // A source that saw nothing answers every key 0 and changes nothing by being asked.
  if (keys.quiet()) {
    keys.end_probe();
    return false;
  }
  // Stop at the first hit: the keys after it keep their pressed state for the next probe.
  // Exactly 1 means pressed since the last query and not held down now.
  bool pressed = false;
  for (const int key : probed_keys()) {
    if (keys.key_state(key) == kKeyPressedSince) {
      pressed = true;
      break;
    }
  }
  keys.end_probe();
  return pressed;
}

// --- scrambling of the report address ---

std::string clsFunctions::f_encode(const std::string& sIn) {
  return substitute(sIn, kScrambleAlphabet, rotated_alphabet());
}

std::string clsFunctions::f_decode(const std::string& sIn) {
  return substitute(sIn, rotated_alphabet(), kScrambleAlphabet);
}

}  // namespace lumora

/*
 * Reads the text forms of a day's usage into checked values and joins two minute patterns of one
 * day. The functions keep no state between calls, and unusable text gives a fallback: no date for
 * a bad date key, 0 for a client text that is not a number or is out of range, and the current
 * pattern when a length does not fit a merge.
 */
#include "persistence/usage_values.h"

#include <algorithm>
#include <cctype>

#include "util/numeric.h"

namespace lumora {

namespace {

// Signs and spaces are refused too. Overflow is not checked: the callers here pass at most four
// digits, so 9999 is the largest value.
std::optional<int> digits_value(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
    return std::nullopt;
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string empty_pattern() { return std::string(kPatternLength, letter(MinuteMark::no_data)); }

std::optional<LocalTime> parse_pattern_date(std::string_view text) {
  if (text.size() < 8) return std::nullopt;
  const auto day = digits_value(text.substr(0, 2));
  const auto month = digits_value(text.substr(2, 2));
  const auto year = digits_value(text.substr(4, 4));
  // Years below 100 are left out: they cannot come from a date key the program wrote.
  if (!day || !month || !year || *year < 100 || *month < 1 || *month > 12 || *day < 1 ||
      *day > days_in_month(*year, *month))
    return std::nullopt;
  LocalTime t;
  t.year = *year;
  t.month = *month;
  t.day = *day;
  return t;
}

std::int64_t client_number(std::string_view name_internet) {
  const auto number = parse_number(name_internet);
  if (!number) return 0;
  const double whole = round_half_even(*number);
  // Far beyond any real client number; such a text cannot be a client either.
  if (!(whole >= -9.0e15 && whole <= 9.0e15)) return 0;
  // The negated range test above also turns NaN into 0, so this cast gets a value that fits.
  return static_cast<std::int64_t>(whole);
}

namespace {
int pattern_rank(char minute) {
  if (minute == letter(MinuteMark::used)) return 2;
  if (minute == letter(MinuteMark::running)) return 1;
  return 0;
}
}  // namespace

std::string merge_patterns(std::string_view stored, std::string_view current) {
  if (stored.size() != kPatternLength || current.size() != kPatternLength) {
    return std::string(current);
  }
  std::string merged(current);
  for (std::size_t i = 0; i < kPatternLength; ++i) {
    // Only a strictly higher rank replaces: a stored "A" (2) beats a current "L" (1), while equal
    // ranks keep the current letter.
    if (pattern_rank(stored[i]) > pattern_rank(merged[i])) merged[i] = stored[i];
  }
  return merged;
}

}  // namespace lumora

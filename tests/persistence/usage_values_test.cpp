/*
 * Checks the conversions between stored text and usage values: day, month and year written as
 * eight digits, numbers given as text, the pattern of a day without data, and the joining of a
 * stored pattern with the current one.
 */
#include "persistence/usage_values.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(UsageValues, PatternDateMustBeARealCalendarDay) {
  struct Case {
    const char* text;
    bool valid;
    int day, month, year;
  };
  // 29 February passes for 2012 but fails for 2011 and for 1900, because a century year is a leap
  // year only when 400 divides it.
  const Case cases[] = {
      {"05022011", true, 5, 2, 2011},   {"29022012", true, 29, 2, 2012},
      {"31122011", true, 31, 12, 2011}, {"050220119", true, 5, 2, 2011},  // extra ignored
      {"29022011", false, 0, 0, 0},     {"31042011", false, 0, 0, 0},
      {"00012011", false, 0, 0, 0},     {"05132011", false, 0, 0, 0},
      {"0502201", false, 0, 0, 0},      {"ab022011", false, 0, 0, 0},
      {" 5022011", false, 0, 0, 0},     {"", false, 0, 0, 0},
      {"29021900", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto day = parse_pattern_date(c.text);
    ASSERT_EQ(day.has_value(), c.valid);
    // The zeros in the invalid rows are only fillers, so the comparison stops here for them.
    if (!day) continue;
    EXPECT_EQ(day->day, c.day);
    EXPECT_EQ(day->month, c.month);
    EXPECT_EQ(day->year, c.year);
    EXPECT_EQ(day->hour, 0);
    EXPECT_EQ(day->minute, 0);
    EXPECT_EQ(day->second, 0);
  }
}

TEST(UsageValues, ClientNumberOfAnythingButANumberIsZero) {
  EXPECT_EQ(client_number("0"), 0);
  EXPECT_EQ(client_number("130"), 130);
  EXPECT_EQ(client_number(" 73 "), 73);
  EXPECT_EQ(client_number("abc"), 0);
  EXPECT_EQ(client_number(""), 0);
  // Well-formed, but far beyond the range of any integer type, so it counts as no number.
  EXPECT_EQ(client_number("1e300"), 0);
}

TEST(UsageValues, EmptyPatternIsADayOfNoData) {
  EXPECT_EQ(empty_pattern(), std::string(1440, 'X'));
}

TEST(UsageValues, MergedPatternKeepsTheLaterStateOfEveryMinute) {
  std::string stored(1440, 'X'), current(1440, 'X');
  stored[0] = 'A';  // erased by an older copy
  stored[1] = 'L';
  current[1] = 'A';  // moved on since
  stored[2] = 'A';
  current[2] = 'L';
  current[3] = 'L';  // new since the stored save
  const std::string merged = merge_patterns(stored, current);
  // Minute by minute, "A" wins over "X" and "L" from either side, "L" replaces "X", and two "X"
  // stay "X".
  EXPECT_EQ(merged.substr(0, 5), "AAALX");
  EXPECT_EQ(merged.size(), 1440u);
  // A stored text that is not a day's pattern is not trusted.
  EXPECT_EQ(merge_patterns("AAA", current), current);
  // The current text decides the result: an empty one comes back empty even beside a full stored
  // pattern.
  EXPECT_EQ(merge_patterns(stored, ""), "");
}

}  // namespace
}  // namespace lumora

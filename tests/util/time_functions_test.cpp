/*
 * Pins down the exact results of the time and rounding helpers in clsFunctions, mostly with tables
 * of inputs and expected values. Only f_now2mins is called on an object, because it reads a clock;
 * the other helpers are called through the class and depend on their arguments alone. Failed
 * EXPECT checks don't stop a loop, so the remaining rows still run, and the trace or message on a
 * check tells which row failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_clock.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {
namespace {

TEST(f_now2mins, TakesHourAndMinuteFromOneReading) {
  test::FakeClock clock({2011, 2, 5, 9, 7, 30});
  // One object serves all rows while the clock behind it is changed, so the time has to be read on
  // each call and not kept from construction.
  const clsFunctions functions({.clock = &clock});
  const struct {
    int hour, minute, second, expected;
  } cases[] = {
      {9, 7, 30, 547}, {0, 0, 0, 0}, {23, 59, 59, 1439}, {10, 59, 59, 659}, {11, 0, 0, 660},
  };
  // Hours count 60 and seconds are dropped, not rounded: 9:07:30 gives 9 * 60 + 7 = 547, and
  // 23:59:59 stays at 1439.
  for (const auto& c : cases) {
    clock.set_time(c.hour, c.minute, c.second);
    SCOPED_TRACE(clock.text());
    EXPECT_EQ(functions.f_now2mins(), c.expected);
  }
}

TEST(f_now2mins, ReadsTheSystemClockWithoutAClockGiven) {
  // The real time is unknown here, so only the range of a day can be checked, 0 to 23 * 60 + 59.
  const int minute = clsFunctions().f_now2mins();
  EXPECT_GE(minute, 0);
  EXPECT_LE(minute, 1439);
}

// Two digits are a minimum width, so 6000 gives 100:00. The hour is rounded down but the minutes
// keep their sign: -30 becomes hour -1 and minute -30.
TEST(f_mins2hhmm, PadsBothPartsAndDoesNotWrap) {
  const struct {
    std::int16_t minutes;
    const char* text;
  } cases[] = {
      {0, "00:00"},  {547, "09:07"},   {1439, "23:59"},  {1500, "25:00"},
      {60, "01:00"}, {6000, "100:00"}, {-30, "-01:-30"}, {-60, "-01:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clsFunctions::f_mins2hhmm(c.minutes), c.text) << c.minutes;
  }
}

// Minutes are rounded before the hour and suffix are chosen, so 719.6 becomes 720 and reads 12:00
// pm. Halves go to the even minute: 600.5 gives 600, 601.5 gives 602. Midnight keeps hour 0, while
// noon shows 12.
TEST(f_mins2time, TwelveHourClockWithoutPaddedHours) {
  const struct {
    double minutes;
    bool ampm;
    const char* text;
  } cases[] = {
      {0, true, "0:00 am"},
      {30, false, "0:30"},
      {547, true, "9:07 am"},
      {547, false, "9:07"},
      {720, true, "12:00 pm"},
      {750, true, "12:30 pm"},
      {780, true, "1:00 pm"},
      {1439, false, "11:59"},
      {1439, true, "11:59 pm"},
      {719, true, "11:59 am"},
      {600.4, false, "10:00"},
      {600.5, false, "10:00"},
      {601.5, false, "10:02"},
      // A fraction that rounds up to the next hour moves the hour with it.
      {59.7, true, "1:00 am"},
      {719.6, true, "12:00 pm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.minutes << (c.ampm ? " with am/pm" : ""));
    EXPECT_EQ(clsFunctions::f_mins2time(c.minutes, c.ampm), c.text);
  }
  EXPECT_EQ(clsFunctions::f_mins2time(std::nan(""), true), "");
}

// Rounding comes before the split into units, so 86399.6 becomes 86400, one day. An exact 0 reads
// "0 seconds", but 0.4, or 30 with seconds hidden, leaves no part to name and gives "no data".
TEST(f_secs2english, NamesTheNonZeroPartsWithSingularUnits) {
  const struct {
    double seconds;
    bool hide_seconds;
    const char* text;
  } cases[] = {
      {0, false, "0 seconds"},
      {1, false, "1 second"},
      {59, false, "59 seconds"},
      {60, false, "1 minute"},
      {61, false, "1 minute 1 second"},
      {3600, false, "1 hour"},
      {3601, false, "1 hour 1 second"},
      {3661, false, "1 hour 1 minute 1 second"},
      {7322, false, "2 hours 2 minutes 2 seconds"},
      {86400, false, "1 day"},
      {86401, false, "1 day 1 second"},
      {90061, false, "1 day 1 hour 1 minute 1 second"},
      {172800, false, "2 days"},
      {11 * 86400 + 11 * 3600 + 11 * 60 + 11, false, "11 days 11 hours 11 minutes 11 seconds"},
      {10 * 86400 + 10 * 60, false, "10 days 10 minutes"},
      {86399.6, false, "1 day"},
      {59.5, false, "1 minute"},
      {0.4, false, "no data"},
      {-30, false, "-30 seconds"},
      {0, true, "0 seconds"},
      {30, true, "no data"},
      {90, true, "1 minute"},
      {3600, true, "1 hour"},
      {86430, true, "1 day"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << (c.hide_seconds ? " hiding seconds" : ""));
    EXPECT_EQ(clsFunctions::f_secs2english(c.seconds, c.hide_seconds), c.text);
  }
  EXPECT_EQ(clsFunctions::f_secs2english(std::numeric_limits<double>::infinity(), false),
            "no data");
}

// Up means towards positive infinity, not away from zero: -2.2 goes up to -2 and down to -3. With
// step 5, 7 is 1.4 steps, which becomes 2 steps, or 10.
TEST(f_round2value, RoundsUpToTheStep) {
  const struct {
    double value, ceiling;
    bool up;
    double expected;
  } cases[] = {
      {2, 1, true, 2},
      {2.01, 1, true, 3},
      {2.5, 1, true, 3},
      {0.2, 1, true, 1},
      {7, 5, true, 10},
      {0, 1, true, 0},
      {10, 5, true, 10},
      {300.0 / 60, 1, true, 5},
      // Downward, and negative values: a whole number of steps stays where it is.
      {2.7, 1, false, 2},
      {3, 1, false, 3},
      {-2, 1, true, -2},
      {-2.2, 1, true, -2},
      {-2.2, 1, false, -3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.value << " step " << c.ceiling << (c.up ? " up" : " down"));
    EXPECT_EQ(clsFunctions::f_round2value(c.value, c.ceiling, c.up), c.expected);
    // The same number passed as text must round identically.
    EXPECT_EQ(clsFunctions::f_round2value(number_text(c.value), c.ceiling, c.up), c.expected);
  }
  // Unreadable text, NaN and a zero step all yield 0, while spaces around a number are ignored.
  EXPECT_EQ(clsFunctions::f_round2value("abc", 1, true), 0);
  EXPECT_EQ(clsFunctions::f_round2value("", 1, true), 0);
  EXPECT_EQ(clsFunctions::f_round2value(" 2.01 ", 1, true), 3);
  EXPECT_EQ(clsFunctions::f_round2value(std::nan(""), 1, true), 0);
  EXPECT_EQ(clsFunctions::f_round2value(5, 0, true), 0);
}

// The time of day must not affect the date: one second before midnight on 31 December still gives
// 31122011.
TEST(f_formatdate, DayMonthYearWithoutSeparators) {
  const struct {
    LocalTime day;
    const char* text;
  } cases[] = {
      {{2011, 2, 5, 0, 0, 0}, "05022011"},
      {{2012, 1, 1, 0, 0, 0}, "01012012"},
      {{2011, 12, 31, 23, 59, 59}, "31122011"},
      {{2012, 2, 29, 12, 0, 0}, "29022012"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clsFunctions::f_formatdate(to_serial_date(c.day)), c.text) << c.text;
  }
}

TEST(f_monthname, FixedEnglishAbbreviations) {
  const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Months count from 1, and the optional flag changes nothing in the result.
  for (std::int16_t month = 1; month <= 12; ++month) {
    EXPECT_EQ(clsFunctions::f_monthname(month), names[month - 1]);
    EXPECT_EQ(clsFunctions::f_monthname(month, false), names[month - 1]);
    EXPECT_EQ(clsFunctions::f_monthname(month, true), names[month - 1]);
  }
  // 0 and 13 are the nearest values outside the valid range; they give empty text.
  for (std::int16_t outside : {0, 13, -1})
    EXPECT_EQ(clsFunctions::f_monthname(outside), "") << outside;
}

}  // namespace
}  // namespace lumora

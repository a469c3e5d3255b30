// The main window at the first heartbeat after time nobody saw (a sleep, a stopped process):
// the Next Message page, the minute views and the tray show the new state at once.
#include <QLabel>

#include "app/usage_strip.h"
#include "app_fixture.h"

namespace lumora::test {
namespace {

using TimeAwayWindowTest = AppFixture;

// What the minute update shows; a second update must find nothing to change.
struct MinuteViews {
  std::string usage_today, longest_usage, next_update, pattern, tool_tip;
  bool operator==(const MinuteViews&) const = default;
};

MinuteViews minute_views(frmStatistics& f) {
  return {f.lblUsageToday->text().toStdString(), f.lblLongestUsage->text().toStdString(),
          f.lblNextInternetUpdate->text().toStdString(), f.picUsagePattern->pattern(),
          f.tray()->ToolTip()};
}

TEST_F(TimeAwayWindowTest, TheFirstBeatAfterFiveMinutesAwayShowsTheRestAndTheDayAsTheyAre) {
  frmStatistics& f = start();
  tick_until(10, 24, 0, /*typing=*/true);
  ASSERT_EQ(f.oUser().stats_next_breakdue, 10 * 60 + 30);
  ASSERT_EQ(f.lblNextRequired->text().toStdString(), "Yes");

  clock.advance(5 * 60);  // the last beat was at 10:23:59; asleep until 10:29:00
  SCOPED_TRACE(clock.text());
  beat(false);

  EXPECT_EQ(f.oUser().tick_gap_seconds(), 300);
  EXPECT_EQ(f.oUser().stats_secs_currentbreak, 301);
  EXPECT_EQ(f.lblNextRequired->text().toStdString(), "No")
      << "no stale answer from before the sleep";
  EXPECT_EQ(f.lblCurrentBreak->text().toStdString(),
            "Currently " + clsFunctions::f_secs2english(301, false) + "\nLongest " +
                clsFunctions::f_secs2english(300, false));
  const std::string pattern = f.oUser().usage_get_pattern();
  EXPECT_EQ(pattern.substr(623, 7), "AXXXXXL");
  EXPECT_EQ(f.picUsagePattern->pattern(), pattern) << "the strip waited for second 10";
  EXPECT_EQ(f.lblUsageToday->text().toStdString(),
            clsFunctions::f_secs2english(f.oUser().usage_get_daily(1) * 60, true));
  const MinuteViews after_wake = minute_views(f);
  f.GUI_1minuteUpdate();
  EXPECT_EQ(minute_views(f), after_wake)
      << "the tray and the minute views are as a minute update leaves them";
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Micro Pause in less than a minute (10:30)");
}

TEST_F(TimeAwayWindowTest, AfterSleepingThroughABreakTheTrayNamesTheNextOneAtTheFirstBeat) {
  frmStatistics& f = start();
  tick_until(10, 20, 0, /*typing=*/true);
  ASSERT_EQ(f.tray()->ToolTip(), "Lumora: Micro Pause in 11 min (10:30)");

  clock.advance(25 * 60 + 1);  // asleep from 10:19:59 to 10:45:00, past the 10:30 break
  SCOPED_TRACE(clock.text());
  beat(false);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Micro Pause in 6 min (10:51)")
      << "not the break slept through";
  EXPECT_EQ(f.lblNextType->text().toStdString(), "Micro Pause of 1 minute at 10:51");
  EXPECT_EQ(f.lblNextRequired->text().toStdString(), "No");
}

TEST_F(TimeAwayWindowTest, AMissedBeatMakesUpTheMinuteUpdateOnlyWhenItWasTheSecondTen) {
  frmStatistics& f = start();
  tick_until(10, 6, 4, /*typing=*/true);
  const std::string strip_at_0510 = f.picUsagePattern->pattern();
  ASSERT_EQ(strip_at_0510[606], 'X') << "10:06 is not in the last minute update";

  clock.advance(1);  // the beat of 10:06:04 did not run
  beat(true);
  EXPECT_EQ(f.oUser().tick_gap_seconds(), 1);
  EXPECT_EQ(f.picUsagePattern->pattern(), strip_at_0510) << "nothing to make up at 10:06:05";

  tick_until(10, 6, 10, true);
  clock.advance(1);  // nor did the beat of 10:06:10, the minute update's
  beat(true);
  EXPECT_EQ(f.picUsagePattern->pattern(), f.oUser().usage_get_pattern()) << "made up at 10:06:11";
  EXPECT_EQ(f.picUsagePattern->pattern()[606], 'A');
}

}  // namespace
}  // namespace lumora::test

// Which break comes next, and whether the rest already taken makes it unnecessary.
#include <gtest/gtest.h>

#include <ostream>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

class NextBreakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    engine_->settings_change();
  }

  // Seconds before the clock's time as a serial date.
  double seconds_ago(long seconds) const {
    // A serial date counts days, so seconds are divided by 86400; the decimal point keeps the
    // division from being cut to whole days. The result depends on the simulated clock, so set
    // that first.
    return to_serial_date(world_.clock.now()) - seconds / 86400.0;
  }

  // Declared before engine_, so it is destroyed after the engine that was made from it.
  EngineWorld world_{{.start = {2011, 2, 7, 9, 0, 0}}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(NextBreakTest, TheNextOpenRowFromTheCurrentMinuteOn) {
  Inspector::clear_table(*engine_);
  // Rows are keyed by minute of the day: 588 is 9 * 60 + 48. The fourth argument is 1 for a
  // handled row and 0 for an open one.
  Inspector::set_row(*engine_, 588, kMicroPause, 1, 0);  // 09:48, handled
  Inspector::set_row(*engine_, 609, kMicroPause, 0, 0);  // 10:09, open
  Inspector::set_row(*engine_, 599, kMicroPause, 0, 0);  // before now: never counts
  world_.clock.set_time(10, 0, 0);
  EXPECT_EQ(engine_->next_break_type(), kMicroPause);
  EXPECT_EQ(engine_->next_break_time(), 609);
  EXPECT_EQ(engine_->next_break_duration(), engine_->break1_mark_seconds());
  world_.clock.set_time(10, 9, 59);  // the current minute counts until handled
  EXPECT_EQ(engine_->next_break_time(), 609);
  Inspector::set_row(*engine_, 609, kMicroPause, 1, 0);
  // A day has 1440 minutes, so 1500 can't be reached today. With 609 handled, no row is left, and
  // type, time and duration all fall back to their empty values.
  Inspector::set_row(*engine_, 1500, kMicroPause, 0, 0);  // past midnight: never reached
  EXPECT_EQ(engine_->next_break_type(), kNoBreak);
  EXPECT_EQ(engine_->next_break_time(), 0);
  EXPECT_EQ(engine_->next_break_duration(), 0);
}

TEST_F(NextBreakTest, NothingLeftTodayReadsAsARestBreakAtMidnightWithTheLeastThreshold) {
  world_.clock.set_time(23, 55, 0);
  engine_->settings_change();  // later than a minute after start: every row up to now closed
  // Makes sure of the starting point: one open row anywhere in the day would give the checks below
  // a real break to report.
  ASSERT_EQ(table_open_breaks(engine_->break_table(), 0, 0, kMinutesPerDay - 1),
            std::vector<int>{});
  engine_->usage_due();
  // The type is kNoBreak while its text says "Rest Break", so code that must know whether a break
  // is left has to look at the type. The duration is 0, yet the threshold doesn't drop below 120
  // seconds.
  EXPECT_EQ(engine_->stats_next_breaktype, kNoBreak);
  EXPECT_EQ(engine_->stats_next_breakdue, 0);
  EXPECT_EQ(engine_->stats_next_breaktypeenglish, "Rest Break");
  EXPECT_EQ(engine_->stats_next_breakduration, 0);
  EXPECT_EQ(engine_->stats_secs_nextbreakthreshold, 120);
  EXPECT_EQ(engine_->stats_secs_nextbreakthresholdenglish, "2 minutes");
  EXPECT_EQ(engine_->stats_next_breakdueenglish, "00:00");
}

// With the main window hidden nobody reads the two rest texts, whose numbers change every
// second of rest; they are built again when asked for and before a break is raised.
TEST_F(NextBreakTest, TheRestTextsWaitWhileUnwantedAndAreCurrentWhenAskedOrAtABreak) {
  world_.clock.set_time(9, 0, 0);
  world_.tick_until(*engine_, {2011, 2, 7, 9, 0, 30}, always_typing);
  engine_->set_rest_texts_wanted(false);
  const std::string current_before = engine_->stats_secs_currentbreakenglish;
  const std::string duration_before = engine_->stats_next_breakdurationenglish;
  // The last key is at 9:00:30, so by 9:03:00 the user has rested about 150 seconds. The number
  // must have moved on while its text stays as it was.
  world_.tick_until(*engine_, {2011, 2, 7, 9, 3, 0}, never_typing);
  ASSERT_TRUE(world_.listener.breaks.empty()) << "a break came before the one the test asks for";
  EXPECT_GE(engine_->stats_secs_currentbreak, 120);
  EXPECT_EQ(engine_->stats_secs_currentbreakenglish, current_before);
  // The texts the tray's warning and the page's other lines use stay current.
  EXPECT_EQ(engine_->stats_next_breakdurationenglish, duration_before);
  EXPECT_EQ(engine_->stats_next_breakdueenglish,
            clsFunctions::f_mins2hhmm(engine_->stats_next_breakdue));
  // No tick runs between this call and the checks, so the call itself has to rebuild both texts.
  engine_->set_rest_texts_wanted(true);
  EXPECT_EQ(engine_->stats_secs_currentbreakenglish,
            clsFunctions::f_secs2english(engine_->stats_secs_currentbreak, false));
  EXPECT_EQ(engine_->stats_secs_longestbreakenglish,
            clsFunctions::f_secs2english(engine_->stats_secs_longestbreak, false));

  // A break raised while they are unwanted finds them current.
  engine_->set_rest_texts_wanted(false);
  std::string longest_at_break;
  double longest_seconds = -1;
  // The text is copied inside the callback because it must be right at the moment the break is
  // raised, not just afterwards. The locals are captured by reference, so no break may be raised
  // once the test has ended.
  world_.listener.on_break = [&](const RaisedBreak&) {
    longest_at_break = engine_->stats_secs_longestbreakenglish;
    longest_seconds = engine_->stats_secs_longestbreak;
  };
  engine_->schedule_temporary(engine_->oFunctions().f_now2mins(), kMicroPause);
  world_.heartbeat(*engine_, false);
  world_.clock.advance(1);
  ASSERT_EQ(world_.listener.breaks.size(), 1u);
  EXPECT_GE(longest_seconds, 120);
  EXPECT_EQ(longest_at_break, clsFunctions::f_secs2english(longest_seconds, false));
}

struct RestCase {
  const char* name;
  std::int16_t next_type;
  int idle_seconds;  // idle seconds that end with the tick at 10:00:00
  double longest;
  double threshold;
  // -1 when the break is still needed, 0 when the rest taken is enough.
  std::int16_t required;
};

// Names the case in test listings and failures instead of dumping its bytes.
void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

// NextBreakTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RestThresholdTest : public NextBreakTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestThresholdTest, TheLongestRestAgainstTheThreshold) {
  const RestCase& c = GetParam();
  // Leaves the row at 10:30 as the only break, so no planned break falls into the hour that is
  // run.
  Inspector::clear_table(*engine_);
  Inspector::set_row(*engine_, 630, c.next_type, 0, 0);
  const LocalTime last_key = at(world_.clock, 10, 0, 0);
  world_.tick_until(*engine_, at(world_.clock, 10, 0, 0), [&](const LocalTime& t) {
    // Typing stops idle_seconds before 10:00:00. For 121 the last key is at 9:57:59, and the
    // margin of 1e-7 of a day, about nine milliseconds, keeps that second on the typing side.
    return to_serial_date(t) <= to_serial_date(last_key) - c.idle_seconds / 86400.0 + 1e-7;
  });
  EXPECT_EQ(engine_->stats_secs_longestbreak, c.longest);
  EXPECT_EQ(engine_->stats_secs_currentbreak, c.idle_seconds);
  EXPECT_EQ(engine_->stats_secs_nextbreakthreshold, c.threshold);
  EXPECT_EQ(engine_->stats_next_breakrequired, c.required);
  EXPECT_EQ(engine_->stats_next_breakrequiredenglish, c.required ? "Yes" : "No");
}

// The longest rest comes out one second shorter than the idle seconds, so 120 idle seconds give
// 119, short of the threshold of 120, and 121 just reach it. The Rest Break rows test the same
// edge at 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestThresholdTest,
    ::testing::Values(RestCase{"MicroPause121IdleSecondsSuffice", kMicroPause, 121, 120, 120, 0},
                      RestCase{"MicroPause120IdleSecondsDoNot", kMicroPause, 120, 119, 120, -1},
                      RestCase{"RestBreakFourMinutesDoNot", kRestBreak, 240, 239, 300, -1},
                      RestCase{"RestBreakFiveMinutesAndASecond", kRestBreak, 301, 300, 300, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NextBreakTest, ARestBreakCountsAsAMicroPauseButNotTheOtherWayRound) {
  world_.clock.set_time(10, 0, 0);
  engine_->stats_last_restbreakend = seconds_ago(300);
  engine_->stats_last_micropauseend = seconds_ago(900);
  Inspector::clear_table(*engine_);
  Inspector::set_row(*engine_, 609, kMicroPause, 0, 0);
  engine_->usage_due();
  EXPECT_EQ(engine_->stats_next_breaktypeenglish, "Micro Pause");
  // The next break is a Micro Pause, so the later of the two ends counts: the Rest Break 300
  // seconds ago, not the Micro Pause 900 seconds ago.
  EXPECT_EQ(engine_->stats_secs_sincelastbreak, 300);

  engine_->stats_last_restbreakend = seconds_ago(900);
  engine_->stats_last_micropauseend = seconds_ago(300);
  // The same minute now holds a Rest Break. The Micro Pause of 300 seconds ago is passed over, and
  // the count goes back to the last Rest Break.
  Inspector::set_row(*engine_, 609, kRestBreak, 0, 0);
  engine_->usage_due();
  EXPECT_EQ(engine_->stats_secs_sincelastbreak, 900);
}

TEST_F(NextBreakTest, FixedRestBreaksLookBackOneHourOnly) {
  world_.clock.set_time(10, 0, 0);
  Inspector::clear_table(*engine_);
  Inspector::set_row(*engine_, 630, kRestBreak, 0, 0);
  engine_->stats_last_restbreakend = seconds_ago(3 * 3600);
  engine_->usage_due();
  EXPECT_EQ(engine_->stats_secs_sincelastbreak, 10800) << "repeating Rest Breaks";
  // The time since the last break covers the full three hours, but the longest rest stops one
  // second short of two hours.
  EXPECT_EQ(engine_->stats_secs_longestbreak, 7199) << "the history limit stays in the copy";
  engine_->break2_type(kFixedRestBreaks);
  engine_->usage_due();
  // With fixed Rest Breaks the same three hours are cut to one second less than an hour.
  EXPECT_EQ(engine_->stats_secs_sincelastbreak, 3599);
}

}  // namespace
}  // namespace lumora::test

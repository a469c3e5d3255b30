// Time the heartbeat could not see (a suspended laptop, a stopped process, a busy thread)
// counts as rest in the keyboard history; a wall clock that is set does not. The pattern,
// the break table and the day change stay as the ticks left them.
#include <gtest/gtest.h>

#include <ostream>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

// Micro Pauses of one minute on a grid of `step` minutes from midnight; Rest Breaks every
// 100th Micro Pause keep them out of the day.
void micro_pauses_every(clsLumora& engine, int step) {
  apply_default_settings(engine);
  engine.break1_space_value(step - 1);
  engine.break2_space_value(100);
  engine.settings_change();
}

// Active seconds among the newest `seconds` of the history.
long active_in_last(clsLumora& engine, long seconds) {
  double period = seconds;
  return static_cast<long>(engine.usage_get_instant(period, 2));
}

class TimeAwayTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = world_.new_engine(); }

  void beat(bool typing) {
    SCOPED_TRACE(world_.clock.text());
    world_.heartbeat(*engine_, typing);
  }
  std::vector<int> raised_minutes() const { return world_.listener.minutes(); }

  EngineWorld world_{{.start = {2011, 2, 7, 10, 0, 0}}};
  std::unique_ptr<clsLumora> engine_;
};

// How the hour between 12:00 and 13:00 goes by.
struct HourCase {
  const char* name;
  bool time_passes;  // false: the wall clock is set an hour on, no time passes
  bool break_raised;
};
void PrintTo(const HourCase& c, std::ostream* out) { *out << c.name; }

class HourAwayTest : public TimeAwayTest, public ::testing::WithParamInterface<HourCase> {};

// A grid of 157 minutes puts Micro Pauses at 10:28 and 13:05 and none between.
TEST_P(HourAwayTest, TheBreakAt1305AfterTypingUntilNoonAndAnHourGone) {
  const auto& c = GetParam();
  micro_pauses_every(*engine_, 157);
  ASSERT_EQ(table_breaks(engine_->break_table(), 0, 600, 800), (std::vector<int>{628, 785}));
  world_.tick_until(*engine_, at(world_.clock, 12, 0, 0), always_typing);
  ASSERT_EQ(raised_minutes(), std::vector<int>{628});

  if (c.time_passes) {
    world_.clock.advance(3600);
  } else {
    world_.clock.step(3599);
    world_.clock.advance(1);
  }
  beat(true);
  EXPECT_EQ(engine_->tick_gap_seconds(), c.time_passes ? 3599 : 0);
  // Back at the keyboard for five minutes before the break.
  world_.tick_until(*engine_, at(world_.clock, 13, 5, 59), always_typing);

  EXPECT_EQ(engine_->break_table().row(785)[kColHandled], 1);
  if (c.break_raised) {
    EXPECT_EQ(raised_minutes(), (std::vector<int>{628, 785}));
    EXPECT_EQ(engine_->stats_last_micropauseendenglish, "");
  } else {
    EXPECT_EQ(raised_minutes(), std::vector<int>{628}) << "the hour away was the break";
    EXPECT_EQ(engine_->stats_last_micropauseendenglish, "Last Micro Pause check was at 13:05");
    EXPECT_EQ(from_serial_date(engine_->stats_last_micropauseend), at(world_.clock, 13, 5, 0));
  }
  // The pattern tells only what was seen: the hour away stays without data.
  const std::string pattern = engine_->usage_get_pattern();
  EXPECT_EQ(pattern.substr(600, 121), std::string(121, 'A'));
  EXPECT_EQ(pattern.substr(721, 59), std::string(59, 'X'));
  EXPECT_EQ(pattern.substr(780, 6), std::string(6, 'A'));
}

INSTANTIATE_TEST_SUITE_P(Cases, HourAwayTest,
                         ::testing::Values(HourCase{"Suspended", true, false},
                                           HourCase{"ClockSetAnHourOn", false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// The clocks between two beats, and how many seconds the history gets as idle.
struct GapCase {
  const char* name;
  long passed;    // seconds of boot time from one beat to the next
  long wall_set;  // how far the wall clock was set on top of that
  long long unseen;
};
void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }

class GapTest : public TimeAwayTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(GapTest, UnseenSecondsEnterTheHistoryAsIdleAndNothingElse) {
  const auto& c = GetParam();
  // Two hours of typing and more: no rest is left in the history.
  world_.tick_until(*engine_, at(world_.clock, 12, 1, 0), always_typing);
  ASSERT_EQ(active_in_last(*engine_, kHistorySeconds), kHistorySeconds);
  world_.clock.advance(c.passed);
  world_.clock.step(c.wall_set);
  beat(true);

  EXPECT_EQ(engine_->tick_gap_seconds(), c.unseen);
  // Newest first: the beat's own active second, the unseen idle ones, the typing before.
  EXPECT_EQ(active_in_last(*engine_, c.unseen + 1), 1);
  EXPECT_EQ(active_in_last(*engine_, c.unseen + 2), 2);
  double period = 7199;
  EXPECT_EQ(engine_->usage_get_continuous(period, 1), c.unseen > 0 ? c.unseen - 1 : 0)
      << "an idle stretch of k seconds is k - 1 pairs";

  // The next beat on time finds no gap.
  world_.clock.advance(1);
  beat(false);
  EXPECT_EQ(engine_->tick_gap_seconds(), 0);
  EXPECT_EQ(engine_->stats_secs_currentbreak, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GapTest,
    ::testing::Values(GapCase{"OnTime", 1, 0, 0}, GapCase{"OneSecondMissedByABusyThread", 2, 0, 1},
                      GapCase{"ThirtySecondsUnseen", 31, 0, 30},
                      GapCase{"WallClockSetAnHourOn", 1, 3600, 0},
                      GapCase{"WallClockSetAnHourBack", 1, -3600, 0},
                      GapCase{"WallClockSetTenSecondsOn", 1, 10, 0},
                      GapCase{"AnHourSuspendedAndTheClockCorrectedOnWaking", 3601, 40, 3600},
                      GapCase{"HalfAnHourSuspendedOverTheSpringDaylightChange", 1801, 3600, 1800}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TimeAwayTest, TheFirstBeatHasNoGapToFind) {
  world_.clock.advance(600);  // the engine was made ten minutes before its first beat
  beat(true);
  EXPECT_EQ(engine_->tick_gap_seconds(), 0);
}

struct LongGapCase {
  const char* name;
  long passed;
};
void PrintTo(const LongGapCase& c, std::ostream* out) { *out << c.name; }

class LongGapTest : public TimeAwayTest, public ::testing::WithParamInterface<LongGapCase> {};

TEST_P(LongGapTest, FillsTheWholeHistoryWithIdleAndNoMore) {
  const auto& c = GetParam();
  // More than two hours of typing: the whole history is active.
  world_.tick_until(*engine_, at(world_.clock, 12, 5, 0), always_typing);
  ASSERT_EQ(active_in_last(*engine_, kHistorySeconds), kHistorySeconds);

  world_.clock.advance(c.passed);
  beat(false);
  EXPECT_EQ(engine_->tick_gap_seconds(), c.passed - 1);
  EXPECT_EQ(active_in_last(*engine_, kHistorySeconds), 0);
  double period = 10000;
  EXPECT_EQ(engine_->usage_get_continuous(period, 2), 7199);
  EXPECT_EQ(period, 7199);

  // Typing again: the history runs on from a clean two hours of rest.
  for (int s = 0; s < 10; ++s) {
    world_.clock.advance(1);
    beat(true);
  }
  EXPECT_EQ(active_in_last(*engine_, kHistorySeconds), 10);
  EXPECT_EQ(active_in_last(*engine_, 10), 10);
  period = 7199;
  EXPECT_EQ(engine_->usage_get_continuous(period, 1), 7199 - 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongGapTest,
                         ::testing::Values(LongGapCase{"ThreeHours", 3 * 3600 + 1},
                                           LongGapCase{"ExactlyTheHistory", kHistorySeconds + 1},
                                           LongGapCase{"AMonth", 30L * 86400 + 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TimeAwayTest, BreaksOfTheGapAreNotRaisedLateAndItsMinutesStayWithoutData) {
  micro_pauses_every(*engine_, 5);
  world_.tick_until(*engine_, at(world_.clock, 12, 0, 30), always_typing);
  const std::vector<int> before = raised_minutes();
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(before.back(), 720);

  world_.clock.advance(58 * 60);  // 12:58:30
  beat(true);
  world_.tick_until(*engine_, at(world_.clock, 13, 0, 30), always_typing);

  EXPECT_EQ(raised_minutes(), before) << "neither a break of the gap nor the 13:00 one";
  for (int m = 725; m <= 775; m += 5) {
    SCOPED_TRACE("minute " + std::to_string(m));
    EXPECT_EQ(engine_->break_table().row(m), (BreakTable::Row{0, kMicroPause, 0, 0}));
  }
  EXPECT_EQ(engine_->break_table().row(780)[kColHandled], 1);
  EXPECT_EQ(engine_->stats_last_micropauseendenglish, "Last Micro Pause check was at 13:00");
  const std::string pattern = engine_->usage_get_pattern();
  EXPECT_EQ(pattern[720], 'A');
  EXPECT_EQ(pattern.substr(721, 57), std::string(57, 'X'));
  EXPECT_EQ(pattern.substr(778, 3), "AAA");
}

TEST_F(TimeAwayTest, AGapOverMidnightChangesTheDayAsEverAndKeepsTheRestInTheHistory) {
  world_.clock.set({2011, 2, 7, 23, 0, 0});
  micro_pauses_every(*engine_, 21);
  world_.tick_until(*engine_, at(world_.clock, 23, 30, 0), always_typing);
  const std::string evening = engine_->usage_get_pattern();

  world_.clock.advance(3600);  // 00:30:00 on the 8th
  beat(false);
  EXPECT_EQ(world_.listener.new_days, 1);
  EXPECT_EQ(stored_day_pattern(world_.app_folder / "lme.lml", 2011, 2, 7), evening)
      << "the evening is kept in its day's row";
  EXPECT_EQ(engine_->usage_get_pattern(), std::string(30, 'X') + "L" + std::string(1409, 'X'));
  EXPECT_EQ(engine_->stats_secs_currentbreak, 3600) << "the rest runs on across midnight";
  EXPECT_EQ(engine_->break_table().row(21)[kColHandled], 1) << "the past of the new day";
}

TEST_F(TimeAwayTest, ASaveBeforeSleepStoresThePatternAndTheDaysRowAtOnce) {
  micro_pauses_every(*engine_, 21);
  world_.tick_until(*engine_, at(world_.clock, 10, 20, 30), always_typing);
  const std::filesystem::path database = world_.app_folder / "lme.lml";
  ASSERT_EQ(stored_day_pattern(database, 2011, 2, 7), std::nullopt) << "no hourly save yet";
  ASSERT_NE(registry_statistics(world_, "pattern_value").substr(620, 1), "A");

  engine_->usage_save_now();
  const std::string pattern = engine_->usage_get_pattern();
  EXPECT_EQ(pattern[620], 'A') << "the minute going on";
  EXPECT_EQ(stored_day_pattern(database, 2011, 2, 7), pattern);
  EXPECT_EQ(registry_statistics(world_, "pattern_value"), pattern);
  EXPECT_EQ(registry_statistics(world_, "pattern_date"), "07022011");
  EXPECT_EQ(stored_day_rows(database), 1);
}

}  // namespace
}  // namespace lumora::test

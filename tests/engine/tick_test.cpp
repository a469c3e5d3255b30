// The heartbeat: the day change, the saves, and the break of the current minute.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

// A Micro Pause every 22 minutes of work lasting a minute puts one at 10:21 (27 x 23);
// Rest Breaks every 100th Micro Pause keep them out of today.
void micro_pause_at_1021(clsLumora& engine) {
  // The defaults go first so that the two spacings set after them stand, and settings_change comes
  // last so that the table is built from the final values. A Rest Break would need 100 x 23 = 2300
  // minutes, more than the 1440 of a day.
  apply_default_settings(engine);
  engine.break1_space_value(22);
  engine.break2_space_value(100);
  engine.settings_change();
}

class TickTest : public ::testing::Test {
 protected:
  // The engine starts at 10:00, so the first quarter hour is kept free of breaks.
  void SetUp() override {
    engine_ = world_.new_engine();
    micro_pause_at_1021(*engine_);
  }

  std::vector<int> raised_minutes() const { return world_.listener.minutes(); }

  EngineWorld world_{{.start = {2011, 2, 7, 10, 0, 0}}};
  // Declared after world_ and so destroyed before it: the engine still writes the day's row on
  // release and needs the world's stores for that.
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(TickTest, TheTableHoldsOneMicroPauseAt1021) {
  // The second minute is 28 x 23 = 644, or 10:44; the next one, 667, lies beyond the 660 asked
  // for.
  EXPECT_EQ(table_breaks(engine_->break_table(), 0, 0, 660), (std::vector<int>{621, 644}));
}

struct MicroPauseCase {
  const char* name;
  LocalTime last_key;  // the typist stops after this second (typing from 10:00:01)
  bool raised;
};

// Names the case in test listings and failures instead of dumping its bytes.
void PrintTo(const MicroPauseCase& c, std::ostream* out) { *out << c.name; }

class MicroPauseAt1021Test : public TickTest,
                             public ::testing::WithParamInterface<MicroPauseCase> {};

TEST_P(MicroPauseAt1021Test, IsShownOnlyWhenTheRestWasTooShort) {
  const auto& c = GetParam();
  // 1e-7 of a day is about 9 milliseconds: enough to keep rounding from losing the last second of
  // typing, and far less than the next whole second.
  const double last_key = to_serial_date(c.last_key) + 1e-7;
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 59),
                    [&](const LocalTime& t) { return to_serial_date(t) <= last_key; });

  // The third field is the handled mark. It is set whether the pause was shown or passed as not
  // needed, so later ticks of the minute do not judge the row again.
  EXPECT_EQ(engine_->break_table().row(621), (BreakTable::Row{0, kMicroPause, 1, 0}));
  EXPECT_EQ(world_.listener.balloon_hides, 60) << "every tick of a break's minute";
  if (c.raised) {
    ASSERT_EQ(world_.listener.breaks.size(), 1u);
    const auto& b = world_.listener.breaks[0];
    EXPECT_EQ(b.at, "2011-02-07 10:21:00");
    EXPECT_EQ(b.type, kMicroPause);
    EXPECT_EQ(b.duration, 60);
    EXPECT_EQ(b.message, "Micro Pause");
    EXPECT_EQ(b.cancel, kFlagTrue);
    EXPECT_EQ(b.manual, kFlagFalse);
    EXPECT_EQ(engine_->stats_last_micropauseendenglish, "") << "the break window writes it";
  } else {
    EXPECT_TRUE(world_.listener.breaks.empty());
    EXPECT_EQ(engine_->stats_last_micropauseendenglish, "Last Micro Pause check was at 10:21");
    EXPECT_EQ(from_serial_date(engine_->stats_last_micropauseend), at(world_.clock, 10, 21, 0));
  }
}

// The last two cases fix the limit for a pause of 60 seconds. With the last key at 10:19:00, the
// ticks from 10:19:01 to 10:21:00 make 120 idle seconds and the pause is still shown; one second
// more and it is skipped. "TypingSteadily" names a time after the run ends, so the typing never
// stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, MicroPauseAt1021Test,
    ::testing::Values(MicroPauseCase{"AwaySince1015", {2011, 2, 7, 10, 14, 59}, false},
                      MicroPauseCase{"TypingSteadily", {2011, 2, 7, 23, 0, 0}, true},
                      MicroPauseCase{"Idle121Seconds", {2011, 2, 7, 10, 18, 59}, false},
                      MicroPauseCase{"Idle120Seconds", {2011, 2, 7, 10, 19, 0}, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TickTest, ABreakAskedForIsShownWhetherTheUserTypesOrNot) {
  for (const bool typing : {true, false}) {
    SCOPED_TRACE(typing ? "typing" : "idle");
    world_.tick_until(*engine_, at(world_.clock, 10, 25, 10), always_typing);
    world_.listener.breaks.clear();
    // The second round goes on where the first stopped: 10:25:11 plus 600 seconds is 10:35:11, so
    // its request gets row 635 and not the handled 625. Ten unseen minutes count as rest and would
    // excuse a planned pause, but not one that was asked for.
    world_.clock.advance(typing ? 1 : 600);  // idle: ten minutes later
    engine_->schedule_temporary(engine_->oFunctions().f_now2mins(), kMicroPause);
    world_.heartbeat(*engine_, typing);
    ASSERT_EQ(world_.listener.breaks.size(), 1u);
    EXPECT_EQ(world_.listener.breaks[0].manual, kFlagTrue);
    EXPECT_EQ(world_.listener.breaks[0].type, kMicroPause);
    world_.heartbeat(*engine_, typing);
    EXPECT_EQ(world_.listener.breaks.size(), 1u) << "once per row";
  }
}

TEST_F(TickTest, AHandledMicroPauseAskedForAgainIsShownAgain) {
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 30), never_typing);
  ASSERT_TRUE(world_.listener.breaks.empty());
  // Row 621 is already marked as handled, because the idle user did not need the planned pause.
  // Asking for the same minute must make the row due again, and the manual flag shows that the
  // request is what was raised.
  engine_->schedule_temporary(621, kMicroPause);
  world_.clock.advance(1);
  world_.heartbeat(*engine_, false);
  ASSERT_EQ(world_.listener.breaks.size(), 1u);
  EXPECT_EQ(world_.listener.breaks[0].manual, kFlagTrue);
}

// The click comes after the minute's last tick: no tick of that minute sees its row.
TEST_F(TickTest, ABreakAskedForAfterItsMinutesLastTickIsShownByTheNextMinutesFirstTick) {
  struct Request {
    std::int16_t type;
    int minute;  // asked at 10:<minute>:59, after that second's tick
    const char* shown_at;
  };
  for (const Request& r : {Request{kMicroPause, 25, "2011-02-07 10:26:00"},
                           Request{kRestBreak, 30, "2011-02-07 10:31:00"}}) {
    SCOPED_TRACE(r.shown_at);
    world_.tick_until(*engine_, at(world_.clock, 10, r.minute, 59), always_typing);
    world_.listener.breaks.clear();  // the planned one at 10:21
    // The request is filed under the minute that is ending, 625 for 10:25:59. The next tick
    // already belongs to 626, so it has to look back one minute to find the row.
    engine_->schedule_temporary(engine_->oFunctions().f_now2mins(), r.type);
    world_.tick_until(*engine_, at(world_.clock, 10, r.minute + 1, 30), always_typing);
    // The run goes on to second 30, so a count of one also shows that the row found by looking
    // back is not raised again by later ticks.
    ASSERT_EQ(world_.listener.breaks.size(), 1u);
    EXPECT_EQ(world_.listener.breaks[0].at, r.shown_at);
    EXPECT_EQ(world_.listener.breaks[0].type, r.type);
    EXPECT_EQ(world_.listener.breaks[0].manual, kFlagTrue);
  }
}

// A program started late in a minute: the menu's click comes before its first tick, which
// falls in the next minute.
TEST(FirstTickTest, ABreakAskedForBeforeTheFirstTickInTheStartsLastSecondIsShown) {
  // The first tick comes at 10:01:00, while the request is filed under minute 600. No earlier tick
  // exists to tell the engine which minute came before, so looking back must also work from the
  // start.
  EngineWorld world{{.start = {2011, 2, 7, 10, 0, 59}}};
  const std::unique_ptr<clsLumora> engine = world.new_engine();
  micro_pause_at_1021(*engine);
  engine->schedule_temporary(engine->oFunctions().f_now2mins(), kMicroPause);
  world.tick_until(*engine, at(world.clock, 10, 1, 30), always_typing);
  ASSERT_EQ(world.listener.breaks.size(), 1u);
  EXPECT_EQ(world.listener.breaks[0].at, "2011-02-07 10:01:00");
  EXPECT_EQ(world.listener.breaks[0].manual, kFlagTrue);
}

// A machine put to sleep just after the click: waking ten minutes later shows no break
// nobody asked for since.
TEST_F(TickTest, ABreakAskedForInAMinutesLastSecondIsNotShownAfterASleep) {
  world_.tick_until(*engine_, at(world_.clock, 10, 25, 59), always_typing);
  world_.listener.breaks.clear();  // the planned one at 10:21
  engine_->schedule_temporary(engine_->oFunctions().f_now2mins(), kMicroPause);
  // The clock jumps from 10:25:59 to 10:35:59 without a tick. Looking back reaches the minute just
  // gone but not ten minutes, so the request in row 625 lapses.
  world_.clock.advance(600);
  world_.tick_until(*engine_, at(world_.clock, 10, 36, 30), always_typing);
  EXPECT_TRUE(world_.listener.breaks.empty());
}

TEST_F(TickTest, AnalysisModeRecordsButNeverHandlesARow) {
  engine_->breaks_enabled(kFlagFalse);
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 29), always_typing);
  EXPECT_TRUE(world_.listener.breaks.empty());
  EXPECT_EQ(world_.listener.balloon_hides, 0);
  // The row stays unhandled while the statistics still name 621 as the next break due, and the
  // pattern fills from character 600 to 621, 22 characters.
  EXPECT_EQ(engine_->break_table().row(621)[kColHandled], 0);
  EXPECT_EQ(engine_->stats_next_breakdue, 621);
  EXPECT_EQ(engine_->stats_next_breakrequired, kFlagTrue);
  EXPECT_EQ(engine_->usage_get_pattern().substr(600, 22), std::string(22, 'A'));

  // Since analysis mode left row 621 unhandled, the first tick after switching back, at 10:21:30,
  // raises the break although its minute is half over.
  engine_->breaks_enabled(kFlagTrue);  // back in the middle of the break's minute
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 30), always_typing);
  EXPECT_EQ(raised_minutes(), std::vector<int>{621});
}

TEST_F(TickTest, ATickFromInsideAnEventIsRefused) {
  world_.listener.on_break = [&](const RaisedBreak&) {
    // The exception is caught inside the callback, so the outer tick finishes normally and the
    // break still counts as raised.
    EXPECT_THROW(engine_->settings_tick(kFlagFalse), std::logic_error);
  };
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 0), always_typing);
  EXPECT_EQ(raised_minutes(), std::vector<int>{621});
  // The refusal must end with the outer tick; if it stayed in force, these ticks would throw.
  world_.tick_until(*engine_, at(world_.clock, 10, 21, 5), always_typing);  // ticks go on
}

class DayChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    engine_->settings_change();
  }

  std::filesystem::path database() const { return world_.app_folder / "lme.lml"; }

  // The start lies ten minutes before midnight, so the first save of the day's row that a test can
  // meet is the one at 23:59:59.
  EngineWorld world_{{.start = {2011, 2, 7, 23, 50, 0}}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(DayChangeTest, TheLastSecondSavesTheFirstClearsRebuildsAndOnlyThenRecords) {
  world_.tick_until(*engine_, at(world_.clock, 23, 59, 58), always_typing);
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7), std::nullopt);
  world_.tick_until(*engine_, at(world_.clock, 23, 59, 59), always_typing);
  const std::string day = engine_->usage_get_pattern();
  // Character 1430 is the minute 23:50, in which the engine started; the last ten characters are
  // all the minutes it has seen.
  EXPECT_EQ(day.substr(1430), std::string(10, 'A'));
  EXPECT_EQ(registry_statistics(world_, "pattern_value"), day);
  EXPECT_EQ(registry_statistics(world_, "pattern_date"), "07022011");
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7), day);

  std::string pattern_at_new_day;
  double tick_day_at_new_day = 0;
  // The state is copied inside the event because it is gone once the tick returns. The copies
  // prove the order: the pattern is already cleared and the tick's day has moved on, but the
  // minute 00:00 is not recorded yet.
  world_.listener.on_new_day = [&] {
    pattern_at_new_day = engine_->usage_get_pattern();
    tick_day_at_new_day = Inspector::tick_day(*engine_);
  };
  world_.tick_until(*engine_, {2011, 2, 8, 0, 0, 0}, always_typing);
  EXPECT_EQ(world_.listener.new_days, 1);
  EXPECT_EQ(pattern_at_new_day, std::string(1440, 'X'));
  EXPECT_EQ(serial_day(tick_day_at_new_day), serial_day(to_serial_date({2011, 2, 8, 0, 0, 0})));
  EXPECT_EQ(engine_->usage_get_pattern(), "A" + std::string(1439, 'X'));
  EXPECT_EQ(engine_->break_table().row(0)[kColHandled], 1) << "the past of the new day";
  // The default spacing of 20 minutes plus a pause of one minute puts the first break of the new
  // day at minute 21.
  EXPECT_EQ(engine_->next_break_time(), 21);
  EXPECT_EQ(stored_day_pattern(database(), 2011, 2, 7), day) << "yesterday's row stays";

  // Second 59 of the first minute brings the next registry copy, which must carry the new date; a
  // date left at the 7th would assign the new pattern to the wrong day.
  world_.tick_until(*engine_, {2011, 2, 8, 0, 0, 59}, always_typing);
  EXPECT_EQ(registry_statistics(world_, "pattern_date"), "08022011");
  EXPECT_EQ(world_.listener.new_days, 1);
}

TEST_F(DayChangeTest, ABreakAskedForInTheDaysLastSecondIsShownAtMidnight) {
  world_.tick_until(*engine_, at(world_.clock, 23, 59, 59), always_typing);
  // The request goes into row 1439 of a table that the next tick rebuilds for the new day. It has
  // to survive that rebuild to be shown at 00:00:00.
  engine_->schedule_temporary(engine_->oFunctions().f_now2mins(), kRestBreak);
  world_.tick_until(*engine_, {2011, 2, 8, 0, 0, 30}, always_typing);
  ASSERT_EQ(world_.listener.breaks.size(), 1u);
  EXPECT_EQ(world_.listener.breaks[0].at, "2011-02-08 00:00:00");
  EXPECT_EQ(world_.listener.breaks[0].type, kRestBreak);
  EXPECT_EQ(world_.listener.breaks[0].manual, kFlagTrue);
}

TEST_F(DayChangeTest, TheKeyboardHistoryRunsOnAcrossMidnight) {
  world_.tick_until(*engine_, at(world_.clock, 23, 59, 59), always_typing);
  world_.tick_until(*engine_, {2011, 2, 8, 0, 0, 30}, never_typing);
  // The idle ticks run from 00:00:00 to 00:00:30, both included, which makes 31. The longest break
  // counts pairs of neighbouring idle seconds and is therefore one less.
  EXPECT_EQ(engine_->stats_secs_currentbreak, 31);
  EXPECT_EQ(engine_->stats_secs_longestbreak, 30);
}

// The tests' one loop: a run that cannot arrive fails, saying where the simulated clock got
// to and what it waited for, instead of running on.
// EXPECT_NONFATAL_FAILURE's statement sees no local variables: the world under test and the
// count of the seconds it ran live here.
TestWorld* stuck_world = nullptr;
int stuck_seconds = 0;

void one_second_more() {
  stuck_world->clock.advance(1);
  ++stuck_seconds;
}
void a_second_that_does_not_move_the_clock() { ++stuck_seconds; }
void a_second_that_winds_the_clock_back() { stuck_world->clock.advance(-5); }

TEST(TestWorldTicks, AStuckRunFailsNamingTheSimulatedTimeAndTheWait) {
  TestWorld world{{.start = {2011, 2, 7, 10, 0, 0}}};
  // Must be set before the macros below, whose statements reach the world only through this
  // pointer.
  stuck_world = &world;
  stuck_seconds = 0;

  // The macro passes only if its statement produces exactly one non-fatal failure containing this
  // text. The inner EXPECT_FALSE must therefore hold, so tick_until has to report the failure and
  // also return false.
  EXPECT_NONFATAL_FAILURE(
      EXPECT_FALSE(stuck_world->tick_until([] { return false; }, "a break", one_second_more, 30)),
      "after 30 simulated seconds the clock reads 2011-02-07 10:00:30, still waiting for a break");
  EXPECT_EQ(stuck_seconds, 30);

  EXPECT_NONFATAL_FAILURE(
      EXPECT_FALSE(
          stuck_world->tick_until({2011, 2, 7, 11, 0, 0}, a_second_that_does_not_move_the_clock)),
      "a second left the clock at 2011-02-07 10:00:30 (it read 2011-02-07 10:00:30), "
      "still waiting for the clock to read 2011-02-07 11:00:00");
  EXPECT_EQ(stuck_seconds, 31) << "one second that did not move the clock ends the run";

  // Five seconds back from 10:00:30 gives 10:00:25. A clock that runs backwards ends the run at
  // once, just like one that stands still.
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(stuck_world->tick_until({2011, 2, 7, 11, 0, 0},
                                                               a_second_that_winds_the_clock_back)),
                          "a second left the clock at 2011-02-07 10:00:25");
  // The world is a local variable, so the pointer would dangle after the test.
  stuck_world = nullptr;
}

void a_second_that_fails() {
  stuck_world->clock.advance(1);
  ADD_FAILURE() << "in the second";
}

TEST(TestWorldTicks, AFailureInASecondShowsTheSimulatedTimeAndTheWait) {
  TestWorld world{{.start = {2011, 2, 7, 10, 0, 0}}};
  stuck_world = &world;
  // The message names 10:00:00 although the callback has already moved the clock to 10:00:01: the
  // time is noted before each second runs. The run itself arrives, so the callback's failure is
  // the only one.
  EXPECT_NONFATAL_FAILURE(
      stuck_world->tick_until({2011, 2, 7, 10, 0, 1}, a_second_that_fails),
      "simulated time 2011-02-07 10:00:00, waiting for the clock to read 2011-02-07 10:00:01");
  stuck_world = nullptr;
}

TEST(TestWorldTicks, ATimeAlreadyReachedOrPassedTicksNothing) {
  TestWorld world{{.start = {2011, 2, 7, 10, 0, 0}}};
  int seconds = 0;
  const auto second = [&] {
    world.clock.advance(1);
    ++seconds;
  };
  EXPECT_TRUE(world.tick_until({2011, 2, 7, 10, 0, 0}, second));
  // A target in the past counts as reached. Waiting for the clock to equal it would never end,
  // since ticking only moves the clock further away.
  EXPECT_TRUE(world.tick_until({2011, 2, 7, 9, 0, 0}, second));
  EXPECT_EQ(seconds, 0);
  EXPECT_TRUE(world.tick_until({2011, 2, 7, 10, 0, 3}, second));
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(world.clock.text(), "2011-02-07 10:00:03");
}

}  // namespace
}  // namespace lumora::test

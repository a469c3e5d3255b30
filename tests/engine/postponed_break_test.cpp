// Breaks the user puts off from the break window, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

// Micro Pauses at 10:21, 10:44 and 11:07 (every 22 minutes of work, one minute long); the
// Rest Breaks are kept out of the morning. Postponing is on, as it is stored by default.
class PostponedBreakTest : public ::testing::Test {
 protected:
  PostponedBreakTest() {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    engine_->break1_space_value(22);
    engine_->break2_space_value(100);
    engine_->settings_change();
  }

  // Runs to the break at 10:21, typing, and puts it off as the window's button does.
  void postpone_first_break() {
    world_.tick_until(*engine_, day_at(10, 21), always_typing);
    ASSERT_EQ(break_times(world_.listener), std::vector<std::string>{"10:21:00"});
    ASSERT_TRUE(engine_->raised_break_postponable());
    postpone_raised_break();
  }

  // What the window's button does with the break the engine raised.
  bool postpone_raised_break() {
    return engine_->postpone_break(world_.listener.breaks.back().type,
                                   engine_->raised_break_postponements());
  }

  std::vector<std::string> log() const { return debug_log_lines(world_.app_folder / "lme.lml"); }

  EngineWorld world_{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(PostponedBreakTest, ComesBackAfterFiveMinutesWhenStillNeeded) {
  postpone_first_break();
  EXPECT_EQ(engine_->postponed_break_type(), kMicroPause);
  world_.tick_until(*engine_, day_at(10, 30), always_typing);

  EXPECT_EQ(break_times(world_.listener), (std::vector<std::string>{"10:21:00", "10:26:00"}));
  EXPECT_EQ(world_.listener.breaks.back().manual, kFlagFalse);
  EXPECT_EQ(engine_->postponed_break_type(), kNoBreak);
  const auto lines = log();
  EXPECT_TRUE(logged(lines, "Postponing break :: Micro Pause (5 minutes, 1 of 2)"));
  EXPECT_TRUE(logged(lines, "Returning postponed break :: Micro Pause"));
}

TEST_F(PostponedBreakTest, DoesNotComeBackWhenTheUserRestedMeanwhile) {
  postpone_first_break();
  world_.tick_until(*engine_, day_at(10, 30), never_typing);

  EXPECT_EQ(break_times(world_.listener), std::vector<std::string>{"10:21:00"});
  EXPECT_EQ(engine_->stats_last_micropauseendenglish, "Last Micro Pause check was at 10:26");
  EXPECT_TRUE(
      logged(log(), "Dropping postponed break :: Micro Pause (rest taken while it waited)"));
}

TEST_F(PostponedBreakTest, PutOffAtMostTwiceWithoutMovingTheDaysPlan) {
  const auto plan = table_breaks(engine_->break_table(), 0, 0, kMinutesPerDay - 1);
  postpone_first_break();
  world_.tick_until(*engine_, day_at(10, 26), always_typing);
  ASSERT_TRUE(engine_->raised_break_postponable()) << "the second time is allowed";
  EXPECT_EQ(engine_->raised_break_postponements(), 1);
  EXPECT_TRUE(postpone_raised_break());
  world_.tick_until(*engine_, day_at(10, 31), always_typing);
  EXPECT_FALSE(engine_->raised_break_postponable()) << "no button after the second time";
  EXPECT_FALSE(postpone_raised_break()) << "refused";
  world_.tick_until(*engine_, day_at(10, 45), always_typing);

  EXPECT_EQ(break_times(world_.listener),
            (std::vector<std::string>{"10:21:00", "10:26:00", "10:31:00", "10:44:00"}));
  EXPECT_TRUE(engine_->raised_break_postponable()) << "the next break starts its own count";
  EXPECT_EQ(table_breaks(engine_->break_table(), 0, 0, kMinutesPerDay - 1), plan);
  const auto lines = log();
  EXPECT_TRUE(logged(lines, "Postponing break :: Micro Pause (5 minutes, 2 of 2)"));
  EXPECT_TRUE(logged(lines, "Not postponing break :: Micro Pause (not allowed)"));
}

TEST_F(PostponedBreakTest, ALaterBreakTakesThePlaceOfAPostponedOne) {
  // A break of the plan that falls due before the postponed one is back replaces it rather
  // than the user getting two in a row.
  postpone_first_break();
  clsLumoraInspector::set_row(*engine_, 10 * 60 + 24, kMicroPause, 0, 0);
  world_.tick_until(*engine_, day_at(10, 35), always_typing);

  EXPECT_EQ(break_times(world_.listener), (std::vector<std::string>{"10:21:00", "10:24:00"}));
  EXPECT_TRUE(
      logged(log(), "Dropping postponed break :: Micro Pause (a later Micro Pause is due)"));
}

TEST_F(PostponedBreakTest, TheFlagsOffOrABreakTheUserAskedForMeanNoPostpone) {
  struct Case {
    const char* name;
    bool micro_flag;
    bool manual;
    bool postponable;
  };
  const Case cases[] = {
      {"flag on, planned", true, false, true},
      {"flag off, planned", false, false, false},
      {"flag on, asked for", true, true, false},
  };
  int minute = 10 * 60 + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_->break1_postpone = as_flag(c.micro_flag);
    engine_->break2_postpone = kFlagTrue;  // the Micro Pause reads its own flag only
    if (c.manual) {
      engine_->schedule_temporary(static_cast<std::int16_t>(minute), kMicroPause);
    } else {
      clsLumoraInspector::set_row(*engine_, minute, kMicroPause, 0, 0);
    }
    const std::size_t before = world_.listener.breaks.size();
    world_.tick_until(*engine_, day_at(minute / 60, minute % 60, 1), always_typing);
    ASSERT_EQ(world_.listener.breaks.size(), before + 1);
    EXPECT_EQ(engine_->raised_break_postponable(), c.postponable);
    minute += 2;
  }
}

TEST_F(PostponedBreakTest, TheRestBreakReadsItsOwnFlag) {
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    engine_->break1_postpone = as_flag(!flag);
    engine_->break2_postpone = as_flag(flag);
    const int minute = flag ? 10 * 60 + 1 : 10 * 60 + 3;
    clsLumoraInspector::set_row(*engine_, minute, kRestBreak, 0, 0);
    world_.tick_until(*engine_, day_at(10, minute % 60, 1), always_typing);
    ASSERT_FALSE(world_.listener.breaks.empty());
    EXPECT_EQ(world_.listener.breaks.back().type, kRestBreak);
    EXPECT_EQ(engine_->raised_break_postponable(), flag);
    // The window names its break: each type is let off by its own flag, whatever was raised.
    EXPECT_EQ(engine_->postpone_break(kMicroPause, 0), !flag);
    EXPECT_EQ(engine_->postpone_break(kRestBreak, 0), flag);
  }
}

}  // namespace
}  // namespace lumora::test

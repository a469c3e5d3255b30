// The break the one-minute notice announced, started or put off from the notice's buttons,
// on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

constexpr std::int16_t kMinute1021 = 10 * 60 + 21;

// Micro Pauses at 10:21, 10:44 and 11:07 (every 22 minutes of work, one minute long); the
// Rest Breaks are kept out of the morning. The notice for 10:21 is given at 10:20:00; the
// user clicks half a minute later.
class AnnouncedBreakTest : public ::testing::Test {
 protected:
  AnnouncedBreakTest() {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    engine_->break1_space_value(22);
    engine_->break2_space_value(100);
    engine_->settings_change();
  }

  void type_until_the_click() { world_.tick_until(*engine_, day_at(10, 20, 30), always_typing); }
  std::vector<int> plan() const {
    return table_breaks(engine_->break_table(), 0, 0, kMinutesPerDay - 1);
  }
  std::vector<std::string> log() const { return debug_log_lines(world_.app_folder / "lme.lml"); }

  EngineWorld world_{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(AnnouncedBreakTest, StartNowShowsThePlannedBreakAtTheNextBeatAndNotAgainAtItsMinute) {
  const std::vector<int> day_plan = plan();
  type_until_the_click();
  ASSERT_TRUE(engine_->announced_break_open(kMicroPause, kMinute1021));
  EXPECT_TRUE(engine_->start_announced_break(kMicroPause, kMinute1021));
  EXPECT_FALSE(engine_->announced_break_open(kMicroPause, kMinute1021)) << "the notice goes";
  const int hides_before = world_.listener.balloon_hides;
  world_.tick_until(*engine_, day_at(10, 20, 31), always_typing);
  ASSERT_EQ(break_times(world_.listener), std::vector<std::string>{"10:20:31"});
  EXPECT_GT(world_.listener.balloon_hides, hides_before);
  // A planned break, with the planned break's buttons.
  EXPECT_EQ(world_.listener.breaks[0].manual, kFlagFalse);
  EXPECT_TRUE(engine_->raised_break_postponable());

  // The user rests through it; 10:21 brings nothing, and the day's plan is as it was.
  world_.tick_until(*engine_, day_at(10, 22), never_typing);
  world_.tick_until(*engine_, day_at(10, 45), always_typing);
  EXPECT_EQ(break_times(world_.listener), (std::vector<std::string>{"10:20:31", "10:44:00"}));
  EXPECT_EQ(plan(), day_plan);
  EXPECT_TRUE(logged(log(), "Starting announced break now :: Micro Pause"));
}

TEST_F(AnnouncedBreakTest, PostponeFromTheNoticeBringsTheBreakBackFiveMinutesLaterAtMostTwice) {
  const std::vector<int> day_plan = plan();
  type_until_the_click();
  ASSERT_TRUE(engine_->announced_break_postponable(kMicroPause, kMinute1021));
  EXPECT_TRUE(engine_->postpone_announced_break(kMicroPause, kMinute1021));
  EXPECT_EQ(engine_->postponed_break_type(), kMicroPause);
  EXPECT_FALSE(engine_->announced_break_open(kMicroPause, kMinute1021));

  // Five minutes from the click, not at 10:21; once more from the window, then no more.
  world_.tick_until(*engine_, day_at(10, 25, 30), always_typing);
  ASSERT_EQ(break_times(world_.listener), std::vector<std::string>{"10:25:30"});
  EXPECT_EQ(engine_->raised_break_postponements(), 1);
  ASSERT_TRUE(engine_->raised_break_postponable()) << "the notice's postpone was the first";
  EXPECT_TRUE(engine_->postpone_break(kMicroPause, engine_->raised_break_postponements()));
  world_.tick_until(*engine_, day_at(10, 30, 30), always_typing);
  ASSERT_EQ(break_times(world_.listener), (std::vector<std::string>{"10:25:30", "10:30:30"}));
  EXPECT_FALSE(engine_->raised_break_postponable());
  EXPECT_EQ(plan(), day_plan);
  const auto lines = log();
  EXPECT_TRUE(logged(lines, "Postponing break :: Micro Pause (5 minutes, 1 of 2)"));
  EXPECT_TRUE(logged(lines, "Postponing break :: Micro Pause (5 minutes, 2 of 2)"));
}

TEST_F(AnnouncedBreakTest, APostponedAnnouncedBreakDoesNotComeBackWhenTheUserRestedMeanwhile) {
  type_until_the_click();
  ASSERT_TRUE(engine_->postpone_announced_break(kMicroPause, kMinute1021));
  world_.tick_until(*engine_, day_at(10, 27), never_typing);
  EXPECT_TRUE(world_.listener.breaks.empty());
  EXPECT_EQ(engine_->stats_last_micropauseendenglish, "Last Micro Pause check was at 10:25");
}

TEST_F(AnnouncedBreakTest, TheNoticeOffersPostponeByTheBreakWindowsRule) {
  struct Case {
    const char* name;
    bool micro_flag = true;
    bool asked_for = false;  // a break the user asked for sits in the announced minute
    bool postponable = false;
  };
  const Case cases[] = {
      {.name = "flag off, planned", .micro_flag = false, .postponable = false},
      {.name = "flag on, asked for", .micro_flag = true, .asked_for = true, .postponable = false},
      // Last: the one that postpones.
      {.name = "flag on, planned", .micro_flag = true, .postponable = true},
  };
  type_until_the_click();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_->break1_postpone = as_flag(c.micro_flag);
    engine_->break2_postpone = kFlagTrue;  // the Micro Pause reads its own flag only
    clsLumoraInspector::set_row(*engine_, kMinute1021, kMicroPause, 0, c.asked_for ? 1 : 0);
    EXPECT_EQ(engine_->announced_break_postponable(kMicroPause, kMinute1021), c.postponable);
    EXPECT_EQ(engine_->postpone_announced_break(kMicroPause, kMinute1021), c.postponable);
    EXPECT_EQ(engine_->postponed_break_type(), c.postponable ? kMicroPause : kNoBreak);
    EXPECT_EQ(engine_->break_table().row(kMinute1021)[kColHandled], c.postponable ? 1 : 0)
        << "a refused postpone leaves the break to come at its minute";
  }
  // Put off from the notice: nothing at 10:21.
  world_.tick_until(*engine_, day_at(10, 21, 1), always_typing);
  EXPECT_TRUE(world_.listener.breaks.empty());
}

TEST_F(AnnouncedBreakTest, ButtonsOfANoticeWhoseBreakWillNotComeDoNothing) {
  struct Case {
    const char* name;
    std::function<void(clsLumora&)> meanwhile = [](clsLumora&) {};
    std::int16_t type = kMicroPause;
    std::int16_t minute = kMinute1021;
  };
  const Case cases[] = {
      {.name = "Analysis mode", .meanwhile = [](clsLumora& e) { e.breaks_enabled(kFlagFalse); }},
      {.name = "quiet hour", .meanwhile = [](clsLumora& e) { e.quiet_for(3600); }},
      {.name = "already dealt with",
       .meanwhile =
           [](clsLumora& e) { clsLumoraInspector::set_row(e, kMinute1021, kMicroPause, 1, 0); }},
      {.name = "another break's notice", .meanwhile = [](clsLumora&) {}, .type = kRestBreak},
      {.name = "a minute without a break",
       .meanwhile = [](clsLumora&) {},
       .minute = kMinute1021 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
    auto engine = world.new_engine();
    apply_default_settings(*engine);
    engine->break1_space_value(22);
    engine->break2_space_value(100);
    engine->settings_change();
    world.tick_until(*engine, day_at(10, 20, 30), always_typing);
    ASSERT_TRUE(engine->announced_break_open(kMicroPause, kMinute1021));
    c.meanwhile(*engine);
    EXPECT_FALSE(engine->announced_break_open(c.type, c.minute));
    EXPECT_FALSE(engine->announced_break_postponable(c.type, c.minute));
    EXPECT_FALSE(engine->start_announced_break(c.type, c.minute));
    EXPECT_FALSE(engine->postpone_announced_break(c.type, c.minute));
    world.tick_until(*engine, day_at(10, 20, 40), always_typing);
    EXPECT_TRUE(world.listener.breaks.empty()) << "nothing started early";
    EXPECT_EQ(engine->postponed_break_type(), kNoBreak);
  }
}

TEST_F(AnnouncedBreakTest, TheUserWhoRestsBeforeTheClickNeedsNoBreak) {
  // The notice was given while the break was needed (a minute and a half of rest at
  // 10:20:00); the two minutes of rest by the click make it unneeded.
  world_.tick_until(*engine_, day_at(10, 18, 30), always_typing);
  world_.tick_until(*engine_, day_at(10, 20), never_typing);
  ASSERT_TRUE(engine_->announced_break_open(kMicroPause, kMinute1021));
  world_.tick_until(*engine_, day_at(10, 20, 40), never_typing);
  EXPECT_FALSE(engine_->announced_break_open(kMicroPause, kMinute1021));
  EXPECT_FALSE(engine_->start_announced_break(kMicroPause, kMinute1021));
  world_.tick_until(*engine_, day_at(10, 22), never_typing);
  EXPECT_TRUE(world_.listener.breaks.empty());
}

}  // namespace
}  // namespace lumora::test

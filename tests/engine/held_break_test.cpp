// Planned breaks that wait while the user must not be interrupted, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"

namespace lumora::test {
namespace {

const char* const kDebugCommandLine = "lumora fsbe55whxkc";

// Quiet (a full-screen window, say) from the start until a time of the simulated clock;
// counts how often it is asked.
class QuietUntil final : public QuietSource {
 public:
  QuietUntil(const FakeClock& clock, LocalTime until)
      : clock_(clock), until_(to_serial_date(until)) {}
  std::string quiet_reason() override {
    ++asked;
    return clock_.now_serial() < until_ - 1e-9 ? "full-screen window" : "";
  }
  int asked = 0;

 private:
  const FakeClock& clock_;
  double until_;
};

std::vector<std::string> break_times(const RecordingListener& listener) {
  std::vector<std::string> times;
  for (const auto& b : listener.breaks)
    times.push_back(b.at.substr(11) + (b.type == kMicroPause ? " M" : " R"));
  return times;
}

bool logged(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Micro Pauses at 10:21, 10:44 and 11:07 (every 22 minutes of work, one minute long); the
// Rest Breaks are kept out of the morning.
void micro_pauses_from_1021(clsLumora& engine) {
  apply_default_settings(engine);
  engine.break1_space_value(22);
  engine.break2_space_value(100);
  engine.settings_change();
}

constexpr LocalTime day_at(int hour, int minute, int second = 0) {
  return {2011, 2, 7, hour, minute, second};
}

// A row names what it changes from a quiet hour until 10:25, the typist busy until 10:40, the
// setting on, and the run until 10:30.
struct HoldCase {
  const char* name;
  LocalTime quiet_until = day_at(10, 25);
  LocalTime last_key = day_at(10, 40);  // the typist types from the start through this second
  bool hold_setting = true;
  LocalTime run_until = day_at(10, 30);
  std::vector<std::string> shown{};  // "hh:mm:ss M|R"
  const char* log_line = "";         // a line the debug log must hold ("" for none)
};

void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HeldMicroPauseTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldMicroPauseTest, WaitsForTheQuietToEnd) {
  const HoldCase& c = GetParam();
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  QuietUntil quiet(world.clock, c.quiet_until);
  world.quiet = &quiet;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  engine->break_hold_quiet(as_flag(c.hold_setting));
  const double last_key = to_serial_date(c.last_key) + 1e-7;

  world.tick_until(*engine, day_at(10, 20, 59), always_typing);
  EXPECT_EQ(quiet.asked, 0) << "the quiet is asked only at a break moment";
  world.tick_until(*engine, c.run_until,
                   [&](const LocalTime& now) { return to_serial_date(now) <= last_key; });

  EXPECT_EQ(break_times(world.listener), c.shown);
  for (const auto& b : world.listener.breaks) EXPECT_EQ(b.manual, kFlagFalse);
  EXPECT_EQ(engine->held_break_type(), kNoBreak);
  const auto log = debug_log_lines(world.app_folder / "lme.lml");
  if (*c.log_line != '\0') {
    EXPECT_TRUE(logged(log, c.log_line)) << c.log_line;
  }
  if (!c.hold_setting) {
    EXPECT_FALSE(logged(log, "Holding break"));
  }
  if (c.shown.empty()) {
    EXPECT_EQ(engine->stats_last_micropauseendenglish, "Last Micro Pause check was at 10:25");
  }
  const double seconds_since_break =
      (to_serial_date(c.run_until) - to_serial_date(day_at(10, 21))) * 86400;
  EXPECT_LE(quiet.asked, seconds_since_break / 5 + 3)
      << "asked now and then while a break waits, not every second";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldMicroPauseTest,
    ::testing::Values(
        HoldCase{.name = "ReleasedWhenTheQuietEnds",
                 .shown = {"10:25:00 M"},
                 .log_line = "Releasing held break :: Micro Pause"},
        HoldCase{.name = "NotShownWhenTheRestDuringTheHoldWasEnough",
                 .last_key = day_at(10, 21, 30),
                 .log_line = "Dropping held break :: Micro Pause (rest taken while it waited)"},
        HoldCase{.name = "DroppedForTheNextMicroPause",
                 .quiet_until = day_at(10, 50),
                 .last_key = day_at(11, 0),
                 .run_until = day_at(10, 55),
                 .shown = {"10:50:00 M"},
                 .log_line = "Dropping held break :: Micro Pause (a later Micro Pause is due)"},
        HoldCase{.name = "NeverHeldWithTheSettingOff",
                 .quiet_until = day_at(11, 0),
                 .last_key = day_at(11, 0),
                 .hold_setting = false,
                 .shown = {"10:21:00 M"},
                 .log_line = "Raising break :: Micro Pause"},
        HoldCase{.name = "ShownAtOnceWhenNotQuiet",
                 .quiet_until = day_at(9, 0),
                 .last_key = day_at(11, 0),
                 .shown = {"10:21:00 M"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HeldBreak, ManualBreaksAreNeverHeld) {
  EngineWorld world{{.start = day_at(10, 0)}};
  QuietUntil quiet(world.clock, day_at(12, 0));
  world.quiet = &quiet;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  world.tick_until(*engine, day_at(10, 5), always_typing);
  engine->schedule_temporary(engine->oFunctions().f_now2mins(), kMicroPause);
  world.tick_until(*engine, day_at(10, 12), always_typing);
  engine->schedule_temporary(engine->oFunctions().f_now2mins(), kRestBreak);
  world.tick_until(*engine, day_at(10, 30), always_typing);

  ASSERT_EQ(world.listener.breaks.size(), 2u);
  EXPECT_EQ(world.listener.breaks[0].manual, kFlagTrue);
  EXPECT_EQ(world.listener.breaks[1].manual, kFlagTrue);
  EXPECT_EQ(break_times(world.listener), (std::vector<std::string>{"10:05:01 M", "10:12:01 R"}));
  EXPECT_EQ(engine->held_break_type(), kMicroPause) << "the planned 10:21 one still waits";
}

TEST(HeldBreak, ARestBreakIsShownAtTheHoldLimitWhileStillQuiet) {
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  QuietUntil quiet(world.clock, day_at(13, 0));
  world.quiet = &quiet;
  auto engine = world.new_engine();
  apply_default_settings(*engine);
  engine->break1_space_value(300);  // no Micro Pause this morning
  engine->break2_type(kFixedRestBreaks);
  engine->break2_schedule("630");
  engine->settings_change();

  world.tick_until(*engine, day_at(10, 59, 59), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(engine->held_break_type(), kRestBreak);
  world.tick_until(*engine, day_at(11, 10), always_typing);

  EXPECT_EQ(break_times(world.listener), (std::vector<std::string>{"11:00:00 R"}));
  EXPECT_EQ(world.listener.breaks[0].duration, 300);
  EXPECT_TRUE(logged(debug_log_lines(world.app_folder / "lme.lml"),
                     "Releasing held break :: Rest Break (waited 30 minutes)"));
}

TEST(HeldBreak, AWaitingRestBreakCoversTheMicroPausesMeanwhile) {
  EngineWorld world{{.start = day_at(10, 0)}};
  QuietUntil quiet(world.clock, day_at(10, 40));
  world.quiet = &quiet;
  auto engine = world.new_engine();
  apply_default_settings(*engine);
  engine->break1_space_value(10);  // Micro Pauses every 11 minutes
  engine->break2_type(kFixedRestBreaks);
  engine->break2_schedule("620");
  engine->settings_change();

  world.tick_until(*engine, day_at(10, 45), always_typing);
  EXPECT_EQ(break_times(world.listener), (std::vector<std::string>{"10:40:00 R"}));
}

TEST(HeldBreak, OwnQuietHourHoldsEvenWithTheSettingOffAndEndsByItself) {
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  engine->break_hold_quiet(kFlagFalse);
  engine->quiet_for(3600);
  EXPECT_EQ(from_serial_date(engine->quiet_until()), day_at(11, 0));

  world.tick_until(*engine, day_at(10, 59, 59), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(world.listener.quiet_ends, 0);
  world.tick_until(*engine, day_at(11, 5), always_typing);

  EXPECT_EQ(world.listener.quiet_ends, 1);
  EXPECT_EQ(engine->quiet_until(), 0);
  EXPECT_EQ(break_times(world.listener), (std::vector<std::string>{"11:00:00 M"}));
  const auto log = debug_log_lines(world.app_folder / "lme.lml");
  EXPECT_TRUE(logged(log, "Holding break :: Micro Pause (Lumora is quiet)"));
  EXPECT_TRUE(logged(log, "Dropping held break :: Micro Pause (a later Micro Pause is due)"));
}

TEST(HeldBreak, EndingTheOwnQuietReleasesTheWaitingBreakAtTheNextTick) {
  EngineWorld world{{.start = day_at(10, 0)}};
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  engine->quiet_for(3600);
  world.tick_until(*engine, day_at(10, 30), always_typing);
  engine->quiet_end();
  world.tick_until(*engine, day_at(10, 31), always_typing);
  EXPECT_EQ(break_times(world.listener), (std::vector<std::string>{"10:30:01 M"}));
  EXPECT_EQ(world.listener.quiet_ends, 0) << "only an end by itself is announced";
}

TEST(HeldBreak, AnalysisModeDropsTheWaitingBreak) {
  EngineWorld world{{.start = day_at(10, 0)}};
  QuietUntil quiet(world.clock, day_at(10, 23));
  world.quiet = &quiet;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  world.tick_until(*engine, day_at(10, 22), always_typing);
  EXPECT_EQ(engine->held_break_type(), kMicroPause);
  engine->breaks_enabled(kFlagFalse);
  world.tick_until(*engine, day_at(10, 22, 10), always_typing);
  engine->breaks_enabled(kFlagTrue);
  world.tick_until(*engine, day_at(10, 30), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(engine->held_break_type(), kNoBreak);
}

}  // namespace
}  // namespace lumora::test

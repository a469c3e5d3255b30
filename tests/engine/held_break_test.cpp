// Planned breaks that wait while the user must not be interrupted, on the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "platform/quiet_programs.h"

namespace lumora::test {
namespace {

// Quiet (a full-screen window, say) from the start until a time of the simulated clock;
// counts how often it is asked.
class QuietUntil final : public QuietSource {
 public:
  // The clock is kept by reference and read afresh at each question, so it must outlive this
  // object; the end time is turned into a serial date once, here.
  QuietUntil(const FakeClock& clock, LocalTime until)
      : clock_(clock), until_(to_serial_date(until)) {}
  std::string quiet_reason() override {
    ++asked;
    // Serial dates count days, so 1e-9 is under a tenth of a millisecond. It absorbs rounding:
    // with an end of 10:25, a question at exactly 10:25:00 already gets the empty answer, which
    // means not quiet, and the expected release time can be given to the second.
    return clock_.now_serial() < until_ - 1e-9 ? "full-screen window" : "";
  }
  int asked = 0;

 private:
  const FakeClock& clock_;
  double until_;
};

std::vector<std::string> break_times_and_types(const RecordingListener& listener) {
  std::vector<std::string> times;
  // The first eleven characters of the time text are the date and its separator, which leaves
  // "hh:mm:ss". A type other than kMicroPause reads as R.
  for (const auto& b : listener.breaks)
    times.push_back(b.at.substr(11) + (b.type == kMicroPause ? " M" : " R"));
  return times;
}

// Micro Pauses at 10:21, 10:44 and 11:07 (every 22 minutes of work, one minute long); the
// Rest Breaks are kept out of the morning.
void micro_pauses_from_1021(clsLumora& engine) {
  // The defaults go in first because the two spacings override them, and settings_change comes
  // last so that the plan is made from the final values. With 100 minutes between Rest Breaks, the
  // first one lies beyond the latest run that uses this helper, which ends at 11:05.
  apply_default_settings(engine);
  engine.break1_space_value(22);
  engine.break2_space_value(100);
  engine.settings_change();
}

// A row names what it changes from a quiet hour until 10:25, the typist busy until 10:40, the
// setting on, and the run until 10:30.
struct HoldCase {
  const char* name;
  LocalTime quiet_until = day_at(10, 25);
  // Typing past the end of the quiet means no rest was taken while the break waited. A row that
  // tests such a rest sets this to a time before quiet_until.
  LocalTime last_key = day_at(10, 40);  // the typist types from the start through this second
  bool hold_setting = true;
  LocalTime run_until = day_at(10, 30);
  // An empty list is an expectation too: no break may be shown in the whole run.
  std::vector<std::string> shown{};  // "hh:mm:ss M|R"
  const char* log_line = "";         // a line the debug log must hold ("" for none)
};

// GoogleTest finds this by its name and prints the row's name in failures instead of the bytes of
// the struct.
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HeldMicroPauseTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HeldMicroPauseTest, WaitsForTheQuietToEnd) {
  const HoldCase& c = GetParam();
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  // The engine is given a pointer to this local, so it is declared before the engine and destroyed
  // after it.
  QuietUntil quiet(world.clock, c.quiet_until);
  world.quiet = &quiet;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  engine->break_hold_quiet(as_flag(c.hold_setting));
  // 1e-7 of a day is about nine milliseconds, enough to keep the second of the last key itself on
  // the typing side when two serial dates differ by rounding.
  const double last_key = to_serial_date(c.last_key) + 1e-7;

  // Stops one second before the Micro Pause of 10:21 falls due, so a question counted up to here
  // would have been asked without a break to hold.
  world.tick_until(*engine, day_at(10, 20, 59), always_typing);
  EXPECT_EQ(quiet.asked, 0) << "the quiet is asked only at a break moment";
  world.tick_until(*engine, c.run_until,
                   [&](const LocalTime& now) { return to_serial_date(now) <= last_key; });

  EXPECT_EQ(break_times_and_types(world.listener), c.shown);
  for (const auto& b : world.listener.breaks) EXPECT_EQ(b.manual, kFlagFalse);
  // However the row ends, whether the break was released, dropped or never held, nothing may be
  // left waiting at the end of the run.
  EXPECT_EQ(engine->held_break_type(), kNoBreak);
  const auto log = debug_log_lines(world.app_folder / "lme.lml");
  if (*c.log_line != '\0') {
    EXPECT_TRUE(logged(log, c.log_line)) << c.log_line;
  }
  if (!c.hold_setting) {
    EXPECT_FALSE(logged(log, "Holding break"));
  }
  // A break dropped because of the rest taken still counts as checked, and the check carries the
  // time the quiet ended, 10:25, not the time the break fell due, 10:21.
  if (c.shown.empty()) {
    EXPECT_EQ(engine->stats_last_micropauseendenglish, "Last Micro Pause check was at 10:25");
  }
  // The bound allows one question in five seconds plus three to spare. A run until 10:30 has 540
  // seconds after 10:21, so at most 111 questions; asking every second would take some 540 and
  // fail.
  const double seconds_since_break =
      (to_serial_date(c.run_until) - to_serial_date(day_at(10, 21))) * 86400;
  EXPECT_LE(quiet.asked, seconds_since_break / 5 + 3)
      << "asked now and then while a break waits, not every second";
}

// In the second row the last key at 10:21:30 leaves three and a half minutes of rest before 10:25,
// so the waiting break is no longer needed. In the third the pause of 10:44 takes the place of the
// one of 10:21, so a single break appears at 10:50 rather than two. The last row's quiet ended at
// 9:00, before the run starts, so nothing is held.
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

// A call on the simulated clock: the microphone in use until 10:23, then a listed program
// until 10:25 (when the user listed "zoom"); records the program lists it was handed.
class CallUntil final : public CallQuietSource {
 public:
  explicit CallUntil(const FakeClock& clock) : clock_(clock) {}
  // The microphone answers first and whatever is listed; the list matters from 10:23 on. The two
  // spans touch, so with "zoom" listed there is no moment between them at which a waiting break
  // could slip out.
  std::string call_reason(const std::vector<std::string>& listed_programs) override {
    ++asked;
    handed.push_back(listed_programs);
    const double now = clock_.now_serial();
    if (now < to_serial_date(day_at(10, 23)) - 1e-9) return std::string(kMicrophoneInUse);
    // This looks for a whole entry equal to "zoom", so the engine must hand over separate names
    // and not the text of the setting.
    const bool zoom_listed =
        std::find(listed_programs.begin(), listed_programs.end(), "zoom") != listed_programs.end();
    if (zoom_listed && now < to_serial_date(day_at(10, 25)) - 1e-9)
      return program_running_reason("zoom");
    return {};
  }
  int asked = 0;
  // Each list is kept, not just the last, so the test can check that every question carried the
  // same names.
  std::vector<std::vector<std::string>> handed;

 private:
  const FakeClock& clock_;
};

// A row names what it changes from both settings on, no full-screen window and "zoom, obs"
// listed; the Micro Pause of 10:21 falls due in a call.
struct CallCase {
  const char* name;
  bool hold_quiet = true;
  bool hold_calls = true;
  bool full_screen_until_1022 = false;
  const char* programs = "zoom, obs";
  std::vector<std::string> shown{};
  // These serve twice: they are compared with the log, and the reasons in their parentheses are
  // compared with what the engine reports while the break waits.
  std::vector<std::string> held_lines{};  // the "Holding break" and "Break still held" lines
};

void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

class HeldForACallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(HeldForACallTest, WaitsForTheCallAndTellsWhy) {
  const CallCase& c = GetParam();
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  // Without the full-screen window the source is still attached, but its end at 9:00 lies before
  // the start at 10:00, so it answers "not quiet" throughout.
  QuietUntil full_screen(world.clock, c.full_screen_until_1022 ? day_at(10, 22) : day_at(9, 0));
  CallUntil call(world.clock);
  world.quiet = &full_screen;
  world.calls = &call;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  engine->break_hold_quiet(as_flag(c.hold_quiet));
  engine->break_hold_calls(as_flag(c.hold_calls));
  engine->break_hold_programs(c.programs);

  world.tick_until(*engine, day_at(10, 20, 59), always_typing);
  EXPECT_EQ(call.asked, 0) << "a call is asked about only at a break moment";
  std::vector<std::string> reasons;  // the waiting break's reason, each time it changed
  // This callback does two jobs. It returns true so that the user types every second and no rest
  // can make the break unnecessary, and it samples the engine's reason, adding one only when it
  // differs from the last. A reason that lasts two minutes is therefore listed once.
  world.tick_until(*engine, day_at(10, 30), [&](const LocalTime&) {
    const std::string reason = engine->held_break_reason();
    if (!reason.empty() && (reasons.empty() || reasons.back() != reason)) reasons.push_back(reason);
    return true;
  });

  EXPECT_EQ(break_times_and_types(world.listener), c.shown);
  std::vector<std::string> held_lines;
  for (const std::string& line : debug_log_lines(world.app_folder / "lme.lml")) {
    // Both kinds of line go into one list in log order, so the comparison below also catches a
    // reason logged twice or in the wrong order.
    if (line.find("Holding break") != std::string::npos ||
        line.find("Break still held") != std::string::npos) {
      held_lines.push_back(line);
    }
  }
  EXPECT_EQ(held_lines, c.held_lines);
  if (!c.hold_calls) {
    EXPECT_EQ(call.asked, 0) << "the setting off asks nothing";
  } else {
    // The expected names come from the same setting text through listed_program_names, so the test
    // follows its splitting rule instead of repeating it.
    const std::vector<std::string> listed = listed_program_names(c.programs);
    for (const auto& handed : call.handed) EXPECT_EQ(handed, listed);
    // Nine minutes pass from 10:21 to 10:30, which at one question in five seconds plus three to
    // spare allows 111.
    EXPECT_LE(call.asked, 9 * 60 / 5 + 3) << "asked now and then while a break waits";
  }
  std::vector<std::string> expected_reasons;
  // Cuts out the text between the parentheses. In "Holding break :: Micro Pause (microphone in
  // use)" the parenthesis opens at index 29 of 48 characters, so 48 - 29 - 2 = 17 characters are
  // taken, the length of "microphone in use". A line must end with its closing parenthesis for
  // this to work.
  for (const std::string& line : c.held_lines)
    expected_reasons.push_back(line.substr(line.find('(') + 1, line.size() - line.find('(') - 2));
  EXPECT_EQ(reasons, expected_reasons);
}

// With only "obs" listed the break comes out at 10:23, when the microphone is free. The fourth row
// has a full-screen window until 10:22, yet its first reason is the microphone because hold_quiet
// is off; the fifth turns that setting on and gets three reasons, changing at 10:22 and 10:23.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldForACallTest,
    ::testing::Values(
        CallCase{.name = "TheMicrophoneThenAListedProgramHoldUntilBothEnd",
                 .shown = {"10:25:00 M"},
                 .held_lines = {"Holding break :: Micro Pause (microphone in use)",
                                "Break still held :: Micro Pause (zoom is running)"}},
        CallCase{.name = "AProgramNotListedHoldsNothing",
                 .programs = "obs",
                 .shown = {"10:23:00 M"},
                 .held_lines = {"Holding break :: Micro Pause (microphone in use)"}},
        CallCase{
            .name = "NeverHeldWithTheCallSettingOff", .hold_calls = false, .shown = {"10:21:00 M"}},
        CallCase{.name = "TheCallHoldsWithTheFullScreenSettingOff",
                 .hold_quiet = false,
                 .full_screen_until_1022 = true,
                 .shown = {"10:25:00 M"},
                 .held_lines = {"Holding break :: Micro Pause (microphone in use)",
                                "Break still held :: Micro Pause (zoom is running)"}},
        CallCase{.name = "TheFullScreenWindowIsNamedFirstThenTheCall",
                 .full_screen_until_1022 = true,
                 .shown = {"10:25:00 M"},
                 .held_lines = {"Holding break :: Micro Pause (full-screen window)",
                                "Break still held :: Micro Pause (microphone in use)",
                                "Break still held :: Micro Pause (zoom is running)"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HeldBreak, ManualBreaksAreNeverHeld) {
  EngineWorld world{{.start = day_at(10, 0)}};
  // Quiet lasts beyond the end of the run, so a break that is shown here can't have waited for its
  // end.
  QuietUntil quiet(world.clock, day_at(12, 0));
  world.quiet = &quiet;
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  world.tick_until(*engine, day_at(10, 5), always_typing);
  // The row is put into the current minute after the tick of 10:05:00 has run, so the next tick
  // raises it at 10:05:01. The Rest Break at 10:12 works the same way.
  engine->schedule_temporary(engine->oFunctions().f_now2mins(), kMicroPause);
  world.tick_until(*engine, day_at(10, 12), always_typing);
  engine->schedule_temporary(engine->oFunctions().f_now2mins(), kRestBreak);
  world.tick_until(*engine, day_at(10, 30), always_typing);

  ASSERT_EQ(world.listener.breaks.size(), 2u);
  EXPECT_EQ(world.listener.breaks[0].manual, kFlagTrue);
  EXPECT_EQ(world.listener.breaks[1].manual, kFlagTrue);
  EXPECT_EQ(break_times_and_types(world.listener),
            (std::vector<std::string>{"10:05:01 M", "10:12:01 R"}));
  // Shows that the quiet really was in force: the planned break is held while the two manual ones
  // passed.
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
  // The schedule is in minutes after midnight, so 630 is 10:30. The quiet lasts until 13:00, which
  // leaves the limit of 30 minutes as the one thing that can release the break at 11:00.
  engine->break2_schedule("630");
  engine->settings_change();

  // One second before the limit the break must still be waiting; the run that follows shows it at
  // 11:00:00 exactly.
  world.tick_until(*engine, day_at(10, 59, 59), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(engine->held_break_type(), kRestBreak);
  world.tick_until(*engine, day_at(11, 10), always_typing);

  EXPECT_EQ(break_times_and_types(world.listener), (std::vector<std::string>{"11:00:00 R"}));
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
  // 620 is 10:20, so the Rest Break waits 20 minutes, long enough for a Micro Pause to fall due
  // meanwhile. Running on to 10:45 shows that none follows the Rest Break at 10:40.
  engine->break2_schedule("620");
  engine->settings_change();

  world.tick_until(*engine, day_at(10, 45), always_typing);
  EXPECT_EQ(break_times_and_types(world.listener), (std::vector<std::string>{"10:40:00 R"}));
}

TEST(HeldBreak, OwnQuietHourHoldsEvenWithTheSettingOffAndEndsByItself) {
  EngineWorld world{{.start = day_at(10, 0), .command_line = kDebugCommandLine}};
  auto engine = world.new_engine();
  micro_pauses_from_1021(*engine);
  // No quiet source is attached and the setting is off, so the hour started by quiet_for is all
  // that can hold a break.
  engine->break_hold_quiet(kFlagFalse);
  engine->quiet_for(3600);
  EXPECT_EQ(from_serial_date(engine->quiet_until()), day_at(11, 0));

  world.tick_until(*engine, day_at(10, 59, 59), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(world.listener.quiet_ends, 0);
  world.tick_until(*engine, day_at(11, 5), always_typing);

  // The end is announced once, and quiet_until goes back to 0, which stands for no quiet time. The
  // break shown at 11:00 is the one of 10:44, which had replaced the one of 10:21; the next is not
  // due before 11:07.
  EXPECT_EQ(world.listener.quiet_ends, 1);
  EXPECT_EQ(engine->quiet_until(), 0);
  EXPECT_EQ(break_times_and_types(world.listener), (std::vector<std::string>{"11:00:00 M"}));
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
  // Called after the tick of 10:30:00, so the break appears with the following tick, at 10:30:01.
  engine->quiet_end();
  world.tick_until(*engine, day_at(10, 31), always_typing);
  EXPECT_EQ(break_times_and_types(world.listener), (std::vector<std::string>{"10:30:01 M"}));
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
  // Breaks are off for ten seconds and on again before the quiet ends at 10:23. If the break were
  // still waiting, it would be shown then; the run stops at 10:30, before the next one at 10:44,
  // so an empty list proves the drop.
  engine->breaks_enabled(kFlagFalse);
  world.tick_until(*engine, day_at(10, 22, 10), always_typing);
  engine->breaks_enabled(kFlagTrue);
  world.tick_until(*engine, day_at(10, 30), always_typing);
  EXPECT_TRUE(world.listener.breaks.empty());
  EXPECT_EQ(engine->held_break_type(), kNoBreak);
}

}  // namespace
}  // namespace lumora::test

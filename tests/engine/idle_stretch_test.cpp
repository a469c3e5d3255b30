// The same day twice: once with a heartbeat every second, once as the program runs it when
// nobody types, its heartbeat asleep until the input or the engine's next duty. Everything
// the engine stores, logs and raises must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

// The program lets the heartbeat sleep after this many beats without input.
constexpr int kQuietBeatsBeforeSleep = 60;
constexpr long long kRunSeconds = 86400 + 30 * 60;  // a day and the next day's first half hour

int minute_of(const LocalTime& t) { return t.hour * 60 + t.minute; }

// A working day with short pauses, a long lunch and the night away from the keyboard.
bool works_at(const LocalTime& t) {
  const int m = minute_of(t);
  const bool working = (m >= 480 && m < 720) || (m >= 810 && m < 1020);
  const bool short_pause = t.minute % 7 == 3 && t.second >= 20;
  const bool long_pause = (m >= 548 && m <= 552) || (m >= 625 && m <= 641);
  return working && !short_pause && !long_pause;
}

// Something the user does (or the world does to the clock) at a moment of the first day.
struct Happening {
  const char* at;  // "hh:mm:ss"
  std::function<void(clsLumora&, FakeClock&)> act;
  bool before_tick = false;  // a clock that was set is seen by the tick of that second
};

struct TwinDayCase {
  const char* name;
  std::function<void(clsLumora&)> settings;
  std::vector<Happening> happenings;
};

// One of the two runs: its world, its engine, and the break window's rest as the engine
// sees it (the user rests for the break's length, then its end is noted).
class DayRun {
 public:
  explicit DayRun(const TwinDayCase& c)
      : world_({.start = {2011, 2, 7, 0, 0, 0}, .command_line = kDebugCommandLine}) {
    engine_ = world_.new_engine();
    engine_->settings_load();
    if (c.settings) c.settings(*engine_);
    world_.listener.on_break = [this](const RaisedBreak& b) {
      rest_until_ = second_ + b.duration;
      resting_for_ = b.type;
    };
  }

  clsLumora& engine() { return *engine_; }
  EngineWorld& world() { return world_; }
  bool resting() const { return second_ <= rest_until_; }
  bool typing() const { return second_ > rest_until_ && works_at(world_.clock.now()); }

  void next_second(long long second) {
    second_ = second;
    world_.clock.advance(1);
  }
  void tick(SkippedSeconds skipped) {
    if (typing()) world_.keys.tap(kVkA);
    const bool used = engine_->oFunctions().f_inputcheck();
    world_.keys.queries.clear();
    engine_->settings_tick(as_flag(used), skipped);
    ++ticks_;
  }
  void end_rest_when_due() {
    if (second_ != rest_until_) return;
    const double now = world_.clock.now_serial();
    (resting_for_ == kMicroPause ? engine_->stats_last_micropauseend
                                 : engine_->stats_last_restbreakend) = now;
  }
  long long ticks() const { return ticks_; }

 private:
  EngineWorld world_;
  std::unique_ptr<clsLumora> engine_;
  long long second_ = 0;
  long long rest_until_ = -1;
  std::int16_t resting_for_ = kNoBreak;
  long long ticks_ = 0;
};

std::vector<std::string> without_minute_saves(std::vector<std::string> lines) {
  std::erase(lines, std::string("usage_registry_save()"));
  return lines;
}

std::string break_text(const RaisedBreak& b) {
  return b.at + " type " + std::to_string(b.type) + " for " + std::to_string(b.duration) + " " +
         b.message + " cancel " + std::to_string(b.cancel) + " manual " + std::to_string(b.manual);
}

std::vector<std::string> breaks_of(const RecordingListener& listener) {
  std::vector<std::string> texts;
  for (const auto& b : listener.breaks) texts.push_back(break_text(b));
  return texts;
}

class IdleStretchTest : public ::testing::TestWithParam<TwinDayCase> {};

TEST_P(IdleStretchTest, ASleepingHeartbeatMakesTheSameDay) {
  const TwinDayCase& c = GetParam();
  DayRun beat(c);
  DayRun sleeper(c);
  std::map<std::string, const Happening*> happenings;
  for (const auto& h : c.happenings) happenings[h.at] = &h;

  int quiet_beats = 0;
  std::optional<long long> asleep_until;  // whole serial second of the next duty
  long long asleep_since = 0;
  long long longest_sleep = 0;
  int sleeps = 0;
  int last_compared_minute = -1;
  for (long long second = 1; second <= kRunSeconds; ++second) {
    beat.next_second(second);
    sleeper.next_second(second);
    const LocalTime t = beat.world().clock.now();
    SCOPED_TRACE(beat.world().clock.text());
    // Each once: a clock set back passes its moment again.
    const auto happening = happenings.find(beat.world().clock.text().substr(11));
    const bool happens = happening != happenings.end();
    const Happening* what = happens ? happening->second : nullptr;
    if (happens) happenings.erase(happening);
    if (happens && what->before_tick) {
      what->act(beat.engine(), beat.world().clock);
      what->act(sleeper.engine(), sleeper.world().clock);
    }

    beat.tick(SkippedSeconds::away);
    const long long now = serial_whole_seconds(sleeper.world().clock.now_serial());
    if (asleep_until && (sleeper.typing() || happens || now >= *asleep_until)) {
      longest_sleep = std::max(longest_sleep, second - asleep_since);
      asleep_until.reset();
      sleeper.tick(SkippedSeconds::idle);
    } else if (!asleep_until) {
      sleeper.tick(SkippedSeconds::away);
    }

    if (happens && !what->before_tick) {
      what->act(beat.engine(), beat.world().clock);
      what->act(sleeper.engine(), sleeper.world().clock);
    }
    beat.end_rest_when_due();
    sleeper.end_rest_when_due();

    if (!asleep_until) {
      if (minute_of(t) != last_compared_minute) {
        last_compared_minute = minute_of(t);
        const std::string slept = registry_statistics(sleeper.world(), "pattern_value");
        const std::string beaten = registry_statistics(beat.world(), "pattern_value");
        ASSERT_EQ(slept, beaten)
            << "first difference at minute "
            << std::mismatch(slept.begin(), slept.end(), beaten.begin()).first - slept.begin();
        ASSERT_EQ(registry_statistics(sleeper.world(), "pattern_date"),
                  registry_statistics(beat.world(), "pattern_date"));
      }
      quiet_beats = sleeper.typing() ? 0 : quiet_beats + 1;
      const std::optional<double> duty = sleeper.engine().next_duty();
      if (quiet_beats >= kQuietBeatsBeforeSleep && !sleeper.resting() && duty) {
        asleep_until = serial_whole_seconds(*duty);
        ASSERT_GT(*asleep_until, now) << "a duty is always in the future";
        asleep_since = second;
        ++sleeps;
      }
    }
  }

  // The program wakes its heartbeat before it ends.
  if (asleep_until) sleeper.tick(SkippedSeconds::idle);

  // Every break and every check the same, at the same second.
  EXPECT_EQ(breaks_of(sleeper.world().listener), breaks_of(beat.world().listener));
  EXPECT_EQ(beat.world().listener.breaks.empty(), !sleeper.engine().breaks_enabled());
  EXPECT_EQ(sleeper.engine().stats_last_micropauseend, beat.engine().stats_last_micropauseend);
  EXPECT_EQ(sleeper.engine().stats_last_micropauseendenglish,
            beat.engine().stats_last_micropauseendenglish);
  EXPECT_EQ(sleeper.engine().stats_last_restbreakend, beat.engine().stats_last_restbreakend);
  EXPECT_EQ(sleeper.engine().stats_last_restbreakendenglish,
            beat.engine().stats_last_restbreakendenglish);
  EXPECT_EQ(sleeper.world().listener.new_days, beat.world().listener.new_days);
  EXPECT_EQ(sleeper.world().listener.quiet_ends, beat.world().listener.quiet_ends);
  EXPECT_EQ(sleeper.engine().usage_get_pattern(), beat.engine().usage_get_pattern());

  // The stored days and the log; only the minute saves are fewer.
  const auto database = [](DayRun& run) { return run.world().app_folder / "lme.lml"; };
  for (const int day : {7, 8}) {
    EXPECT_EQ(stored_day_pattern(database(sleeper), 2011, 2, day),
              stored_day_pattern(database(beat), 2011, 2, day))
        << "day " << day;
  }
  const auto sleeper_log = debug_log_lines(database(sleeper));
  const auto beat_log = debug_log_lines(database(beat));
  const auto sleeper_lines = without_minute_saves(sleeper_log);
  const auto beat_lines = without_minute_saves(beat_log);
  EXPECT_EQ(sleeper_lines.size(), beat_lines.size());
  const auto [differs, beat_differs] = std::mismatch(sleeper_lines.begin(), sleeper_lines.end(),
                                                     beat_lines.begin(), beat_lines.end());
  if (differs != sleeper_lines.end() || beat_differs != beat_lines.end()) {
    ADD_FAILURE() << "the logs part at line " << differs - sleeper_lines.begin() << ": \""
                  << (differs != sleeper_lines.end() ? *differs : "(end)") << "\" against \""
                  << (beat_differs != beat_lines.end() ? *beat_differs : "(end)") << "\"";
  }
  EXPECT_LT(sleeper_log.size(), beat_log.size()) << "the sleeping heartbeat saved less often";

  // It slept most of the night and lunch, never longer than the bounded save allows.
  EXPECT_LT(sleeper.ticks(), beat.ticks() / 2);
  EXPECT_GT(sleeps, 60);
  EXPECT_LE(longest_sleep, 10 * 60);
  EXPECT_GE(longest_sleep, 9 * 60);
}

INSTANTIATE_TEST_SUITE_P(
    Days, IdleStretchTest,
    ::testing::Values(
        TwinDayCase{"RepeatingRestBreaks", nullptr, {}},
        TwinDayCase{"FixedRestBreaks",
                    [](clsLumora& e) {
                      e.break2_type(kFixedRestBreaks);
                      e.break2_schedule("600,630,900,1200");
                      e.settings_change();
                    },
                    {}},
        TwinDayCase{"AnalysisMode", [](clsLumora& e) { e.breaks_enabled(kFlagFalse); }, {}},
        TwinDayCase{
            "QuietTimeABreakNowAndAClockSet",
            nullptr,
            {{"12:05:00", [](clsLumora& e, FakeClock&) { e.quiet_for(20 * 60); }},
             {"12:50:30",
              [](clsLumora& e, FakeClock& clock) {
                e.schedule_temporary(static_cast<std::int16_t>(minute_of(clock.now())), kRestBreak);
              }},
             {"13:10:00", [](clsLumora&, FakeClock& clock) { clock.step(7 * 60); }, true},
             {"02:00:00", [](clsLumora&, FakeClock& clock) { clock.step(-30 * 60); }, true}}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// When the heartbeat must come next while nobody types, asked after a tick at 10:00:30 (or
// another minute of that hour).
struct DutyCase {
  const char* name;
  std::function<void(clsLumora&)> before;  // after the tick
  std::optional<LocalTime> due;            // nothing: every second is needed
  int tick_minute = 0;                     // the tick at 10:mm:30
};

class NextDutyTest : public ::testing::TestWithParam<DutyCase> {};

TEST_P(NextDutyTest, IsTheEarliestThingDue) {
  const DutyCase& c = GetParam();
  EngineWorld world({.start = {2011, 2, 7, 10, c.tick_minute, 29}});
  auto engine = world.new_engine();
  engine->settings_load();
  EXPECT_EQ(engine->next_duty(), std::nullopt) << "no tick yet";
  world.clock.advance(1);
  world.heartbeat(*engine, false);
  clsLumoraInspector::clear_table(*engine);
  if (c.before) c.before(*engine);
  const std::optional<double> duty = engine->next_duty();
  ASSERT_EQ(duty.has_value(), c.due.has_value());
  if (c.due) {
    EXPECT_EQ(from_serial_date(*duty), *c.due);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Duties, NextDutyTest,
    ::testing::Values(
        DutyCase{"TheBoundedSave", nullptr, day_at(10, 9, 59)},
        DutyCase{"ABreakRow",
                 [](clsLumora& e) { clsLumoraInspector::set_row(e, 605, kMicroPause, 0, 0); },
                 day_at(10, 5, 0)},
        DutyCase{"AHandledRowIsNone",
                 [](clsLumora& e) { clsLumoraInspector::set_row(e, 605, kMicroPause, 1, 0); },
                 day_at(10, 9, 59)},
        DutyCase{"ARowOfThisMinuteAtTheNextSecond",
                 [](clsLumora& e) { clsLumoraInspector::set_row(e, 600, kRestBreak, 0, 1); },
                 day_at(10, 0, 31)},
        DutyCase{"NoBreakRowsInAnalysisMode",
                 [](clsLumora& e) {
                   e.breaks_enabled(kFlagFalse);
                   clsLumoraInspector::set_row(e, 605, kMicroPause, 0, 0);
                 },
                 day_at(10, 9, 59)},
        DutyCase{"TheHoursRow", nullptr, day_at(10, 59, 59), 55},
        DutyCase{"TheUploadMinute", [](clsLumora& e) { e.name_internet = "125"; },
                 day_at(10, 5, 1)},
        DutyCase{"TheOddMinuteClient", [](clsLumora& e) { e.name_internet = "73"; },
                 day_at(10, 1, 1)},
        DutyCase{"TheEndOfTheOwnQuietTime", [](clsLumora& e) { e.quiet_for(90); },
                 day_at(10, 2, 0)},
        DutyCase{"APostponedBreaksReturn",
                 [](clsLumora& e) {
                   e.break1_postpone = kFlagTrue;
                   ASSERT_TRUE(e.postpone_break(kMicroPause, 0));
                 },
                 day_at(10, 5, 30)},
        DutyCase{"AStartedBreakNeedsEverySecond",
                 [](clsLumora& e) {
                   clsLumoraInspector::set_row(e, 601, kMicroPause, 0, 0);
                   ASSERT_TRUE(e.start_announced_break(kMicroPause, 601));
                 },
                 std::nullopt}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lumora::test

// The heartbeat's sleep while nobody types, on the real main window offscreen: the fake
// clock, and a key-state source of the test's own whose descriptor is a pipe.

#include "app/idle_beat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "app/frmStatistics.h"
#include "app/heartbeat_timer.h"
#include "app/history_view.h"
#include "app/wall_clock_alarm.h"
#include "app_fixture.h"
#include "configuration/frmConfiguration.h"
#include "usage_tables.h"
#include "util/minute_mark.h"

namespace lumora::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// The alarm on the fake clock: it remembers the second it is armed for, and the test rings
// it once it has let the clock run there.
class FakeClockAlarm final : public ClockAlarm {
 public:
  bool arm(double serial) override {
    armed = serial;
    return true;
  }
  void disarm() override { armed.reset(); }
  void ring() { emit rang(); }
  void set_clock() { emit clock_set(); }

  std::optional<double> armed;
};

class IdleBeatTest : public AppFixture {
 protected:
  // A later run with a notification area, its window hidden: the heartbeat may sleep.
  frmStatistics& start_idle() {
    keys.can_watch = true;
    start({.tray_available = true, .idle_alarm = &alarm});
    form->hide();
    QObject::connect(form.get(), &frmStatistics::heartbeat_done, [this] { ++beats; });
    return *form;
  }
  IdleBeat& idle() { return *form->idle_beat(); }
  void quiet_beats(int count) {
    for (int i = 0; i < count; ++i) beat();
  }
  // Beats until the heartbeat sleeps (a quiet minute, and some beats more while the engine
  // needs every second); fails when it does not within `limit` beats.
  void beat_until_asleep(int limit = 600) {
    for (int i = 0; i < limit && !idle().asleep(); ++i) beat();
    ASSERT_TRUE(idle().asleep()) << clock.text();
  }
  // Lets the clock run to `serial` while the program sleeps.
  void pass_until(double serial) {
    clock.advance(std::lround((serial - clock.now_serial()) * 86400.0));
  }
  // Lets the clock run to the armed second and rings the alarm.
  void ring() {
    ASSERT_TRUE(alarm.armed.has_value());
    pass_until(*alarm.armed);
    alarm.ring();
  }
  char mark_at(int hour, int minute) const {
    return form->oUser().usage_get_pattern().at(static_cast<std::size_t>(hour * 60 + minute));
  }
  bool heartbeat_on() const { return form->timSecond->isEnabled(); }
  void wake_by_key() {
    keys.tap(kVkA);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !idle().asleep(); }, 5000));
  }

  FakeClockAlarm alarm;
  int beats = 0;
};

TEST_F(IdleBeatTest, AQuietMinuteStopsTheHeartbeatAndArmsTheSourceAndTheAlarm) {
  start_idle();
  quiet_beats(IdleBeat::kQuietBeatsBeforeSleep - 1);
  EXPECT_FALSE(idle().asleep());
  EXPECT_TRUE(heartbeat_on());
  EXPECT_FALSE(keys.armed()) << "the descriptors are not watched while the heartbeat runs";
  beat_until_asleep();
  SCOPED_TRACE(clock.text());
  EXPECT_FALSE(heartbeat_on());
  EXPECT_TRUE(keys.armed());
  ASSERT_TRUE(alarm.armed.has_value());
  const std::optional<double> duty = form->oUser().next_duty();
  ASSERT_TRUE(duty.has_value());
  EXPECT_LE(*alarm.armed, *duty + kSecond / 2);
  EXPECT_GT(*alarm.armed, clock.now_serial());
  // A typed second starts the quiet minute again.
}

TEST_F(IdleBeatTest, TypingKeepsTheHeartbeatOn) {
  start_idle();
  for (int i = 0; i < 3 * IdleBeat::kQuietBeatsBeforeSleep; ++i) beat(i % 50 == 0);
  EXPECT_FALSE(idle().asleep());
  EXPECT_TRUE(heartbeat_on());
  EXPECT_EQ(keys.arms, 0);
}

TEST_F(IdleBeatTest, TheHeartbeatStaysOnWhileSomethingNeedsItsSeconds) {
  const struct {
    const char* what;
    std::function<void(frmStatistics&, ScriptedKeySource&)> arrange;
  } cases[] = {
      {"the main window shows", [](frmStatistics& f, ScriptedKeySource&) { f.show_main_window(); }},
      {"the history window shows",
       [](frmStatistics& f, ScriptedKeySource&) { f.hHistory_Click(); }},
      {"the configuration dialog is open",
       [](frmStatistics& f, ScriptedKeySource&) { f.hConfigure_Click(); }},
      {"a break window shows",
       [](frmStatistics& f, ScriptedKeySource&) {
         f.oUser_breakDue(kMicroPause, 600, "Micro Pause", kFlagTrue, kFlagFalse);
       }},
      {"the source cannot watch",
       [](frmStatistics&, ScriptedKeySource& source) { source.can_watch = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start_idle();
    c.arrange(*form, keys);
    quiet_beats(3 * IdleBeat::kQuietBeatsBeforeSleep);
    EXPECT_FALSE(idle().asleep()) << clock.text();
    EXPECT_TRUE(heartbeat_on());
    EXPECT_FALSE(keys.armed());
    frmConfiguration::close_if_open();
    form.reset();
  }
}

// The desktop's quiet as a test sets it.
class DesktopQuiet final : public QuietSource {
 public:
  std::string quiet_reason() override { return reason; }
  std::string reason;
};

TEST_F(IdleBeatTest, ABreakThatWaitsForTheDesktopsQuietKeepsTheHeartbeatOn) {
  DesktopQuiet desktop;
  desktop.reason = "do-not-disturb";
  quiet = &desktop;
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(14 * 60 + 31));
  store_setting("break1_space_value", "100");
  store_setting("break_hold_quiet", "True");
  clock.set({2011, 2, 5, 14, 14, 0});
  start_idle();
  tick_until(14, 31, 1, true);
  ASSERT_EQ(form->oUser().held_break_type(), kRestBreak);
  // The engine asks the desktop again every few seconds: it has no duty to sleep until.
  quiet_beats(3 * IdleBeat::kQuietBeatsBeforeSleep);
  SCOPED_TRACE(clock.text());
  ASSERT_EQ(form->oUser().held_break_type(), kRestBreak);
  EXPECT_FALSE(form->oUser().next_duty().has_value());
  EXPECT_FALSE(idle().asleep());
  EXPECT_TRUE(heartbeat_on());
  form.reset();
  quiet = nullptr;
}

TEST_F(IdleBeatTest, InputEndsTheSleepAndTheNextBeatEntersTheStretchAsIdleAndCountsTheInput) {
  start_idle();
  beat_until_asleep();
  const LocalTime slept = clock.now();
  // Four minutes on, well before any duty, a key is pressed.
  clock.advance(4 * 60);
  ASSERT_LT(clock.now_serial(), *alarm.armed);
  const LocalTime typed = clock.now();
  keys.tap(kVkA);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !idle().asleep(); }, 5000));
  EXPECT_TRUE(heartbeat_on());
  EXPECT_FALSE(keys.armed());
  EXPECT_FALSE(alarm.armed.has_value());
  beat();
  SCOPED_TRACE(clock.text());
  for (int minute = slept.minute + 1; minute < typed.minute; ++minute) {
    EXPECT_EQ(mark_at(slept.hour, minute), letter(MinuteMark::running)) << "minute " << minute;
  }
  EXPECT_EQ(mark_at(typed.hour, typed.minute), letter(MinuteMark::used));
}

TEST_F(IdleBeatTest, OtherTrafficOnTheDescriptorLeavesTheSleepAsItIs) {
  start_idle();
  beat_until_asleep();
  keys.other_traffic();
  QTest::qWait(50);
  EXPECT_TRUE(idle().asleep());
  EXPECT_FALSE(heartbeat_on());
  // The same descriptor still wakes it on input.
  keys.tap(kVkA);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !idle().asleep(); }, 5000));
}

TEST_F(IdleBeatTest, TheDeadlineGivesOneBeatAndTheHeartbeatSleepsAgain) {
  start_idle();
  beat_until_asleep();
  for (int wake = 0; wake < 3; ++wake) {
    const double armed = *alarm.armed;
    const int before = beats;
    ring();
    SCOPED_TRACE(clock.text());
    EXPECT_EQ(beats, before + 1);
    ASSERT_TRUE(idle().asleep());
    EXPECT_FALSE(heartbeat_on());
    EXPECT_GT(*alarm.armed, armed);
  }
  // The stretches between the deadlines read as a running program's idle minutes.
  const std::string pattern = form->oUser().usage_get_pattern();
  EXPECT_EQ(pattern.substr(10 * 60 + 2, 10), std::string(10, letter(MinuteMark::running)));
}

TEST_F(IdleBeatTest, AClockThatIsSetWakesAtOnceForOneBeat) {
  start_idle();
  beat_until_asleep();
  clock.step(3 * 3600);
  const int before = beats;
  alarm.set_clock();
  EXPECT_EQ(beats, before + 1);
  // The duties are worked out again on the new clock.
  if (idle().asleep()) {
    ASSERT_TRUE(alarm.armed.has_value());
    EXPECT_GT(*alarm.armed, clock.now_serial());
  } else {
    EXPECT_TRUE(heartbeat_on());
  }
}

TEST_F(IdleBeatTest, WhatTheUserDoesIsPrecededByOneCatchUpBeat) {
  const struct {
    const char* what;
    std::function<void(frmStatistics&)> act;
  } cases[] = {
      {"the tray menu opens",
       [](frmStatistics& f) { emit f.tray()->popUpMenuRoot->aboutToShow(); }},
      {"the main window is shown", [](frmStatistics& f) { f.show_main_window(); }},
      {"the quiet hour is switched", [](frmStatistics& f) { f.toggle_quiet(); }},
      {"the mode is switched", [](frmStatistics& f) { f.toggle_mode(); }},
      {"a Micro Pause is asked for", [](frmStatistics& f) { f.GUI_MicroPauseNow(); }},
      {"the machine is about to sleep", [](frmStatistics& f) { f.save_before_sleep(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start_idle();
    beat_until_asleep();
    const LocalTime slept = clock.now();
    clock.advance(3 * 60);
    const int before = beats;
    c.act(*form);
    EXPECT_EQ(beats, before + 1) << clock.text();
    EXPECT_FALSE(idle().asleep());
    EXPECT_TRUE(heartbeat_on());
    EXPECT_FALSE(keys.armed());
    EXPECT_EQ(mark_at(slept.hour, slept.minute + 1), letter(MinuteMark::running));
    // A second action in the same second is no new catch-up.
    c.act(*form);
    EXPECT_EQ(beats, before + 1);
    frmConfiguration::close_if_open();
    form.reset();
  }
}

TEST_F(IdleBeatTest, ATooltipAboutToShowFindsTheTrayIconsMinutesCountedDown) {
  start_idle();
  beat_until_asleep();
  const std::string before = form->tray()->ToolTip();
  clock.advance(5 * 60);
  ASSERT_LT(clock.now_serial(), *alarm.armed) << "no duty came meanwhile";
  QWidget anywhere;
  QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(&anywhere, &tip);
  SCOPED_TRACE(clock.text());
  EXPECT_FALSE(idle().asleep());
  EXPECT_EQ(form->tray()->ToolTip(), frmStatistics::tray_tool_tip(form->oUser()));
  EXPECT_NE(form->tray()->ToolTip(), before);
}

TEST_F(IdleBeatTest, TheSaveBeforeTheMachineSleepsHoldsTheIdleMinutesAndTheSuspendIsTimeAway) {
  start_idle();
  beat_until_asleep();
  const LocalTime slept = clock.now();
  clock.advance(3 * 60);
  form->save_before_sleep();
  // The row saved holds the minutes the heartbeat slept through as a running program's.
  const std::vector<PatternRow> rows = stored_days_of(app_folder() / "lme.lml", 2011, 2, 5);
  ASSERT_EQ(rows.size(), 1U);
  const std::size_t first_skipped = static_cast<std::size_t>(slept.hour * 60 + slept.minute + 1);
  EXPECT_EQ(rows[0].pattern.substr(first_skipped, 2), std::string(2, letter(MinuteMark::running)));
  // Until the machine wakes the heartbeat does not sleep, however quiet.
  quiet_beats(2 * IdleBeat::kQuietBeatsBeforeSleep);
  EXPECT_FALSE(idle().asleep());
  const LocalTime suspended = clock.now();
  clock.advance(10 * 60);
  form->machine_woke();
  beat();
  SCOPED_TRACE(clock.text());
  EXPECT_EQ(mark_at(suspended.hour, suspended.minute + 2), letter(MinuteMark::no_data));
}

TEST_F(IdleBeatTest, ASuspendDuringTheSleepThatNobodyAnnouncedIsTimeAway) {
  const struct {
    const char* wake;
    std::function<void()> by;
  } cases[] = {
      {"a key", [this] { wake_by_key(); }},
      {"the deadline, late", [this] { alarm.ring(); }},
      {"the tray menu", [this] { emit form->tray()->popUpMenuRoot->aboutToShow(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wake);
    start_idle();
    beat_until_asleep();
    const LocalTime slept = clock.now();
    // Twenty minutes pass, all but a few seconds of them suspended.
    clock.advance(20 * 60);
    suspended_ms += (20 * 60 - 5) * 1000;
    c.by();
    beat();
    EXPECT_EQ(mark_at(slept.hour, slept.minute + 2), letter(MinuteMark::no_data)) << clock.text();
    form.reset();
  }
}

TEST_F(IdleBeatTest, ADeadlineAndAUserActionInOneSecondGiveOneBeat) {
  start_idle();
  beat_until_asleep();
  const int before = beats;
  ring();
  form->show_main_window();
  alarm.ring();
  EXPECT_EQ(beats, before + 1) << clock.text();
}

TEST(WallClockAlarmTest, RingsAtTheArmedSecondOfTheSystemClock) {
  const SystemClock system_clock;
  WallClockAlarm alarm;
  ASSERT_TRUE(alarm.usable());
  QSignalSpy rang(&alarm, &ClockAlarm::rang);
  const double armed = std::floor(system_clock.now_serial() * 86400.0 + 2.0) / 86400.0;
  ASSERT_TRUE(alarm.arm(armed));
  ASSERT_TRUE(rang.wait(10000));
  EXPECT_GE(system_clock.now_serial(), armed - kSecond / 4);
  // A second in the past rings at once.
  ASSERT_TRUE(alarm.arm(armed - 60 * kSecond));
  EXPECT_TRUE(rang.wait(10000));
}

TEST(WallClockAlarmTest, InTheHourTheClocksGoBackTheFirstReadingToComeIsTaken) {
  // Berlin's clocks went back from 03:00 summer time to 02:00 winter time on 30 October 2011
  // (01:00 UTC). 02:59:59 comes twice: at 00:59:59 UTC and at 01:59:59 UTC.
  const char* const saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const long long first = 1319936399;   // 2011-10-30 00:59:59 UTC
  const long long second = 1319939999;  // 2011-10-30 01:59:59 UTC
  const struct {
    const char* what;
    LocalTime local;
    long long now;
    long long expected;
  } cases[] = {
      {"the first pass, ten minutes before", {2011, 10, 30, 2, 59, 59}, first - 600, first},
      {"the second pass, after the clocks went back", {2011, 10, 30, 2, 59, 59}, first + 1, second},
      {"a summer time", {2011, 7, 1, 12, 0, 0}, 1309514400 - 60, 1309514400},
      {"a winter time", {2011, 12, 1, 12, 0, 0}, 1322737200 - 60, 1322737200},
      {"the first hour of summer time", {2011, 3, 27, 3, 5, 0}, 1301187600 - 600, 1301187900},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WallClockAlarm::next_epoch_second(c.local, c.now), c.expected) << c.what;
  }
  if (saved) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(WallClockAlarmTest, LocalTimesBecomeTheSecondsOfTheEpoch) {
  const SystemClock system_clock;
  const std::time_t now = std::time(nullptr);
  const LocalTime local = system_clock.now();
  EXPECT_NEAR(static_cast<double>(WallClockAlarm::epoch_seconds(local)), static_cast<double>(now),
              2.0);
}

}  // namespace
}  // namespace lumora::test

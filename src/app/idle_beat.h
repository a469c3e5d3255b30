#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clsLumora.h"
#include "platform/clock.h"
#include "platform/key_state.h"

namespace lumora {

class HeartbeatTimer;

// Wakes the program once at a second of its own clock, or at once when the wall clock is
// set meanwhile (the moment it was armed for then means something else).
class ClockAlarm : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Arms the alarm for the second `serial` (a serial date of the program's clock), in place
  // of any earlier one; false when it cannot be armed.
  virtual bool arm(double serial) = 0;
  virtual void disarm() = 0;

 signals:
  // The armed second has come.
  void rang();
  // The wall clock was set while the alarm was armed.
  void clock_set();
};

// Lets the one-second heartbeat sleep while nobody types. After a minute of beats without
// input, while nothing on the screen needs the seconds, it stops the heartbeat and waits for
// the first of: the key-state source's next input, the next moment a beat must come (the
// engine's and the windows' duties), a wall clock that is set, or the user reaching for the
// program. The beat that ends the sleep enters the skipped seconds as idle seconds of a
// running program, so the record reads as if the heartbeat had run throughout.
class IdleBeat final : public QObject {
  Q_OBJECT

 public:
  // Beats in a row without input before the heartbeat may sleep.
  static constexpr int kQuietBeatsBeforeSleep = 60;

  struct Parts {
    HeartbeatTimer* heartbeat = nullptr;
    KeyStateSource* keys = nullptr;
    // The program's clock: the seconds beats are counted in.
    const Clock* clock = nullptr;
    ClockAlarm* alarm = nullptr;
    // One beat, the skipped seconds entered as given: whether it saw input, or nothing when
    // the clock's second had its beat already (a second beat would count it twice).
    std::function<std::optional<bool>(SkippedSeconds)> beat;
    // Whether nothing the user sees or waits for needs a beat every second now.
    std::function<bool()> may_sleep;
    // The next moment (serial date) a beat must come; nothing while every second counts.
    std::function<std::optional<double>()> next_duty;
    // Milliseconds on a clock that stands still while the machine is suspended
    // (CLOCK_MONOTONIC). Against the clock's boot milliseconds it tells a suspend during the
    // sleep that nobody announced, which is time away; null takes every sleep as idle.
    std::function<std::int64_t()> monotonic_ms;
  };
  // More than this much of a sleep spent suspended makes the stretch time away.
  static constexpr std::int64_t kSuspendedToleranceMs = 2000;

  explicit IdleBeat(Parts parts, QObject* parent = nullptr);
  ~IdleBeat() override;
  IdleBeat(const IdleBeat&) = delete;
  IdleBeat& operator=(const IdleBeat&) = delete;

  // What each expiry of the heartbeat runs: one beat, then maybe the sleep.
  void heartbeat();
  // The user is about to read or change the engine: while asleep (or before the beat that
  // ends a sleep) the skipped seconds are entered first, and the heartbeat runs again.
  void catch_up();
  // The machine is about to sleep: the record is brought up to date and the heartbeat stays
  // on until it wakes, so the suspend itself is seen as time away.
  void machine_sleeps();
  void machine_woke();
  // The program shuts down: the record is brought up to date and the heartbeat never
  // sleeps again.
  void stop();

  bool asleep() const { return asleep_; }
  // The moment the sleep ends at the latest, while asleep.
  std::optional<double> deadline() const { return asleep_ ? deadline_ : std::nullopt; }
  int quiet_beats() const { return quiet_beats_; }

 private:
  // One beat; false when the clock's second had its beat already.
  bool run_beat(SkippedSeconds skipped);
  void sleep_if_quiet();
  bool fall_asleep();
  // Stops watching the descriptors and the alarm.
  void stop_watching();
  void input_readable();
  void deadline_came();
  void resume_heartbeat();
  // How the seconds of the sleep now ending are entered: idle, unless the machine was
  // suspended meanwhile.
  SkippedSeconds skipped_in_sleep() const;

  Parts parts_;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
  bool asleep_ = false;
  bool machine_asleep_ = false;
  bool stopped_ = false;
  // How the next heartbeat enters the seconds before it: idle after a sleep that input
  // ended, away otherwise.
  SkippedSeconds next_skipped_ = SkippedSeconds::away;
  int quiet_beats_ = 0;
  std::optional<double> deadline_;
  // The two clocks when the sleep began.
  std::int64_t slept_at_boot_ms_ = 0;
  std::int64_t slept_at_monotonic_ms_ = 0;
};

}  // namespace lumora

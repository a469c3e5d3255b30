#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace lumora {

// The one-second heartbeat: a repeating precise timer of one second whose expiries fall
// just after the wall-clock second boundaries, so every second of the clock is seen once
// while the thread is free. Seconds that pass while the thread is busy are not made up.
// The timer is started again only when a beat finds it off its place in the second (a
// stall, a clock that was set, a timer that fired early), not at every beat.
class HeartbeatTimer final : public QObject {
  Q_OBJECT

 public:
  // Milliseconds since the epoch of the wall clock the beats follow.
  using WallClock = std::function<std::int64_t()>;

  // How long after a second boundary a beat fires, so a timer that fires a little early
  // still lands in the new second.
  static constexpr int kSlackMs = 15;
  // How late in its second a beat may come before the timer is put back in place.
  static constexpr int kLateToleranceMs = 120;
  static constexpr int kIntervalMs = 1000;

  explicit HeartbeatTimer(QObject* parent = nullptr, WallClock wall_clock = {});

  // Switches the beats on or off (the timer's Enabled).
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Delay from `now_ms` to the next beat: just past the next second boundary.
  static int delay_to_next_beat(std::int64_t now_ms);
  // What each expiry runs: a beat unless this wall-clock second already had one, then a
  // new start of the timer if this expiry was off its place in the second.
  void deliver();
  // How often the timer was started (switched on or put back in place), and its interval.
  int starts() const { return starts_; }
  int interval_ms() const { return timer_.interval(); }
  bool running() const { return timer_.isActive(); }

 signals:
  // One beat; at most one per wall-clock second.
  void beat();

 private:
  // Starts the timer so it next fires just past the coming second boundary.
  void align();
  static bool in_place(std::int64_t now_ms);
  void start(int interval_ms);

  WallClock wall_clock_;
  QTimer timer_;
  bool enabled_ = false;
  std::int64_t last_second_ = -1;
  int starts_ = 0;
};

}  // namespace lumora

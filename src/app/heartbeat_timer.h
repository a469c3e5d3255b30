#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace lumora {

// The one-second heartbeat: a single-shot precise timer re-armed after each beat to just
// after the next wall-clock second boundary, so every second of the clock is seen once
// while the thread is free. Seconds that pass while the thread is busy are not made up.
class HeartbeatTimer final : public QObject {
  Q_OBJECT

 public:
  // Milliseconds since the epoch of the wall clock the beats follow.
  using WallClock = std::function<std::int64_t()>;

  // How long after a second boundary a beat fires, so a timer that fires a little early
  // still lands in the new second.
  static constexpr int kSlackMs = 15;

  explicit HeartbeatTimer(QObject* parent = nullptr, WallClock wall_clock = {});

  // Switches the beats on or off (the timer's Enabled).
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // Delay from `now_ms` to the next beat: just past the next second boundary.
  static int delay_to_next_beat(std::int64_t now_ms);
  // What each expiry runs: a beat unless this wall-clock second already had one, then the
  // next arming.
  void deliver();

 signals:
  // One beat; at most one per wall-clock second.
  void beat();

 private:
  void arm();

  WallClock wall_clock_;
  QTimer timer_;
  bool enabled_ = false;
  std::int64_t last_second_ = -1;
};

}  // namespace lumora

#include "app/heartbeat_timer.h"

#include <QDateTime>

namespace lumora {

HeartbeatTimer::HeartbeatTimer(QObject* parent, WallClock wall_clock)
    : QObject(parent), wall_clock_(std::move(wall_clock)) {
  if (!wall_clock_) wall_clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &HeartbeatTimer::deliver);
}

void HeartbeatTimer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    align();
  } else {
    timer_.stop();
  }
}

int HeartbeatTimer::delay_to_next_beat(std::int64_t now_ms) {
  const std::int64_t into_second = ((now_ms % 1000) + 1000) % 1000;
  return static_cast<int>(1000 - into_second + kSlackMs);
}

// The first expiry comes at the boundary; from then on the timer repeats every second.
void HeartbeatTimer::align() { start(delay_to_next_beat(wall_clock_())); }

void HeartbeatTimer::start(int interval_ms) {
  ++starts_;
  timer_.start(interval_ms);
}

bool HeartbeatTimer::in_place(std::int64_t now_ms) {
  const std::int64_t into_second = ((now_ms % 1000) + 1000) % 1000;
  return into_second <= kSlackMs + kLateToleranceMs;
}

void HeartbeatTimer::deliver() {
  const std::int64_t now_ms = wall_clock_();
  const std::int64_t second = now_ms >= 0 ? now_ms / 1000 : (now_ms - 999) / 1000;
  // A timer that fired before the boundary would see the same second twice.
  if (second != last_second_) {
    last_second_ = second;
    emit beat();
  }
  // The beat's handler may have switched the timer off (shutdown).
  if (!enabled_) return;
  if (!in_place(now_ms)) {
    align();
  } else if (timer_.interval() != kIntervalMs) {
    start(kIntervalMs);
  }
}

}  // namespace lumora

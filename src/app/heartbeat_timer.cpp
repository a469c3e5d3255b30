#include "app/heartbeat_timer.h"

#include <QDateTime>

namespace lumora {

HeartbeatTimer::HeartbeatTimer(QObject* parent, WallClock wall_clock)
    : QObject(parent), wall_clock_(std::move(wall_clock)) {
  if (!wall_clock_) wall_clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &HeartbeatTimer::deliver);
}

void HeartbeatTimer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    arm();
  } else {
    timer_.stop();
  }
}

int HeartbeatTimer::delay_to_next_beat(std::int64_t now_ms) {
  const std::int64_t into_second = ((now_ms % 1000) + 1000) % 1000;
  return static_cast<int>(1000 - into_second + kSlackMs);
}

void HeartbeatTimer::arm() { timer_.start(delay_to_next_beat(wall_clock_())); }

void HeartbeatTimer::deliver() {
  const std::int64_t second = wall_clock_() / 1000;
  // A timer that fired before the boundary would see the same second twice.
  if (second != last_second_) {
    last_second_ = second;
    emit beat();
  }
  // The beat's handler may have switched the timer off (shutdown).
  if (enabled_) arm();
}

}  // namespace lumora

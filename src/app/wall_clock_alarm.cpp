#include "app/wall_clock_alarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "app/heartbeat_timer.h"

namespace lumora {

WallClockAlarm::WallClockAlarm(QObject* parent) : ClockAlarm(parent) {
  fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
  if (fd_ < 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  notifier_->setEnabled(false);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &WallClockAlarm::readable);
}

WallClockAlarm::~WallClockAlarm() {
  notifier_.reset();
  if (fd_ >= 0) close(fd_);
}

long long WallClockAlarm::epoch_seconds(const LocalTime& local, int is_dst) {
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  fields.tm_isdst = is_dst;
  return static_cast<long long>(std::mktime(&fields));
}

long long WallClockAlarm::next_epoch_second(const LocalTime& local, long long now) {
  // The hour the clocks go back holds each of its local times twice, and a local time may be
  // read as summer or winter time: the first reading still to come is the one the local
  // clock reaches first (a duty is minutes away, never an hour).
  long long earliest = -1;
  long long any = epoch_seconds(local, -1);
  for (const int is_dst : {-1, 0, 1}) {
    const long long candidate = epoch_seconds(local, is_dst);
    if (candidate > now && (earliest < 0 || candidate < earliest)) earliest = candidate;
  }
  return earliest >= 0 ? earliest : any;
}

bool WallClockAlarm::arm(double serial) {
  if (fd_ < 0) return false;
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(
      next_epoch_second(from_serial_date(serial), static_cast<long long>(std::time(nullptr))));
  when.it_value.tv_nsec = static_cast<long>(HeartbeatTimer::kSlackMs) * 1'000'000L;
  if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0)
    return false;
  notifier_->setEnabled(true);
  return true;
}

void WallClockAlarm::disarm() {
  if (fd_ < 0) return;
  notifier_->setEnabled(false);
  const itimerspec off{};
  timerfd_settime(fd_, 0, &off, nullptr);
}

void WallClockAlarm::readable() {
  std::uint64_t expiries = 0;
  const ssize_t got = read(fd_, &expiries, sizeof expiries);
  if (got < 0 && errno == EAGAIN) return;
  notifier_->setEnabled(false);
  if (got < 0 && errno == ECANCELED) {
    emit clock_set();
  } else {
    emit rang();
  }
}

}  // namespace lumora

#pragma once

#include <QSocketNotifier>
#include <memory>

#include "app/idle_beat.h"

namespace lumora {

// A ClockAlarm on the machine's wall clock: a timerfd on CLOCK_REALTIME armed for the local
// time's second just past its boundary (as the heartbeat's beats are), which the kernel also
// ends at once when the clock is set. A program run on a faked clock (libfaketime) is armed
// in the faked time, which the library carries over to the real one.
class WallClockAlarm final : public ClockAlarm {
  Q_OBJECT

 public:
  explicit WallClockAlarm(QObject* parent = nullptr);
  ~WallClockAlarm() override;
  WallClockAlarm(const WallClockAlarm&) = delete;
  WallClockAlarm& operator=(const WallClockAlarm&) = delete;

  bool arm(double serial) override;
  void disarm() override;
  // Whether the alarm could be made (a timerfd); without it arm() always fails.
  bool usable() const { return fd_ >= 0; }

  // Seconds since the epoch of a local time's second; `is_dst` as mktime takes it (-1: as
  // the machine's zone has it).
  static long long epoch_seconds(const LocalTime& local, int is_dst = -1);
  // The first second after `now` (seconds since the epoch) at which the local clock reads
  // `local`, also in the hour the clocks go back; a past reading when none is to come.
  static long long next_epoch_second(const LocalTime& local, long long now);

 private:
  void readable();

  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lumora

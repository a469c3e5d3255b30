#pragma once

#include <string>

#include "platform/clock.h"

namespace lumora::test {

// "2011-02-05 09:00:00": a time as the tests' failures show it.
std::string text_of(const LocalTime& t);

// A clock that only moves when a test moves it. Time that passes (advance) moves the wall
// clock and the boot clock together; setting the wall clock (set, set_time, step) moves it
// alone, as NTP, daylight saving or the user would.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(LocalTime start = {2011, 2, 5, 9, 0, 0}) : now_(start) {}
  LocalTime now() const override { return now_; }
  std::int64_t boot_milliseconds() const override { return boot_ms_; }

  void set(const LocalTime& t) { now_ = t; }
  void set_time(int hour, int minute, int second) {
    now_.hour = hour;
    now_.minute = minute;
    now_.second = second;
  }
  // Lets whole seconds pass (or, for a negative count, winds both clocks back), across
  // midnight and month ends as a real clock would.
  void advance(long seconds);
  // Sets the wall clock forward (or back) by whole seconds while no time passes.
  void step(long seconds);
  // "2011-02-05 09:00:00", for SCOPED_TRACE in time-driven tests.
  std::string text() const;

 private:
  LocalTime now_;
  std::int64_t boot_ms_ = 0;
};

}  // namespace lumora::test

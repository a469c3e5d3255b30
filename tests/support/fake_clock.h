#pragma once

#include <string>

#include "platform/clock.h"

namespace lumora::test {

// A clock that only moves when a test moves it.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(LocalTime start = {2011, 2, 5, 9, 0, 0}) : now_(start) {}
  LocalTime now() const override { return now_; }

  void set(const LocalTime& t) { now_ = t; }
  void set_time(int hour, int minute, int second) {
    now_.hour = hour;
    now_.minute = minute;
    now_.second = second;
  }
  // Moves the clock forward (or back, for a negative count) by whole seconds, across
  // midnight and month ends as a real clock would.
  void advance(long seconds);
  // "2011-02-05 09:00:00", for SCOPED_TRACE in time-driven tests.
  std::string text() const;

 private:
  LocalTime now_;
};

}  // namespace lumora::test

/*
 * Moves the fake time by converting it to a serial day number and back, and formats it as text.
 */
#include "fake_clock.h"

#include <cstdio>

namespace lumora::test {

void FakeClock::advance(long seconds) {
  step(seconds);
  boot_ms_ += static_cast<std::int64_t>(seconds) * 1000;
}

void FakeClock::step(long seconds) {
  // A serial date counts days, so 43200 seconds add 0.5.
  now_ = from_serial_date(to_serial_date(now_) + static_cast<double>(seconds) / 86400.0);
}

std::string text_of(const LocalTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

std::string FakeClock::text() const { return text_of(now_); }

}  // namespace lumora::test

#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace lumora {

// A reading of the local wall clock, to the second.
struct LocalTime {
  int year = 1899;
  int month = 12;  // 1 = January
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalTime&) const = default;
};

// Days since 30 December 1899, with the time of day as the fraction.
double to_serial_date(const LocalTime& t);
// The inverse of to_serial_date, rounded to the nearest second.
LocalTime from_serial_date(double serial);
// The calendar day of a serial date, as a whole number of days since 30 December 1899.
long serial_day(double serial);

// Where the engine and the windows read the time. Tests move a fake clock instead.
class Clock {
 public:
  virtual ~Clock() = default;
  // One reading of the local date and time.
  virtual LocalTime now() const = 0;
  // The same reading as a serial date.
  double now_serial() const { return to_serial_date(now()); }
  // Milliseconds on a clock that runs on while the machine is suspended and is never set:
  // how much time really passed between two readings, whatever the wall clock did.
  virtual std::int64_t boot_milliseconds() const = 0;
};

// The machine's local time zone, read through localtime_r; CLOCK_BOOTTIME for the time
// that passed (CLOCK_MONOTONIC stands still during suspend).
class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
  std::int64_t boot_milliseconds() const override;
};

// A clock whose reading can be held for the length of one heartbeat: every part of the beat
// then sees the same second, and the local time is worked out once a beat rather than at
// every reading. Outside a hold it reads its source.
class HeldClock final : public Clock {
 public:
  explicit HeldClock(const Clock& source) : source_(source) {}
  LocalTime now() const override { return held_ ? *held_ : source_.now(); }
  std::int64_t boot_milliseconds() const override { return source_.boot_milliseconds(); }

  // Takes one reading and answers it until the hold ends. Holds do not nest.
  class Hold {
   public:
    explicit Hold(const HeldClock& clock) : clock_(clock) { clock_.held_ = clock_.source_.now(); }
    ~Hold() { clock_.held_.reset(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    const HeldClock& clock_;
  };

 private:
  const Clock& source_;
  mutable std::optional<LocalTime> held_;
};

}  // namespace lumora

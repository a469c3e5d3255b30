/*
 * Converts between local date readings and serial dates, and reads the system's clocks. Both
 * directions go through whole days counted from 1970, shifted by kSerialEpoch, with the time of
 * day handled apart as seconds. SystemClock::now keeps its last conversion per thread, so threads
 * share no state here and need no lock.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace lumora {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant.
long days_from_civil(long y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day comes last and cannot shift the months before it.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 30 December gives (153 * 9 + 2) / 5 + 30 - 1 = 304.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}

void civil_from_days(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long yy = static_cast<long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// 30 December 1899 counted from 1 January 1970.
const long kSerialEpoch = days_from_civil(1899, 12, 30);

}  // namespace

double to_serial_date(const LocalTime& t) {
  const long days =
      days_from_civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
      kSerialEpoch;
  const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second;
  return static_cast<double>(days) + seconds / 86400.0;
}

// The half second matches the rounding of from_serial_date: 1.999999 is day 2 in both, not the
// last moment of day 1.
long serial_day(double serial) { return static_cast<long>(std::floor(serial + 0.5 / 86400.0)); }

LocalTime from_serial_date(double serial) {
  long total_seconds = std::lround(serial * 86400.0);
  long days = total_seconds / 86400;
  long rest = total_seconds % 86400;
  // Division truncates toward zero, so serials before the epoch need a borrowed day: -0.25 gives
  // -21600 seconds, which becomes day -1 at 18:00.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  LocalTime t;
  civil_from_days(days + kSerialEpoch, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest % 3600 / 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

LocalTime SystemClock::now() const {
  // A heartbeat reads the clock a dozen times within its second; the conversion to local
  // time is made once a second.
  thread_local std::time_t converted_second = -1;
  thread_local LocalTime converted;
  const std::time_t now = std::time(nullptr);
  // Compared for inequality, so a clock set back is converted anew too.
  if (now != converted_second) {
    std::tm tm{};
    localtime_r(&now, &tm);
    converted =
        LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    converted_second = now;
  }
  return converted;
}

std::int64_t SystemClock::boot_milliseconds() const {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  // Widened before multiplying; the nanoseconds are cut, not rounded, to whole milliseconds.
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace lumora

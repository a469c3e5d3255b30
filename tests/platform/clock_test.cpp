/*
 * Checks the conversion between calendar times and serial day numbers, then two clocks: a fake one
 * moved by hand and the real one, held against the operating system. Wall time and boot
 * milliseconds are separate quantities here, and setting the first must leave the second alone.
 * The real clock cannot be told what time it is, so its readings are taken between two system
 * readings that bound them.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "fake_clock.h"

namespace lumora {
namespace {

TEST(SerialDate, CountsDaysFromThe30thOfDecember1899) {
  EXPECT_DOUBLE_EQ(to_serial_date({1899, 12, 30, 0, 0, 0}), 0.0);
  // 31 December is day 1, so 1 January is day 2.
  EXPECT_DOUBLE_EQ(to_serial_date({1900, 1, 1, 0, 0, 0}), 2.0);
  EXPECT_DOUBLE_EQ(to_serial_date({2011, 2, 5, 0, 0, 0}), 40579.0);
  EXPECT_DOUBLE_EQ(to_serial_date({2011, 2, 5, 12, 0, 0}), 40579.5);
}

TEST(SerialDate, ReadsBackToTheSecond) {
  for (LocalTime t : {LocalTime{2011, 2, 5, 9, 7, 30}, LocalTime{2012, 2, 29, 23, 59, 59},
                      LocalTime{2026, 12, 31, 0, 0, 1}}) {
    // A second is 1/86400 of a day, which a double cannot hold exactly, so a conversion back that
    // merely truncated could land one second early.
    EXPECT_EQ(from_serial_date(to_serial_date(t)), t);
    EXPECT_EQ(serial_day(to_serial_date(t)),
              static_cast<long>(to_serial_date({t.year, t.month, t.day})));
  }
}

TEST(FakeClock, AdvancesAcrossMidnightAndYearEnd) {
  test::FakeClock clock({2011, 12, 31, 23, 59, 59});
  clock.advance(1);
  EXPECT_EQ(clock.now(), (LocalTime{2012, 1, 1, 0, 0, 0}));
  EXPECT_EQ(clock.text(), "2012-01-01 00:00:00");
  clock.advance(-2);
  EXPECT_EQ(clock.now(), (LocalTime{2011, 12, 31, 23, 59, 58}));
}

std::int64_t milliseconds_of(clockid_t id) {
  timespec t{};
  clock_gettime(id, &t);
  // Widening before the multiplication keeps it in 64 bits. Dropping the part below a millisecond
  // preserves order, so readings taken one after another still compare with <=.
  return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

TEST(SystemClock, MeasuresPassingTimeOnTheClockThatCountsSuspend) {
  const SystemClock clock;
  const std::int64_t before = milliseconds_of(CLOCK_BOOTTIME);
  const std::int64_t reading = clock.boot_milliseconds();
  const std::int64_t after = milliseconds_of(CLOCK_BOOTTIME);
  EXPECT_LE(before, reading);
  EXPECT_LE(reading, after);
  // CLOCK_MONOTONIC stops while the machine sleeps, so it can only lag behind.
  EXPECT_GE(clock.boot_milliseconds(), milliseconds_of(CLOCK_MONOTONIC));
}

TEST(FakeClock, PassingTimeMovesBothClocksSettingTheWallClockOnlyThatOne) {
  test::FakeClock clock({2011, 2, 5, 9, 0, 0});
  const std::int64_t boot = clock.boot_milliseconds();
  clock.advance(90);
  EXPECT_EQ(clock.now(), (LocalTime{2011, 2, 5, 9, 1, 30}));
  EXPECT_EQ(clock.boot_milliseconds(), boot + 90000);
  // None of these three calls may touch the boot count, which stays at the 90 * 1000 ms that
  // advance(90) added.
  clock.step(-3600);
  clock.set_time(8, 5, 0);
  clock.set({2011, 2, 6, 8, 5, 0});
  EXPECT_EQ(clock.now(), (LocalTime{2011, 2, 6, 8, 5, 0}));
  EXPECT_EQ(clock.boot_milliseconds(), boot + 90000);
}

// The local time is converted once a second: every read within a second gives that second,
// and the next second is read as soon as it comes.
TEST(SystemClock, EveryReadGivesTheLocalTimeOfItsOwnSecond) {
  const SystemClock clock;
  const auto local = [](std::time_t at) {
    std::tm tm{};
    localtime_r(&at, &tm);
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
  };
  int seconds_seen = 0;
  // No current time equals -1, so the first usable reading counts as a new second.
  std::time_t last = -1;
  while (seconds_seen < 2) {
    const std::time_t before = std::time(nullptr);
    const LocalTime read = clock.now();
    const std::time_t after = std::time(nullptr);
    if (before != after) continue;  // a boundary fell between: no answer to compare with
    EXPECT_EQ(read, local(before));
    if (before != last) ++seconds_seen;
    last = before;
    // Short sleeps give many reads within one second, so repeated reads are checked as well as the
    // first after a change.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace
}  // namespace lumora

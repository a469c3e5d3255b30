#include <gtest/gtest.h>

#include "fake_clock.h"
#include "platform/clock.h"

namespace lumora {
namespace {

TEST(SerialDate, CountsDaysFromThe30thOfDecember1899) {
  EXPECT_DOUBLE_EQ(to_serial_date({1899, 12, 30, 0, 0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(to_serial_date({1900, 1, 1, 0, 0, 0}), 2.0);
  EXPECT_DOUBLE_EQ(to_serial_date({2011, 2, 5, 0, 0, 0}), 40579.0);
  EXPECT_DOUBLE_EQ(to_serial_date({2011, 2, 5, 12, 0, 0}), 40579.5);
}

TEST(SerialDate, ReadsBackToTheSecond) {
  for (LocalTime t : {LocalTime{2011, 2, 5, 9, 7, 30}, LocalTime{2012, 2, 29, 23, 59, 59},
                      LocalTime{2026, 12, 31, 0, 0, 1}}) {
    EXPECT_EQ(from_serial_date(to_serial_date(t)), t);
    EXPECT_EQ(serial_day(to_serial_date(t)), static_cast<long>(to_serial_date({t.year, t.month, t.day})));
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

}  // namespace
}  // namespace lumora

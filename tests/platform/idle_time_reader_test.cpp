#include "platform/idle_time_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using Unit = IdleTimeReader::Unit;

struct Reading {
  std::chrono::milliseconds at;  // since the first reading
  std::uint64_t idle;
  bool input;  // expected: input since the previous reading
};

struct Case {
  const char* name;
  Unit unit;
  std::uint64_t first;
  std::vector<Reading> readings;
  Unit learnt;
};

TEST(IdleTimeReader, InputIsAnIdleTimeShorterThanTheTimeSinceThePreviousReading) {
  const Case cases[] = {
      {"milliseconds: quiet, a key, quiet, typing",
       Unit::kMilliseconds,
       5000,
       {{1000ms, 6000, false},
        {2000ms, 300, true},
        {3000ms, 1300, false},
        {4000ms, 20, true},
        {5000ms, 40, true}},
       Unit::kMilliseconds},
      // A key just before a reading counts once, at that reading, not again at the next,
      // though the desktop rounds its idle time down to whole milliseconds.
      {"milliseconds: a key just before a reading",
       Unit::kMilliseconds,
       0,
       {{1000ms, 1, true},
        {2000ms, 1001, false},
        {2300ms, 0, true},
        {2600ms, 299, false},
        {2900ms, 296, true}},
       Unit::kMilliseconds},
      {"whole seconds",
       Unit::kSeconds,
       7,
       {{1000ms, 8, false}, {2000ms, 0, true}, {3000ms, 1, false}, {4000ms, 0, true}},
       Unit::kSeconds},
      // The screen saver's unit is learnt from an idle time that grows by one a second...
      {"learnt: seconds",
       Unit::kLearnt,
       3,
       {{1000ms, 4, false},
        {2000ms, 5, false},
        {3000ms, 0, true},
        {4000ms, 1, false},
        {5000ms, 0, true}},
       Unit::kSeconds},
      // ... or by a thousand; until then only a reset of the idle time counts.
      {"learnt: milliseconds",
       Unit::kLearnt,
       200,
       {{1000ms, 100, true}, {2000ms, 1100, false}, {3000ms, 500, true}, {4000ms, 1500, false}},
       Unit::kMilliseconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::time_point(100s);
    IdleTimeReader reader(c.unit, c.first, {start, start});
    for (const Reading& r : c.readings) {
      EXPECT_EQ(reader.input_since_previous(r.idle, {start + r.at, start + r.at}), r.input)
          << "at " << r.at.count() << " ms, idle " << r.idle;
    }
    EXPECT_EQ(reader.unit(), c.learnt);
  }
}

}  // namespace
}  // namespace lumora

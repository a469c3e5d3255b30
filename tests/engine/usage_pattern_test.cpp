// The per-second keyboard history, the day's usage pattern and their measures.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "engine_harness.h"
#include "engine_internals.h"
#include "util/numeric.h"

namespace lumora::test {
namespace {

using Inspector = clsLumoraInspector;

// The history exactly as a flat list of 7200 flags, index 1 the newest, with the rest
// measures walked second by second.
class LiteralHistory {
 public:
  void record(bool used) {
    // Moves from the oldest index down, so each value is copied before it is overwritten. The
    // value at index 7200 drops out, and index 0 is unused.
    for (int i = kHistorySeconds; i >= 2; --i) values_[i] = values_[i - 1];
    values_[1] = used ? -1 : 0;
  }
  double continuous(double period, int type) const {
    // The cap is 7199, not 7200, because type 1 also reads the value after the last one counted,
    // and 7200 is the highest index.
    if (period >= kHistorySeconds) period = kHistorySeconds - 1;
    // Halves go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
    const long n = static_cast<long>(round_half_even(period));
    if (type == 2) {
      long count = 0;
      for (long i = 1; i <= n && values_[i] == 0; ++i) ++count;
      return count;
    }
    if (type == 1) {
      long run = 0, best = 0;
      for (long i = 1; i <= n; ++i) {
        // Counts neighbouring idle pairs, not seconds: a single idle second between active ones
        // gives 0, and four idle seconds at indexes 1 to 4 give 3.
        if (values_[i] == 0 && values_[i + 1] == 0) {
          if (++run > best) best = run;
        } else {
          run = 0;
        }
      }
      return best;
    }
    return 0;
  }
  long active(long n) const {
    long count = 0;
    for (long i = 1; i <= n; ++i) count += values_[i] != 0;
    return count;
  }

 private:
  std::vector<int> values_ = std::vector<int>(kHistorySeconds + 1, 0);
};

class UsagePatternTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = world_.new_engine(); }

  // Records the flags, oldest first.
  void record(std::initializer_list<int> seconds) {
    for (const int used : seconds) Inspector::record(*engine_, static_cast<std::int16_t>(used));
  }

  // Declared before engine_, so the engine is destroyed first, while the world it came from still
  // exists.
  EngineWorld world_{{.start = {2011, 2, 7, 9, 0, 0}}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(UsagePatternTest, TheMeasuresFollowTheHistoryAsASecondBySecondWalkWould) {
  LiteralHistory literal;
  std::mt19937 random(20110207);
  // Bursts of typing and rests of every length, for longer than the history holds.
  std::uniform_int_distribution<int> burst(0, 40), rest(0, 400), kind(0, 9);
  long recorded = 0;
  // Covers negative and zero periods, halves that test the rounding, and values on both sides of
  // the 7199 cap.
  const std::vector<double> periods = {-3,  0,    0.5,  1,    1.5,  2.5,  59,
                                       120, 1200, 3599, 7198, 7199, 7200, 10000};
  // Three times the history's length, so old flags are pushed out again and again and not just
  // appended.
  while (recorded < 3 * kHistorySeconds) {
    const bool used = kind(random) < 5;
    const int length = used ? burst(random) : rest(random);
    for (int s = 0; s < length; ++s, ++recorded) {
      literal.record(used);
      Inspector::record(*engine_, as_flag(used));
    }
    for (const double period : periods) {
      for (std::int16_t type : {1, 2, 3}) {
        // The call can write its capped limit back into the argument, so it gets a copy and period
        // stays intact for the next type.
        double p = period;
        ASSERT_EQ(engine_->usage_get_continuous(p, type), literal.continuous(period, type))
            << "after " << recorded << " seconds, period " << period << ", type " << type;
      }
    }
    for (const double n : {1.0, 100.0, 7200.0}) {
      double p = n;
      ASSERT_EQ(engine_->usage_get_instant(p, 2), literal.active(static_cast<long>(n)));
    }
  }
}

TEST_F(UsagePatternTest, RestExamples) {
  record({-1, 0, 0, 0});  // index 1 first: 0, 0, 0, -1
  double period = 100;
  EXPECT_EQ(engine_->usage_get_continuous(period, 2), 3);
  // Pairs 1-2 and 2-3 give a run of 2, then index 4 breaks it. From 5 to 100 there are 96 idle
  // pairs, the last reading index 101.
  EXPECT_EQ(engine_->usage_get_continuous(period, 1), 96)
      << "the pairs 1-2 and 2-3, and the idle start of the history beyond index 4";
  period = 10000;
  engine_->usage_get_continuous(period, 2);
  EXPECT_EQ(period, 7199) << "the limit reaches the caller";
  EXPECT_EQ(engine_->usage_get_continuous(period, 7), 0);
}

TEST_F(UsagePatternTest, ActivityShare) {
  record({-1, 0, -1, 0});
  double seconds = 4;
  EXPECT_FLOAT_EQ(engine_->usage_get_instant(seconds, 1), 50);
  seconds = 3;
  // The newest three are idle, used, idle: one in three. The comparison allows just a few units in
  // the last place, so 33.3333 would fail and the share must be rounded to two decimals.
  EXPECT_FLOAT_EQ(engine_->usage_get_instant(seconds, 1), 33.33f);
  EXPECT_FLOAT_EQ(engine_->usage_get_instant(seconds, 2), 1);
  // Zero seconds gives a share of 0 and no division by zero.
  seconds = 0;
  EXPECT_FLOAT_EQ(engine_->usage_get_instant(seconds, 1), 0);
  seconds = 7201;
  // One second beyond the history is an error here, whereas usage_get_continuous lowers its period
  // to the limit.
  EXPECT_THROW(engine_->usage_get_instant(seconds, 2), std::out_of_range);
}

TEST_F(UsagePatternTest, AMinuteOnlyMovesForward) {
  // 09:00: idle seconds only; 09:01: one active second among idle ones; 09:02: "A" stays.
  const auto second = [&](int minute, int s, bool used) {
    // The clock is set first because the minute to be marked is taken from it.
    world_.clock.set_time(9, minute, s);
    Inspector::record(*engine_, as_flag(used));
  };
  for (int s = 0; s < 60; ++s) second(0, s, false);
  for (int s = 0; s < 60; ++s) second(1, s, s == 30);
  for (int s = 0; s < 60; ++s) second(2, s, s == 0);
  const std::string pattern = engine_->usage_get_pattern();
  ASSERT_EQ(pattern.size(), 1440u);
  // Index 539 is 08:59, before any record. Minute 541 stays A through the 29 idle seconds after
  // its active one.
  EXPECT_EQ(pattern.substr(539, 5), "XLAAX");
  EXPECT_EQ(pattern.find_first_not_of('X', 543), std::string::npos);
}

TEST_F(UsagePatternTest, DailyTotals) {
  for (int m = 600; m <= 659; ++m) Inspector::set_pattern(*engine_, m, 'A');
  Inspector::set_pattern(*engine_, 700, 'A');
  for (int m = 800; m <= 809; ++m) Inspector::set_pattern(*engine_, m, 'L');
  // The types in turn: used minutes (60 + 1), first used, last used, longest used run, longest
  // running stretch; an unknown type gives 0.
  EXPECT_EQ(engine_->usage_get_daily(1), 61);
  EXPECT_EQ(engine_->usage_get_daily(2), 600);
  EXPECT_EQ(engine_->usage_get_daily(3), 700);
  EXPECT_EQ(engine_->usage_get_daily(4), 60);
  EXPECT_EQ(engine_->usage_get_daily(5), 10);
  EXPECT_EQ(engine_->usage_get_daily(6), 0);

  // One engine serves all the cases in this test, so the minutes of the previous case must be
  // wiped before new ones are set.
  auto fresh = [&] {
    for (int m = 0; m < kMinutesPerDay; ++m) Inspector::set_pattern(*engine_, m, '\0');
  };
  fresh();
  // This run ends with the day at minute 1439, so no later minute closes it and it must still be
  // counted.
  for (int m = 1400; m <= 1439; ++m) Inspector::set_pattern(*engine_, m, 'A');
  EXPECT_EQ(engine_->usage_get_daily(4), 40) << "a run still going at 23:59";
  fresh();
  Inspector::set_pattern(*engine_, 10, 'A');
  EXPECT_EQ(engine_->usage_get_daily(4), 0) << "one isolated minute";
  Inspector::set_pattern(*engine_, 11, 'A');
  // Two adjoining minutes are the shortest run that counts, and both are included.
  EXPECT_EQ(engine_->usage_get_daily(4), 2);
  fresh();
  EXPECT_EQ(engine_->usage_get_daily(2), 0);
  EXPECT_EQ(engine_->usage_get_daily(3), 0);
}

}  // namespace
}  // namespace lumora::test

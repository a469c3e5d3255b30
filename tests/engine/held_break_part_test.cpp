// The held break on its own: the own quiet time and the waiting break's time rules, on
// serial dates and without an engine.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/held_break.h"

namespace lumora {
namespace {

// Times here are serial dates, where 1.0 is a day. Sums of such fractions are rounded, so the
// limits below must hold to the second in spite of small errors.
constexpr double kSecond = 1.0 / 86400;
// 10:00:00 on a day; a whole second the double keeps inexactly.
constexpr double kTen = 46000.0 + 10 * 3600 * kSecond;

// The start counts as quiet and the end does not: with 60 seconds, second 59 is quiet and second
// 60 is over. Reaching the end does not clear the quiet time; end_quiet does, and sets the end
// back to 0, which stands for none.
TEST(HeldBreakPart, OwnQuietRunsUntilItsEndAndNotAtIt) {
  HeldBreak held;
  EXPECT_FALSE(held.quiet());
  EXPECT_FALSE(held.quiet_over(kTen)) << "no quiet time is never over";
  held.quiet_for(kTen, 60);
  EXPECT_TRUE(held.quiet());
  EXPECT_TRUE(held.quiet_at(kTen + 59 * kSecond));
  EXPECT_FALSE(held.quiet_at(kTen + 60 * kSecond));
  EXPECT_FALSE(held.quiet_over(kTen + 59 * kSecond));
  EXPECT_TRUE(held.quiet_over(kTen + 60 * kSecond));
  EXPECT_TRUE(held.end_quiet());
  EXPECT_FALSE(held.end_quiet()) << "ending twice ends nothing the second time";
  EXPECT_EQ(held.quiet_until(), 0);
}

TEST(HeldBreakPart, NoBreakWaitsUntilOneIsHeldAndReleasedOnce) {
  HeldBreak held;
  EXPECT_EQ(held.type(), kNoBreak);
  EXPECT_EQ(held.reason(), "");
  EXPECT_FALSE(held.note_reason("camera in use")) << "nothing waits to note it for";
  held.hold(kMicroPause, kTen, 1, "microphone in use");
  EXPECT_EQ(held.type(), kMicroPause);
  EXPECT_FALSE(held.note_reason("microphone in use")) << "the same reason is no change";
  // A new reason replaces the text but does not restart the wait: the released break still carries
  // the time and the postponed count given to hold.
  EXPECT_TRUE(held.note_reason("camera in use"));
  EXPECT_EQ(held.reason(), "camera in use");
  const auto released = held.release();
  ASSERT_TRUE(released.has_value());
  EXPECT_EQ(released->type, kMicroPause);
  EXPECT_EQ(released->postponed, 1);
  EXPECT_EQ(released->since, kTen);
  EXPECT_FALSE(held.waiting());
  EXPECT_FALSE(held.release().has_value());
}

struct LimitCase {
  std::int16_t type;
  long waited;  // seconds
  bool at_limit;
};

// Lets the test framework print a failing case in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
  return out << "type " << c.type << " waited " << c.waited << " s";
}

class HeldBreakLimit : public ::testing::TestWithParam<LimitCase> {};

// The limit includes its last second: 1799 is below it and 30 * 60 = 1800 reaches it. A Micro
// Pause does not reach it even after two hours.
TEST_P(HeldBreakLimit, OnlyARestBreakReachesTheLimitAfterThirtyMinutes) {
  const LimitCase& c = GetParam();
  HeldBreak held;
  held.hold(c.type, kTen, 0, "full-screen window");
  EXPECT_EQ(held.at_hold_limit(kTen + static_cast<double>(c.waited) * kSecond), c.at_limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldBreakLimit,
                         ::testing::Values(LimitCase{kRestBreak, 1799, false},
                                           LimitCase{kRestBreak, 1800, true},
                                           LimitCase{kRestBreak, 7200, true},
                                           LimitCase{kMicroPause, 1800, false},
                                           LimitCase{kMicroPause, 7200, false}));

TEST(HeldBreakPart, QuietIsAskedAgainEveryFiveSecondsAndAtOnceAfterTheOwnQuietEnds) {
  HeldBreak held;
  held.quiet_for(kTen, 600);
  held.hold(kRestBreak, kTen, 0, "Lumora is quiet");
  std::string asked;
  // Each character stands for one second. A true answer uses up the recheck and starts the next
  // five seconds, so the y marks fall on seconds 5 and 10.
  for (int s = 1; s <= 11; ++s) asked += held.take_recheck(kTen + s * kSecond) ? 'y' : '.';
  EXPECT_EQ(asked, "....y....y.");
  held.end_quiet();
  // Second 11 gave no recheck in the loop; ending the quiet makes one due at once, and taking it
  // leaves second 12 without one.
  EXPECT_TRUE(held.take_recheck(kTen + 11 * kSecond)) << "the end of the quiet is looked at";
  EXPECT_FALSE(held.take_recheck(kTen + 12 * kSecond));
}

}  // namespace
}  // namespace lumora

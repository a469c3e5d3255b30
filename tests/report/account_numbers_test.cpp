/*
 * Checks the form and spread of random account numbers and the hourly sign-up limit kept for each
 * address.
 */
#include "report/account_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lumora::report {
namespace {

TEST(AccountNumbers, AreFifteenDigitsAndDoNotRepeat) {
  std::set<std::int64_t> seen;
  std::set<char> first_digits;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t n = random_account_number();
    const std::string text = std::to_string(n);
    ASSERT_EQ(text.size(), 15u) << text;
    first_digits.insert(text[0]);
    EXPECT_TRUE(seen.insert(n).second) << "repeated " << text;
  }
  // Every leading digit 1 to 9 turns up: the numbers are spread over the whole range.
  EXPECT_EQ(first_digits.size(), 9u);
  EXPECT_EQ(first_digits.count('0'), 0u);
}

TEST(SignupLimiter, AllowsSoManyAnHourPerAddress) {
  SignupLimiter limiter(3);
  // The times are passed in, so an hour goes by without waiting and the real clock plays no part.
  const auto start = SignupLimiter::Clock::time_point{} + std::chrono::hours(1000);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(limiter.allow("10.0.0.1", start + std::chrono::minutes(i)));
  // A refused attempt must not use up a place. If it did, minutes 1, 2 and 10 would fill the hour
  // and the call at 60:01 below would fail.
  EXPECT_FALSE(limiter.allow("10.0.0.1", start + std::chrono::minutes(10)));
  EXPECT_TRUE(limiter.allow("10.0.0.2", start + std::chrono::minutes(10)))
      << "another address has its own count";
  // An hour after the first sign-up one more is allowed.
  EXPECT_TRUE(
      limiter.allow("10.0.0.1", start + std::chrono::minutes(60) + std::chrono::seconds(1)));
  // At 60:30 the sign-ups of minutes 1 and 2 and of 60:01 all lie within the last hour, which
  // makes three again.
  EXPECT_FALSE(
      limiter.allow("10.0.0.1", start + std::chrono::minutes(60) + std::chrono::seconds(30)));
}

TEST(SignupLimiter, ZeroMeansNoLimit) {
  SignupLimiter limiter(0);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(limiter.allow("10.0.0.1"));
}

}  // namespace
}  // namespace lumora::report

#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace lumora::report {

// A new account number: 15 decimal digits, the first not 0, from the kernel's random
// source. The number is the only secret behind a report page, so it must not be guessable.
std::int64_t random_account_number();

// At most `per_hour` sign-ups from one address within any hour; 0 turns the limit off.
class SignupLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit SignupLimiter(int per_hour) : per_hour_(per_hour) {}

  // True, and counted, when the address may sign up now.
  bool allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  void forget_older_than(Clock::time_point cutoff);

  int per_hour_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> seen_;
  Clock::time_point last_sweep_{};
};

}  // namespace lumora::report

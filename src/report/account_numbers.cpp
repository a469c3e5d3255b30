#include "report/account_numbers.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace lumora::report {

namespace {

std::uint64_t random_word() {
  std::uint64_t word = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&word);
  std::size_t got = 0;
  while (got < sizeof word) {
    const ssize_t n = getrandom(bytes + got, sizeof word - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source failed");
    }
    got += static_cast<std::size_t>(n);
  }
  return word;
}

}  // namespace

std::int64_t random_account_number() {
  constexpr std::uint64_t kLowest = 100'000'000'000'000;  // 10^14
  constexpr std::uint64_t kSpan = 900'000'000'000'000;    // 10^15 - 10^14
  // Words beyond the last whole multiple of the span are drawn again, so every number is
  // equally likely.
  constexpr std::uint64_t kLimit = UINT64_MAX - UINT64_MAX % kSpan;
  std::uint64_t word = random_word();
  while (word >= kLimit) word = random_word();
  return static_cast<std::int64_t>(kLowest + word % kSpan);
}

bool SignupLimiter::allow(const std::string& address, Clock::time_point now) {
  if (per_hour_ <= 0) return true;
  const auto hour_ago = now - std::chrono::hours(1);
  std::lock_guard lock(mutex_);
  // A sweep now and then keeps addresses seen once from piling up.
  if (now - last_sweep_ > std::chrono::minutes(5)) {
    forget_older_than(hour_ago);
    last_sweep_ = now;
  }
  std::deque<Clock::time_point>& times = seen_[address];
  while (!times.empty() && times.front() <= hour_ago) times.pop_front();
  if (static_cast<int>(times.size()) >= per_hour_) return false;
  times.push_back(now);
  return true;
}

void SignupLimiter::forget_older_than(Clock::time_point cutoff) {
  for (auto it = seen_.begin(); it != seen_.end();) {
    while (!it->second.empty() && it->second.front() <= cutoff) it->second.pop_front();
    it = it->second.empty() ? seen_.erase(it) : std::next(it);
  }
}

}  // namespace lumora::report

// clsLumora: the per-second keyboard history, today's usage pattern and their measures.
//
// The history is observed as 7200 flags, index 1 the newest second. It is kept as the
// tick numbers of the active seconds plus the closed idle stretches that could still be
// the longest in some window, so recording a second and every rest measure cost O(log n)
// instead of a walk over two hours of seconds.
#include <algorithm>
#include <stdexcept>

#include "engine/clsLumora.h"
#include "util/minute_mark.h"
#include "util/numeric.h"

namespace lumora {

namespace {

constexpr char kPatternEmpty = '\0';
constexpr char kPatternNoData = letter(MinuteMark::no_data);
constexpr char kPatternRunning = letter(MinuteMark::running);
constexpr char kPatternUsed = letter(MinuteMark::used);

// The pattern text writes a minute without a tick as "X".
char pattern_char(char value) { return value == kPatternEmpty ? kPatternNoData : value; }

}  // namespace

void clsLumora::usage_record(std::int16_t keyboardUsage) {
  const bool used = keyboardUsage != 0;
  ++ticks_recorded_;
  if (used) {
    if (!active_ticks_.empty()) {
      const long stretch = static_cast<long>(ticks_recorded_ - active_ticks_.back() - 1);
      if (stretch > 0) {
        while (!idle_stretches_.empty() && idle_stretches_.back().length <= stretch) {
          idle_stretches_.pop_back();
        }
        idle_stretches_.push_back({active_ticks_.back(), stretch});
      }
    }
    active_ticks_.push_back(ticks_recorded_);
  }
  forget_seconds_before_history();

  const std::int16_t m = oFunctions().f_now2mins();
  if (!used) {
    usage_record_running(m);
    return;
  }
  char& minute = usage_pattern_[m];
  if (minute == kPatternEmpty || minute == kPatternNoData || minute == kPatternRunning) {
    minute = kPatternUsed;
  }
}

void clsLumora::usage_record_running(std::int16_t m) {
  char& minute = usage_pattern_[m];
  if (minute == kPatternEmpty || minute == kPatternNoData) minute = kPatternRunning;
}

void clsLumora::usage_record_unseen(long long seconds) {
  if (seconds <= 0) return;
  // Idle seconds are only the distance between active ones, so a gap of any length is
  // one step; beyond two hours everything the history held has left it.
  ticks_recorded_ += std::min<long long>(seconds, kHistorySeconds);
  forget_seconds_before_history();
}

void clsLumora::forget_seconds_before_history() {
  const long long oldest_kept = ticks_recorded_ - kHistorySeconds;
  while (!active_ticks_.empty() && active_ticks_.front() <= oldest_kept) active_ticks_.pop_front();
  while (!idle_stretches_.empty() && idle_stretches_.front().opened_by < oldest_kept) {
    idle_stretches_.pop_front();
  }
}

long clsLumora::longest_idle_run(long window) const {
  // The window holds the ticks first..ticks_recorded_; ticks before the first record
  // count as idle, as the history starts all idle.
  const long long first = ticks_recorded_ - window + 1;
  const auto oldest_active = std::lower_bound(active_ticks_.begin(), active_ticks_.end(), first);
  if (oldest_active == active_ticks_.end()) return window;
  long best = static_cast<long>(ticks_recorded_ - active_ticks_.back());  // the rest going on
  best = std::max(best, static_cast<long>(*oldest_active - first));       // cut by the window
  const auto stretch =
      std::lower_bound(idle_stretches_.begin(), idle_stretches_.end(), first,
                       [](const IdleStretch& s, long long tick) { return s.opened_by < tick; });
  if (stretch != idle_stretches_.end()) best = std::max(best, stretch->length);
  return best;
}

long clsLumora::active_seconds(long count) const {
  const long long first = ticks_recorded_ - count + 1;
  const auto oldest = std::lower_bound(active_ticks_.begin(), active_ticks_.end(), first);
  return static_cast<long>(active_ticks_.end() - oldest);
}

double clsLumora::usage_get_continuous(double& secondsPeriod, std::int16_t continuousType) const {
  if (secondsPeriod >= kHistorySeconds) secondsPeriod = kHistorySeconds - 1;
  const long n = static_cast<long>(round_half_even(secondsPeriod));
  if (continuousType == 2) {
    if (n <= 0) return 0;
    const long long idle_now = active_ticks_.empty() ? n : ticks_recorded_ - active_ticks_.back();
    return static_cast<double>(std::min<long long>(idle_now, n));
  }
  if (continuousType == 1) {
    if (n <= 0) return 0;
    // Pairs of neighbouring idle seconds among indexes 1..n+1: a stretch of k idle
    // seconds gives k - 1.
    return static_cast<double>(std::max(0L, longest_idle_run(n + 1) - 1));
  }
  return 0;
}

float clsLumora::usage_get_instant(double& secondsRequired, std::int16_t usageType) const {
  const long n = static_cast<long>(round_half_even(secondsRequired));
  if (n > kHistorySeconds) {
    throw std::out_of_range("usage_get_instant: more seconds than the history holds");
  }
  const long active = n > 0 ? active_seconds(n) : 0;
  if (usageType == 1) {
    if (!(secondsRequired > 0) || active == 0) return 0;
    return static_cast<float>(round_half_even(active / secondsRequired * 100.0 * 100.0) / 100.0);
  }
  if (usageType == 2) return static_cast<float>(active);
  return 0;
}

std::int16_t clsLumora::usage_get_daily(std::int16_t iArg) const {
  const auto longest_stretch = [this](char wanted) -> std::int16_t {
    int run = 0;
    int best = 0;
    for (int m = 1; m < kMinutesPerDay; ++m) {
      if (usage_pattern_[m - 1] == wanted && usage_pattern_[m] == wanted) {
        best = std::max(best, ++run);
      } else {
        run = 0;
      }
    }
    return static_cast<std::int16_t>(best == 0 ? 0 : best + 1);
  };
  switch (iArg) {
    case 1:
      return static_cast<std::int16_t>(
          std::count(usage_pattern_.begin(), usage_pattern_.end(), kPatternUsed));
    case 2:
      for (int m = 0; m < kMinutesPerDay; ++m) {
        if (usage_pattern_[m] == kPatternUsed) return static_cast<std::int16_t>(m);
      }
      return 0;
    case 3:
      for (int m = kMinutesPerDay - 1; m >= 0; --m) {
        if (usage_pattern_[m] == kPatternUsed) return static_cast<std::int16_t>(m);
      }
      return 0;
    case 4:
      return longest_stretch(kPatternUsed);
    case 5:
      return longest_stretch(kPatternRunning);
    default:
      return 0;
  }
}

std::string clsLumora::usage_get_pattern() const {
  std::string text(kMinutesPerDay, kPatternNoData);
  for (int m = 0; m < kMinutesPerDay; ++m) text[m] = pattern_char(usage_pattern_[m]);
  return text;
}

}  // namespace lumora

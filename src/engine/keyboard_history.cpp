#include "engine/keyboard_history.h"

#include <algorithm>

namespace lumora {

void KeyboardHistory::record(bool active) {
  ++recorded_;
  if (active) {
    if (!active_.empty()) {
      const long stretch = static_cast<long>(recorded_ - active_.back() - 1);
      if (stretch > 0) {
        while (!idle_stretches_.empty() && idle_stretches_.back().length <= stretch) {
          idle_stretches_.pop_back();
        }
        idle_stretches_.push_back({active_.back(), stretch});
      }
    }
    active_.push_back(recorded_);
  }
  forget_seconds_before_history();
}

void KeyboardHistory::record_unseen(long long seconds) {
  if (seconds <= 0) return;
  // Idle seconds are only the distance between active ones, so a gap of any length is
  // one step; beyond two hours everything the history held has left it.
  recorded_ += std::min<long long>(seconds, kHistorySeconds);
  forget_seconds_before_history();
}

void KeyboardHistory::forget_seconds_before_history() {
  const long long oldest_kept = recorded_ - kHistorySeconds;
  while (!active_.empty() && active_.front() <= oldest_kept) active_.pop_front();
  while (!idle_stretches_.empty() && idle_stretches_.front().opened_by < oldest_kept) {
    idle_stretches_.pop_front();
  }
}

long KeyboardHistory::longest_idle_run(long window) const {
  // The window holds the seconds first..recorded_; seconds before the first record count
  // as idle, as the history starts all idle.
  const long long first = recorded_ - window + 1;
  const auto oldest_active = std::lower_bound(active_.begin(), active_.end(), first);
  if (oldest_active == active_.end()) return window;
  long best = static_cast<long>(recorded_ - active_.back());         // the rest going on
  best = std::max(best, static_cast<long>(*oldest_active - first));  // cut by the window
  const auto stretch =
      std::lower_bound(idle_stretches_.begin(), idle_stretches_.end(), first,
                       [](const IdleStretch& s, long long second) { return s.opened_by < second; });
  if (stretch != idle_stretches_.end()) best = std::max(best, stretch->length);
  return best;
}

long KeyboardHistory::current_idle_run(long window) const {
  const long long idle_now = active_.empty() ? window : recorded_ - active_.back();
  return static_cast<long>(std::min<long long>(idle_now, window));
}

long KeyboardHistory::active_seconds(long count) const {
  const long long first = recorded_ - count + 1;
  const auto oldest = std::lower_bound(active_.begin(), active_.end(), first);
  return static_cast<long>(active_.end() - oldest);
}

}  // namespace lumora

#pragma once

#include <deque>

namespace lumora {

inline constexpr int kHistorySeconds = 7200;  // two hours of per-second keyboard history

// The last two hours of seconds, each active or idle, the newest last. It is observed as
// 7200 flags but kept as the numbers of the active seconds (the n-th recorded second is
// second n) and the closed idle stretches that could still be the longest in some window,
// so a second, a gap of any length and every measure cost O(log n) rather than a walk over
// two hours. Before the first record every second counts as idle.
class KeyboardHistory {
 public:
  // One second, active or idle.
  void record(bool active);
  // Idle seconds that no record saw (a suspend, a stretch the heartbeat slept through): one
  // step whatever their number.
  void record_unseen(long long seconds);

  // Longest run of idle seconds among the last `window` seconds.
  long longest_idle_run(long window) const;
  // Idle seconds since the last active one, at most `window`.
  long current_idle_run(long window) const;
  // Active seconds among the last `count`.
  long active_seconds(long count) const;

 private:
  void forget_seconds_before_history();

  long long recorded_ = 0;
  std::deque<long long> active_;
  // Keyed by the active second that opens them; lengths strictly falling from oldest to
  // newest.
  struct IdleStretch {
    long long opened_by;
    long length;
  };
  std::deque<IdleStretch> idle_stretches_;
};

}  // namespace lumora

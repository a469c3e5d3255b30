// The keyboard history and the day's pattern on their own, without an engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "engine/day_pattern.h"
#include "engine/keyboard_history.h"

namespace lumora {
namespace {

// The history as it is observed: two hours of flags, all idle before the first record.
class FlagHistory {
 public:
  // The newest flag is at the back. Dropping one at the front for each one added keeps the length
  // at kHistorySeconds.
  void record(bool active) {
    flags_.push_back(active);
    flags_.pop_front();
  }
  void record_unseen(long long seconds) {
    // A gap longer than the history leaves it entirely idle, so further steps would change
    // nothing: 9000 unseen seconds are recorded as 7200.
    for (long long s = 0; s < std::min<long long>(seconds, kHistorySeconds); ++s) record(false);
  }
  long longest_idle_run(long window) const {
    long best = 0;
    long run = 0;
    // Looks at the newest window flags alone, so a run reaching further back is cut at the edge.
    // The window must not exceed the history's length.
    for (auto it = flags_.end() - window; it != flags_.end(); ++it) {
      run = *it ? 0 : run + 1;
      best = std::max(best, run);
    }
    return best;
  }
  long current_idle_run(long window) const {
    long run = 0;
    // Walks back from the newest flag and gives 0 if that one is active. The bound is tested
    // before the flag is read, so a window as long as the history does not read past the front.
    for (auto it = flags_.rbegin(); it != flags_.rbegin() + window && !*it; ++it) ++run;
    return run;
  }
  long active_seconds(long count) const {
    return static_cast<long>(std::count(flags_.end() - count, flags_.end(), true));
  }

 private:
  std::deque<bool> flags_ = std::deque<bool>(kHistorySeconds, false);
};

// Typing in bursts with pauses of every length, and now and then a gap no tick saw: the
// kept form must answer every measure as the flags would.
TEST(KeyboardHistoryPart, AnswersAsTwoHoursOfFlagsWould) {
  KeyboardHistory history;
  FlagHistory flags;
  // A fixed seed makes a failing step come up again on the next run.
  std::mt19937 random(7);
  const long windows[] = {1, 2, 59, 600, 3600, kHistorySeconds};
  const auto compare = [&](int step) {
    for (const long w : windows) {
      ASSERT_EQ(history.longest_idle_run(w), flags.longest_idle_run(w)) << step << " w " << w;
      ASSERT_EQ(history.current_idle_run(w), flags.current_idle_run(w)) << step << " w " << w;
      ASSERT_EQ(history.active_seconds(w), flags.active_seconds(w)) << step << " w " << w;
    }
  };
  compare(-1);  // before any record: all idle
  for (int step = 0; step < 3000; ++step) {
    // Kind 0 is an unseen gap; odd kinds are typing and the other even ones idle. Kinds 1 to 4
    // last up to 30 seconds and 5 to 9 up to 400, and neighbours of the same sort join into longer
    // runs.
    const int kind = static_cast<int>(random() % 10);
    if (kind == 0) {
      const long long gap = std::uniform_int_distribution<long long>(1, 9000)(random);
      history.record_unseen(gap);
      flags.record_unseen(gap);
    } else {
      const int length = std::uniform_int_distribution<int>(1, kind < 5 ? 30 : 400)(random);
      const bool active = kind % 2 == 1;
      for (int s = 0; s < length; ++s) {
        history.record(active);
        flags.record(active);
      }
    }
    // The reference walks up to 7200 flags for every measure and window, so the comparison is made
    // at one step in 25.
    if (step % 25 == 0) compare(step);
  }
  compare(3000);
}

TEST(DayPatternPart, AMinuteOnlyMovesUp) {
  struct Case {
    char before;
    bool used;
    char after;
  };
  // The order is '\0' or X, then L, then A: running lifts the first two to L, use lifts anything
  // to A, and nothing goes back.
  for (const Case c :
       {Case{'\0', false, 'L'}, Case{'X', false, 'L'}, Case{'L', false, 'L'}, Case{'A', false, 'A'},
        Case{'\0', true, 'A'}, Case{'X', true, 'A'}, Case{'L', true, 'A'}, Case{'A', true, 'A'}}) {
    DayPattern pattern;
    pattern.set(100, c.before);
    if (c.used) {
      pattern.mark_used(100);
    } else {
      pattern.mark_running(100);
    }
    EXPECT_EQ(pattern.value(100), c.after) << "'" << c.before << "' used " << c.used;
  }
}

TEST(DayPatternPart, TextAndMeasures) {
  DayPattern pattern;
  EXPECT_EQ(pattern.text(), std::string(kMinutesPerDay, 'X')) << "minutes without a tick";
  // Without a used minute the first and last are 0, the same value as for minute 0.
  EXPECT_EQ(pattern.first_used(), 0);
  EXPECT_EQ(pattern.last_used(), 0);
  EXPECT_EQ(pattern.longest_used_run(), 0);

  for (int m = 480; m < 485; ++m) pattern.mark_used(m);  // five minutes
  pattern.mark_used(600);                                // a minute alone is no run
  for (int m = 485; m < 488; ++m) pattern.mark_running(m);
  pattern.mark_running(1439);
  // Minutes 480 to 484 and 600 are used, six in all. Minutes 485 to 487 form the longest running
  // stretch, as the used ones before them do not count towards it.
  EXPECT_EQ(pattern.used_minutes(), 6);
  EXPECT_EQ(pattern.first_used(), 480);
  EXPECT_EQ(pattern.last_used(), 600);
  EXPECT_EQ(pattern.longest_used_run(), 5);
  EXPECT_EQ(pattern.longest_running_run(), 3);
  const std::string text = pattern.text();
  // From 478: two minutes without a tick, five used, three running, two without a tick.
  EXPECT_EQ(text.substr(478, 12), "XXAAAAALLLXX");
  EXPECT_EQ(text.back(), 'L');
  pattern.clear();
  EXPECT_EQ(pattern.text(), std::string(kMinutesPerDay, 'X'));
}

}  // namespace
}  // namespace lumora

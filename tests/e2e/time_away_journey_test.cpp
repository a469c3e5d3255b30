// Time away with the real program and its real heartbeat: the process is stopped (as a
// frozen machine or a suspend would leave it) across a planned break and continued. The time
// it could not see counts as rest, so a break the rest made unnecessary does not show at the
// continue, while a stop too short to rest still gets its break.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "journey.h"

namespace lumora::test {
namespace {

constexpr int kMinute0948 = 9 * 60 + 48;  // Micro Pauses every 21 minutes from midnight
constexpr int kMinute1009 = 10 * 60 + 9;

// A moment of the journey's day; minutes past 59 carry into the hours.
std::int64_t at(int hour, int minute, int second) {
  return local_epoch(2011, 2, 5, hour, minute, second);
}

class TimeAwayJourney : public Journey {
 protected:
  // The program's clock as its title last told it, or nothing.
  std::optional<std::int64_t> title_epoch() {
    const auto clock = desk_->title_clock();
    if (!clock) return std::nullopt;
    return at(0, clock->first, clock->second);
  }
  // Types until the program's title reads `from`, stops the program and, once its clock
  // (which libfaketime keeps running with the real one) reads `until`, continues it. A
  // stopped program tells no time, so the stop is counted from the title's last clock at the
  // clock's pace.
  void stopped_between(std::int64_t from, std::int64_t until) {
    std::int64_t told = 0;
    ASSERT_TRUE(drive(
        [&] {
          const auto now = title_epoch();
          return now && (told = *now) >= from;
        },
        true))
        << desk_->log_text();
    const auto told_at = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(desk_->program(), SIGSTOP), 0);
    const auto program_now = [&] {
      const double real =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - told_at).count();
      return told + static_cast<std::int64_t>(real * kRate);
    };
    while (program_now() < until) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(kill(desk_->program(), SIGCONT), 0);
  }
  static constexpr int kRate = 60;
};

TEST_F(TimeAwayJourney, AStopAcrossABreakCountsAsTheRestAndAShortOneDoesNot) {
  desk_->launch({at(9, 32, 0), kRate, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->title_clock(); }))
      << desk_->log_text();

  // Steady typing brings the 09:48 Micro Pause; the user rests through it. The next break
  // measures its rest from the end of this one, and moves later by the minutes it took.
  ASSERT_TRUE(drive([&] { return break_showing_; }, true)) << desk_->log_text();
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 30s));
  breaks_seen_.clear();
  int moved = 0;
  ASSERT_TRUE(wait_until([&] {
    const auto moves = debug_lines("schedule_insert( " + std::to_string(kMinute0948 + 1) + ", ");
    return !moves.empty() &&
           std::sscanf(moves[0].first.c_str(), "schedule_insert( %*d, %d )", &moved) == 1;
  })) << "the break's end did not move the table";
  const int next = kMinute1009 + moved;

  // Typing until 2:20 before the next Micro Pause, stopped until 15 seconds into its minute:
  // more than the two minutes of rest it asks for, all of them while nothing could be seen.
  stopped_between(at(0, next - 3, 40), at(0, next, 15));
  ASSERT_TRUE(drive_to_minute(next + 2, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  EXPECT_EQ(debug_lines("Raising break").size(), 1u) << "only the 09:48 one";
  // The pattern keeps the stopped minutes without data.
  const std::string pattern = desk_->stored_pattern();
  ASSERT_EQ(pattern.size(), 1440u);
  EXPECT_EQ(pattern.substr(next - 3, 5), "AXXAA");

  // Typing on, then stopped for half a minute over the Micro Pause after: too short a rest.
  const int after = next + 21;
  stopped_between(at(0, after - 1, 40), at(0, after, 10));
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  EXPECT_NEAR(breaks_seen_[0].minute, after, 1);  // the title may still show the minute before
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 2u);
  char hhmm[32];
  std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", after / 60, after % 60);
  EXPECT_EQ(raised[1].second.substr(0, 5), hhmm);
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

}  // namespace
}  // namespace lumora::test

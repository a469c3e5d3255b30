// The real program's heartbeat sleeps while nobody types: once the user stops, the process
// hardly wakes at all (its threads' context switches stand nearly still), a key sent
// through the X test extension wakes it, and the day reads as the once-a-second beat would
// have written it: the idle minutes as a running program's, the typed ones as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "journey.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 60;

std::int64_t at(int hour, int minute, int second = 0) {
  return local_epoch(2011, 2, 5, hour, minute, second);
}

// Context switches of every thread of a process, as /proc counts them: each one is a time
// the process was woken or put to sleep.
long long context_switches(pid_t pid) {
  long long total = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("voluntary_ctxt_switches:") ||
          line.starts_with("nonvoluntary_ctxt_switches:")) {
        total += std::stoll(line.substr(line.find(':') + 1));
      }
    }
  }
  return total;
}

class IdleJourney : public Journey {
 protected:
  // The process's context switches over one real second (a program minute at this pace).
  long long switches_in_a_second() {
    const long long before = context_switches(desk_->program());
    std::this_thread::sleep_for(1s);
    return context_switches(desk_->program()) - before;
  }
  // A beat every program second at this pace wakes the process far more often than this
  // in a real second; a sleeping one wakes only for the duties of the minute, if any.
  static constexpr long long kAsleep = 12;
};

TEST_F(IdleJourney, TheBeatSleepsWhileNobodyTypesAndAKeyWakesItWithTheDayRecordedAsBeatByBeat) {
  write_settings({{"breaks_enabled", "False"}});
  // The first run shows its window, which keeps the heartbeat on; a later run starts hidden.
  desk_->launch({at(10, 0), kRate, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->tray_icon(); }))
      << desk_->log_text();
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  desk_->launch({at(10, 20), kRate, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  ASSERT_FALSE(desk_->main_window().has_value());

  // Three minutes of typing.
  const int first = program_minute() + 1;
  ASSERT_TRUE(drive_to_minute(first + 3, true)) << desk_->log_text();
  const int stopped = program_minute();
  const long long typing = switches_in_a_second();

  // Within a minute or two of the program's clock the beat stops: the process hardly wakes.
  long long asleep = 0;
  ASSERT_TRUE(wait_until([&] { return (asleep = switches_in_a_second()) <= kAsleep; }))
      << asleep << " context switches a second while idle (" << typing
      << " after the typing stopped)\n"
      << desk_->log_text();
  // And it stays so over several minutes of the program's clock.
  for (int i = 0; i < 4; ++i) {
    asleep = switches_in_a_second();
    EXPECT_LE(asleep, kAsleep) << "second " << i << " of the idle stretch";
  }

  // A key wakes it; typing on for a minute more.
  const int woken = program_minute();
  ASSERT_GE(woken, stopped + 6);
  ASSERT_TRUE(drive_to_minute(woken + 2, true)) << desk_->log_text();
  ASSERT_TRUE(wait_until([&] { return desk_->stored_minute(woken + 1) == 'A'; }))
      << desk_->log_text();
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();

  // The day as the beat would have made it: typed, idle while running, typed again. The
  // minutes next to a change are left out: this side knows the program's clock to a few
  // of its seconds only.
  const std::string pattern = desk_->stored_pattern();
  ASSERT_EQ(pattern.size(), 1440u);
  const auto minutes = [&](int from, int to) {
    return pattern.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  };
  EXPECT_EQ(minutes(first, stopped - 1), std::string(stopped - 1 - first, 'A'));
  EXPECT_EQ(minutes(stopped + 2, woken - 1), std::string(woken - 1 - stopped - 2, 'L'));
  EXPECT_EQ(pattern[static_cast<std::size_t>(woken + 1)], 'A');
  EXPECT_EQ(minutes(first, woken + 2).find('X'), std::string::npos) << minutes(first, woken + 2);
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_FALSE(rows.empty());
  // The row the shutdown saved holds the same minutes of this run (and the one it ended in
  // besides).
  ASSERT_EQ(rows.back().pattern.size(), 1440u);
  EXPECT_EQ(rows.back().pattern.substr(static_cast<std::size_t>(first),
                                       static_cast<std::size_t>(woken + 2 - first)),
            minutes(first, woken + 2))
      << "the day's row differs from the saved pattern";
}

}  // namespace
}  // namespace lumora::test

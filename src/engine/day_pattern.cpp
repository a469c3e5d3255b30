#include "engine/day_pattern.h"

#include <algorithm>

#include "util/minute_mark.h"

namespace lumora {

namespace {

constexpr char kEmpty = '\0';
constexpr char kNoData = letter(MinuteMark::no_data);
constexpr char kRunning = letter(MinuteMark::running);
constexpr char kUsed = letter(MinuteMark::used);

}  // namespace

void DayPattern::mark_running(int minute) {
  char& value = minutes_.at(static_cast<std::size_t>(minute));
  if (value == kEmpty || value == kNoData) value = kRunning;
}

void DayPattern::mark_used(int minute) {
  char& value = minutes_.at(static_cast<std::size_t>(minute));
  if (value == kEmpty || value == kNoData || value == kRunning) value = kUsed;
}

std::string DayPattern::text() const {
  std::string text(kMinutesPerDay, kNoData);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    if (minutes_[static_cast<std::size_t>(m)] != kEmpty) text[m] = minutes_[m];
  }
  return text;
}

int DayPattern::used_minutes() const {
  return static_cast<int>(std::count(minutes_.begin(), minutes_.end(), kUsed));
}

int DayPattern::first_used() const {
  const auto first = std::find(minutes_.begin(), minutes_.end(), kUsed);
  return first == minutes_.end() ? 0 : static_cast<int>(first - minutes_.begin());
}

int DayPattern::last_used() const {
  const auto last = std::find(minutes_.rbegin(), minutes_.rend(), kUsed);
  return last == minutes_.rend() ? 0 : static_cast<int>(minutes_.rend() - last - 1);
}

int DayPattern::longest_used_run() const { return longest_run_of(kUsed); }
int DayPattern::longest_running_run() const { return longest_run_of(kRunning); }

int DayPattern::longest_run_of(char letter) const {
  int run = 0;
  int best = 0;
  for (int m = 1; m < kMinutesPerDay; ++m) {
    if (minutes_[m - 1] == letter && minutes_[m] == letter) {
      best = std::max(best, ++run);
    } else {
      run = 0;
    }
  }
  return best == 0 ? 0 : best + 1;
}

}  // namespace lumora

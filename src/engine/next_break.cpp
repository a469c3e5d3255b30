// clsLumora: which break comes next today, and whether the user still needs it.
#include <string>

#include "engine/clsLumora.h"

namespace lumora {

namespace {

// The least rest that can make a break unnecessary; a longer break needs its own length.
constexpr double kMinimumThresholdSeconds = 120;
// With fixed-time Rest Breaks only the last hour counts.
constexpr double kFixedRestBreakLookBack = 3599;

// The texts are pure functions of their numbers, and the numbers rarely change from one
// second to the next, so each text is remembered with the number it was made from. This
// keeps the per-second cost in microseconds.
class RememberedText {
 public:
  template <typename Make>
  const std::string& of(double value, Make make) {
    if (!valid_ || value != value_) {
      text_ = make(value);
      value_ = value;
      valid_ = true;
    }
    return text_;
  }

 private:
  bool valid_ = false;
  double value_ = 0;
  std::string text_;
};

std::string seconds_text(double seconds) { return clsFunctions::f_secs2english(seconds, false); }
std::string minute_text(double minute) {
  return clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(minute));
}

}  // namespace

std::int32_t clsLumora::break_length(std::int16_t type) const {
  if (type == kMicroPause) return break1_mark_seconds_;
  if (type == kRestBreak) return break2_mark_seconds_;
  return 0;
}

std::int16_t clsLumora::next_break_type() const {
  const int r = next_open_row();
  return r < 0 ? kNoBreak : break_table_.row(r)[kColType];
}

std::int16_t clsLumora::next_break_time() const {
  const int r = next_open_row();
  return static_cast<std::int16_t>(r < 0 ? 0 : r);
}

std::int32_t clsLumora::next_break_duration() const {
  const int r = next_open_row();
  return r < 0 ? 0 : break_length(break_table_.row(r)[kColType]);
}

double clsLumora::break_period(std::int16_t type) const {
  if (type == kMicroPause) {
    // A Rest Break counts as a Micro Pause.
    const long long a = seconds_since(stats_last_micropauseend);
    const long long b = seconds_since(stats_last_restbreakend);
    return static_cast<double>(a < b ? a : b);
  }
  // A Micro Pause does not count for a Rest Break (nor for the end of the day).
  const auto period = static_cast<double>(seconds_since(stats_last_restbreakend));
  if (break2_type_ == kFixedRestBreaks && period > kFixedRestBreakLookBack)
    return kFixedRestBreakLookBack;
  return period;
}

bool clsLumora::break_needed(std::int16_t type) const {
  double period = break_period(type);
  const double longest = usage_get_continuous(period, 1);
  const double length = break_length(type);
  return longest < (length >= kMinimumThresholdSeconds ? length : kMinimumThresholdSeconds);
}

std::int16_t clsLumora::usage_due() {
  // One walk serves the three next-break answers; nothing changes the table in between.
  const int row = next_open_row();
  const std::int16_t type = row < 0 ? kNoBreak : break_table_.row(row)[kColType];
  stats_next_breaktype = type;
  stats_next_breakdue = static_cast<std::int16_t>(row < 0 ? 0 : row);

  stats_next_breaktypeenglish = stats_next_breaktype == kMicroPause ? "Micro Pause" : "Rest Break";
  stats_secs_sincelastbreak = break_period(stats_next_breaktype);

  // A copy: the history limit applied to the period must not reach the stored value.
  double period = stats_secs_sincelastbreak;
  stats_secs_currentbreak = usage_get_continuous(period, 2);
  stats_secs_longestbreak = usage_get_continuous(period, 1);
  stats_next_breakduration = row < 0 ? 0 : break_length(type);
  stats_secs_nextbreakthreshold = stats_next_breakduration >= kMinimumThresholdSeconds
                                      ? stats_next_breakduration
                                      : kMinimumThresholdSeconds;
  const bool required = stats_secs_longestbreak < stats_secs_nextbreakthreshold;
  stats_next_breakrequired = as_flag(required);
  stats_next_breakrequiredenglish = required ? "Yes" : "No";

  thread_local RememberedText due_text, duration_text, threshold_text;
  stats_next_breakdueenglish = due_text.of(stats_next_breakdue, minute_text);
  stats_next_breakdurationenglish = duration_text.of(stats_next_breakduration, seconds_text);
  stats_secs_nextbreakthresholdenglish =
      threshold_text.of(stats_secs_nextbreakthreshold, seconds_text);
  if (rest_texts_wanted_) build_rest_texts();
  return stats_next_breakrequired;
}

void clsLumora::build_rest_texts() {
  thread_local RememberedText current_text, longest_text;
  stats_secs_currentbreakenglish = current_text.of(stats_secs_currentbreak, seconds_text);
  stats_secs_longestbreakenglish = longest_text.of(stats_secs_longestbreak, seconds_text);
}

void clsLumora::set_rest_texts_wanted(bool wanted) {
  rest_texts_wanted_ = wanted;
  if (wanted) build_rest_texts();
}

}  // namespace lumora

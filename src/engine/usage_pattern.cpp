// clsLumora: the per-second keyboard history, today's usage pattern and their measures as
// the windows ask for them.
#include <stdexcept>

#include "engine/clsLumora.h"
#include "util/numeric.h"

namespace lumora {

// Any nonzero keyboardUsage counts as a used second. Each call adds one entry to the history and
// marks the current minute in today's pattern, as used or merely as running.
void clsLumora::usage_record(std::int16_t keyboardUsage) {
  const bool used = keyboardUsage != 0;
  keyboard_history_.record(used);
  const std::int16_t m = oFunctions().f_now2mins();
  if (used) {
    usage_pattern_.mark_used(m);
  } else {
    usage_pattern_.mark_running(m);
  }
}

void clsLumora::usage_record_unseen(long long seconds) { keyboard_history_.record_unseen(seconds); }

double clsLumora::usage_get_continuous(double& secondsPeriod, std::int16_t continuousType) const {
  // Written back through the reference, so the caller sees the shortened period. Stopping one
  // below kHistorySeconds leaves room for the n + 1 seconds that type 1 asks for.
  if (secondsPeriod >= kHistorySeconds) secondsPeriod = kHistorySeconds - 1;
  const long n = static_cast<long>(round_half_even(secondsPeriod));
  if (continuousType == 2) {
    if (n <= 0) return 0;
    return static_cast<double>(keyboard_history_.current_idle_run(n));
  }
  if (continuousType == 1) {
    if (n <= 0) return 0;
    // Pairs of neighbouring idle seconds among indexes 1..n+1: a stretch of k idle
    // seconds gives k - 1.
    return static_cast<double>(std::max(0L, keyboard_history_.longest_idle_run(n + 1) - 1));
  }
  return 0;
}

float clsLumora::usage_get_instant(double& secondsRequired, std::int16_t usageType) const {
  // Rounded to whole seconds, ties to the even number, so 0.5 becomes 0 and counts no activity. A
  // period beyond the history throws here, whereas usage_get_continuous shortens it.
  const long n = static_cast<long>(round_half_even(secondsRequired));
  if (n > kHistorySeconds) {
    throw std::out_of_range("usage_get_instant: more seconds than the history holds");
  }
  const long active = n > 0 ? keyboard_history_.active_seconds(n) : 0;
  if (usageType == 1) {
    if (!(secondsRequired > 0) || active == 0) return 0;
    // A percentage kept to two decimals: 20 active seconds of 60 give 3333.33, rounded to 3333,
    // and so 33.33.
    return static_cast<float>(round_half_even(active / secondsRequired * 100.0 * 100.0) / 100.0);
  }
  if (usageType == 2) return static_cast<float>(active);
  return 0;
}

std::int16_t clsLumora::usage_get_daily(std::int16_t iArg) const {
  // The measures are taken from usage_pattern_ at the moment of asking; an iArg outside 1 to 5
  // gives 0.
  switch (iArg) {
    case 1:
      return static_cast<std::int16_t>(usage_pattern_.used_minutes());
    case 2:
      return static_cast<std::int16_t>(usage_pattern_.first_used());
    case 3:
      return static_cast<std::int16_t>(usage_pattern_.last_used());
    case 4:
      return static_cast<std::int16_t>(usage_pattern_.longest_used_run());
    case 5:
      return static_cast<std::int16_t>(usage_pattern_.longest_running_run());
    default:
      return 0;
  }
}

std::string clsLumora::usage_get_pattern() const { return usage_pattern_.text(); }

}  // namespace lumora

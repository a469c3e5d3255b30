// clsLumora: the idle stretches the heartbeat sleeps through, and when it must wake.
//
// While nobody types the program may leave its heartbeat off until the next moment at which
// a tick does something; the tick that ends the stretch enters the skipped seconds as the
// ticks of a running program would have, so the day reads the same either way.
#include <algorithm>
#include <cmath>

#include "engine/clsLumora.h"
#include "util/numeric.h"

namespace lumora {

namespace {

constexpr long long kSecondsPerMinute = 60;
constexpr long long kSecondsPerHour = 3600;
constexpr long long kSecondsPerDay = 86400;
// A power cut while the heartbeat sleeps loses at most about this many idle minutes.
constexpr long long kIdleSaveMinutes = 10;

// The first second after `now` whose place in a period of `period` seconds is `offset`.
long long next_at(long long now, long long period, long long offset) {
  const long long candidate = now - now % period + offset;
  return candidate > now ? candidate : candidate + period;
}

// The first whole second at or after a serial date.
long long second_at_or_after(double serial) {
  return static_cast<long long>(std::ceil(serial * 86400.0 - 1e-6));
}

}  // namespace

std::optional<SkippedSpan> clsLumora::skipped_idle_span(const std::optional<TickReading>& previous,
                                                        SkippedSeconds skipped) const {
  if (skipped != SkippedSeconds::idle || !previous || tick_gap_seconds_ <= 0) return std::nullopt;
  // Counted on from the previous tick: when the wall clock was set meanwhile, the seconds
  // before the change are the ones that ran.
  const long long previous_second = serial_whole_seconds(previous->wall);
  return SkippedSpan{previous_second + 1, previous_second + tick_gap_seconds_};
}

void clsLumora::usage_record_idle(const SkippedSpan& span) {
  const long long day_start = static_cast<long long>(serial_day(tick_day_)) * kSecondsPerDay;
  const long long first = std::max(span.first, day_start);
  const long long last = std::min(span.last, day_start + kSecondsPerDay - 1);
  for (long long minute = first / kSecondsPerMinute; minute <= last / kSecondsPerMinute; ++minute)
    usage_pattern_.mark_running(static_cast<int>(minute - day_start / kSecondsPerMinute));
}

std::optional<double> clsLumora::next_duty() const {
  // A waiting break is asked about every few seconds, an exchange's answer is taken at the
  // next tick, and the first tick sets the clocks the stretch is counted from.
  if (!previous_tick_ || held_.waiting() || upload_run_ || signup_run_ ||
      started_early_ != kNoBreak) {
    return std::nullopt;
  }
  const long long now = serial_whole_seconds(this->now());
  // The minute save of the ninth minute from now: the last save before was at most a
  // minute ago.
  long long due = next_at(now, kSecondsPerMinute, 59) + (kIdleSaveMinutes - 1) * kSecondsPerMinute;
  due = std::min(due, next_at(now, kSecondsPerHour, kSecondsPerHour - 1));  // the hour's row
  due = std::min(due, next_at(now, kSecondsPerDay, 0));                     // the day's change

  if (breaks_enabled_ != 0) {
    const long long day_start = now - now % kSecondsPerDay;
    const int minute = static_cast<int>(now % kSecondsPerDay / kSecondsPerMinute);
    if (const int r = break_table_.next_open_row(minute); r >= 0)
      due = std::min(due, r == minute ? now + 1 : day_start + r * kSecondsPerMinute);
  }
  // The upload moment is second 1 of a minute; the next hour holds one for every client.
  for (long long at = next_at(now, kSecondsPerMinute, 1); at < due; at += kSecondsPerMinute) {
    if (web_upload_due_at(from_serial_date(serial_date_of_seconds(at)))) {
      due = at;
      break;
    }
  }
  if (held_.quiet())
    due = std::min(due, std::max(now + 1, second_at_or_after(held_.quiet_until())));
  if (postponed_)
    due = std::min(due, std::max(now + 1, second_at_or_after(postponed_->returns_at)));
  return serial_date_of_seconds(due);
}

}  // namespace lumora

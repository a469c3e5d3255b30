// clsLumora: the heartbeat, called once a second by the main window.
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/clsLumora.h"

namespace lumora {

namespace {

// Keeps a listener from ticking the engine from inside one of its own events.
class TickGuard {
 public:
  explicit TickGuard(bool& flag) : flag_(flag) {
    if (flag_) throw std::logic_error("settings_tick called from inside settings_tick");
    flag_ = true;
  }
  ~TickGuard() { flag_ = false; }
  TickGuard(const TickGuard&) = delete;
  TickGuard& operator=(const TickGuard&) = delete;

 private:
  bool& flag_;
};

// How far the wall clock may stray from the boot clock between two ticks and still count
// the seconds: its readings are whole seconds, the boot clock's are not.
constexpr double kClocksAgreeSeconds = 1.5;

// Seconds between two ticks that had no tick of their own. The wall clock counts them
// exactly while it agrees with the boot clock; when they disagree the wall clock was set
// (NTP, daylight saving, the user), and only the boot clock knows how much time passed.
long long unseen_seconds(long long wall_step, std::int64_t boot_step_ms) {
  const double boot_step = static_cast<double>(boot_step_ms) / 1000.0;
  const long long passed =
      std::abs(static_cast<double>(wall_step) - boot_step) <= kClocksAgreeSeconds
          ? wall_step
          : std::llround(boot_step);
  return passed > 1 ? passed - 1 : 0;
}

// The last second of a minute or an hour (`period`) among the skipped seconds, if any.
std::optional<long long> last_end_in(const SkippedSpan& span, long long period) {
  const long long last_end = (span.last + 1) / period * period - 1;
  if (last_end < span.first) return std::nullopt;
  return last_end;
}

bool skipped_end_of(const SkippedSpan& span, long long period) {
  return last_end_in(span, period).has_value();
}

// The skipped seconds up to the last minute end among them; none when no minute ended.
std::optional<SkippedSpan> through_last_minute_end(const SkippedSpan& span) {
  const std::optional<long long> last_end = last_end_in(span, 60);
  if (!last_end) return std::nullopt;
  return SkippedSpan{span.first, *last_end};
}

}  // namespace

void clsLumora::settings_tick(std::int16_t keyboardUsage, SkippedSeconds skipped) {
  TickGuard guard(in_tick_);
  const std::optional<TickReading> previous = previous_tick_;
  tick_gap_seconds_ = tick_measure_gap();
  const std::optional<SkippedSpan> idle_span = skipped_idle_span(previous, skipped);
  // What the saves of this tick store goes in before them: every skipped second when this
  // is a minute's last second, else the minutes that ended in the stretch, as the save of
  // their end would have stored them. The old day's before the day's change saves and
  // clears its pattern.
  std::optional<SkippedSpan> ended = idle_span;
  if (idle_span && services_.clock.now().second != 59) ended = through_last_minute_end(*idle_span);
  if (ended) usage_record_idle(*ended);
  // Taken before the day change clears the table: a request in the day's last second.
  const std::int16_t late_request = take_late_request();
  tick_day_change();
  if (ended) usage_record_idle(*ended);  // the new day's, when the stretch crossed midnight
  tick_periodic_saves(idle_span);
  tick_upload_moment();
  usage_record_unseen(tick_gap_seconds_);
  if (idle_span) usage_record_idle(*idle_span);  // the seconds of the minute still running
  usage_record(keyboardUsage);
  const std::int16_t due = usage_due();
  tick_own_quiet_end();
  if (breaks_enabled_ != 0) {
    tick_started_early();
    if (late_request != kNoBreak) schedule_temporary(oFunctions().f_now2mins(), late_request);
    tick_current_minute(due);
    tick_held_break();
    tick_postponed_break();
  } else {
    drop_held_break("Analysis mode");
    drop_postponed_break("Analysis mode");
    started_early_ = kNoBreak;
  }
  if (LM_DEBUG != 0) schedule_debug(0);
}

long long clsLumora::tick_measure_gap() {
  const TickReading reading{now(), services_.clock.boot_milliseconds()};
  const std::optional<TickReading> previous = previous_tick_;
  previous_tick_ = reading;
  if (!previous) return 0;
  const long long wall_step = std::llround((reading.wall - previous->wall) * 86400.0);
  return unseen_seconds(wall_step, reading.boot_ms - previous->boot_ms);
}

void clsLumora::usage_save_now() {
  // The row first: it absorbs its own failures, so a registry that cannot be written still
  // leaves the day in the database.
  usage_database_save();
  usage_registry_save(SaveDurability::full);  // the machine may lose power while asleep
}

void clsLumora::tick_day_change() {
  if (serial_day(now()) - serial_day(tick_day_) <= 0) return;
  // The old day's row first: after a night of suspend the last save may be hours old, and
  // clearing the pattern would lose the evening.
  usage_database_save();
  // The keyboard history belongs to no day and stays.
  usage_pattern_.clear();
  break_table_.clear();
  tick_day_ = now();
  settings_change();
  if (listener_) listener_->newDay();
}

namespace {

bool same_minute(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute;
}

}  // namespace

void clsLumora::tick_periodic_saves(const std::optional<SkippedSpan>& idle_span) {
  const LocalTime now = services_.clock.now();
  const std::optional<LocalTime> previous = previous_save_check_;
  previous_save_check_ = now;
  // A late heartbeat (a busy machine, a fast clock) can skip second 59: the first tick of a
  // later minute saves the minute that ended unsaved, or a kill would lose it.
  const bool late_after_end =
      previous && previous->second != 59 && *previous < now && !same_minute(*previous, now);
  // An idle stretch the heartbeat slept through: the save of the last minute end it held.
  const bool slept_through_end = idle_span && skipped_end_of(*idle_span, 60);
  if (now.second != 59 && !late_after_end && !slept_through_end) return;
  // The day's change has saved the old day's row already.
  const bool same_day = previous && previous->day == now.day && previous->month == now.month &&
                        previous->year == now.year;
  const bool missed_hour_end = same_day && ((late_after_end && previous->minute == 59) ||
                                            (idle_span && skipped_end_of(*idle_span, 3600)));
  // The minute's save is repeated a minute later, and its file's flush keeps it whole.
  usage_registry_save(SaveDurability::frequent);
  // The hour's row holds the pattern just flushed in the registry, which a restart after a
  // power cut stores again, so its commit need not wait for the disk. The day's last row
  // (at the day's change, before a sleep, at the end) is flushed.
  if ((now.second == 59 && now.minute == 59) || missed_hour_end)
    usage_database_save(RowDurability::deferred);
}

std::int16_t clsLumora::take_late_request() {
  const int previous = previous_tick_minute_;
  const int m = oFunctions().f_now2mins();
  previous_tick_minute_ = m;
  // Only from the minute just before: a request before a sleep is not shown on waking.
  if (previous < 0 || (m - previous + kMinutesPerDay) % kMinutesPerDay != 1) return kNoBreak;
  const BreakTable::Row& row = break_table_.row(previous);
  if (row[kColKind] != 1 || row[kColHandled] != 0 || row[kColType] < 1) return kNoBreak;
  break_table_.mark_handled(previous);
  return row[kColType];
}

void clsLumora::tick_current_minute(std::int16_t due) {
  const std::int16_t m = oFunctions().f_now2mins();
  const BreakTable::Row& row = break_table_.row(m);
  if (row[kColType] < 1) return;
  if (listener_) listener_->hide_balloon_tip();
  if (row[kColHandled] == 1) return;
  break_table_.mark_handled(m);  // each row is dealt with once, by the first tick of its minute
  if (LM_DEBUG != 0) schedule_debug(1);

  const std::int16_t type = row[kColType];
  const std::int16_t kind = row[kColKind];
  if (type != kMicroPause && type != kRestBreak) return;
  const bool planned = kind == 0;
  if (planned && !planned_break_meets_postponed(type)) return;
  if (planned && !planned_break_meets_held(type)) return;
  const bool shown = (planned && due != 0) || kind == 1;
  if (!shown) {
    record_break_check(type);
    return;
  }
  // Breaks the user asked for are never held.
  if (planned && hold_if_quiet(type)) return;
  raise_break(type, as_flag(kind > 0));
}

void clsLumora::raise_break(std::int16_t type, std::int16_t manual, int postponed) {
  const bool micro = type == kMicroPause;
  raised_ = RaisedBreak{type, manual != kFlagFalse, postponed};
  log(micro ? "Raising break :: Micro Pause" : "Raising break :: Rest Break");
  // The break window tells the longest rest, whether or not the main window was showing it.
  build_rest_texts();
  if (!listener_) return;
  listener_->breakDue(type, micro ? break1_mark_seconds_ : break2_mark_seconds_,
                      micro ? break1_message_ : break2_message_,
                      micro ? break1_cancel : break2_cancel, manual);
}

void clsLumora::record_break_check(std::int16_t type) {
  // Enough rest was taken: it counts as the break, and the next one measures from now.
  const double checked_at = now();
  const LocalTime t = from_serial_date(checked_at);
  const std::string at =
      clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(t.hour * 60 + t.minute));
  if (type == kMicroPause) {
    stats_last_micropauseend = checked_at;
    stats_last_micropauseendenglish = "Last Micro Pause check was at " + at;
    stats_last_micropauseendnote = kBreakNoteChecked;
  } else {
    stats_last_restbreakend = checked_at;
    stats_last_restbreakendenglish = "Last Rest Break check was at " + at;
    stats_last_restbreakendnote = kBreakNoteChecked;
  }
}

}  // namespace lumora

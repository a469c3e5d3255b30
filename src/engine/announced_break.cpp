// clsLumora: the planned break the one-minute notice announced, which the user may start at
// once or put off from the notice itself.
#include <string>

#include "engine/clsLumora.h"

namespace lumora {

namespace {

std::string break_name(std::int16_t type) {
  return type == kMicroPause ? "Micro Pause" : "Rest Break";
}

}  // namespace

bool clsLumora::announced_break_open(std::int16_t type, std::int16_t minute) const {
  if (type != kMicroPause && type != kRestBreak) return false;
  if (breaks_enabled_ == 0 || held_.quiet() || held_.waiting()) return false;
  if (minute < oFunctions().f_now2mins() || minute >= kMinutesPerDay) return false;
  const BreakTable::Row& row = break_table_.row(minute);
  return row[kColType] == type && row[kColHandled] == 0 && row[kColKind] == 0 && break_needed(type);
}

bool clsLumora::announced_break_postponable(std::int16_t type, std::int16_t minute) const {
  // Not yet put off: the break window would offer its button for it.
  return announced_break_open(type, minute) && postpone_allowed(type, 0);
}

bool clsLumora::start_announced_break(std::int16_t type, std::int16_t minute) {
  if (!announced_break_open(type, minute)) {
    log("Not starting announced break :: " + break_name(type) + " (no longer due)");
    return false;
  }
  // Its minute is passed over; the next tick deals with it as that minute would have.
  break_table_.mark_handled(minute);
  started_early_ = type;
  log("Starting announced break now :: " + break_name(type));
  return true;
}

bool clsLumora::postpone_announced_break(std::int16_t type, std::int16_t minute) {
  if (!announced_break_open(type, minute)) {
    log("Not postponing break :: " + break_name(type) + " (no longer due)");
    return false;
  }
  if (!postpone_allowed(type, 0)) {
    log("Not postponing break :: " + break_name(type) + " (not allowed)");
    return false;
  }
  // Its minute is passed over as if the break had come then.
  break_table_.mark_handled(minute);
  if (!planned_break_meets_postponed(type) || !planned_break_meets_held(type)) return true;
  return postpone_break(type, 0);
}

void clsLumora::tick_started_early() {
  if (started_early_ == kNoBreak) return;
  const std::int16_t type = started_early_;
  started_early_ = kNoBreak;
  if (listener_) listener_->hide_balloon_tip();
  if (!planned_break_meets_postponed(type) || !planned_break_meets_held(type)) return;
  if (!break_needed(type)) {
    record_break_check(type);
    return;
  }
  if (hold_if_quiet(type)) return;
  raise_break(type, kFlagFalse);
}

}  // namespace lumora

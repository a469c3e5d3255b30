// clsLumora: breaks the user put off for a few minutes from the break window.
#include <string>

#include "engine/clsLumora.h"

namespace lumora {

namespace {

constexpr double kSecondsPerDay = 86400;

std::string break_name(std::int16_t type) {
  return type == kMicroPause ? "Micro Pause" : "Rest Break";
}

}  // namespace

bool clsLumora::postpone_allowed(std::int16_t type, int postponed_before) const {
  if (type != kMicroPause && type != kRestBreak) return false;
  const std::int16_t allowed = type == kMicroPause ? break1_postpone : break2_postpone;
  return allowed != kFlagFalse && postponed_before >= 0 && postponed_before < kPostponeLimit;
}

bool clsLumora::raised_break_postponable() const {
  return !raised_.manual && postpone_allowed(raised_.type, raised_.postponed);
}

bool clsLumora::postpone_break(std::int16_t type, int postponed_before) {
  if (!postpone_allowed(type, postponed_before)) {
    log("Not postponing break :: " + break_name(type) + " (not allowed)");
    return false;
  }
  const int times = postponed_before + 1;
  // The table is left alone: the rest of the day's breaks keep their minutes.
  postponed_ = PostponedBreak{type, now() + kPostponeSeconds / kSecondsPerDay, times};
  log("Postponing break :: " + break_name(type) + " (5 minutes, " + std::to_string(times) + " of " +
      std::to_string(kPostponeLimit) + ")");
  return true;
}

bool clsLumora::planned_break_meets_postponed(std::int16_t type) {
  if (!postponed_) return true;
  if (postponed_->type == kRestBreak && type == kMicroPause) {
    // The Rest Break coming back gives the rest this Micro Pause would.
    log("Dropping break :: Micro Pause (a postponed Rest Break is waiting)");
    return false;
  }
  drop_postponed_break("a later " + break_name(type) + " is due");
  return true;
}

void clsLumora::tick_postponed_break() {
  // A tiny allowance: the return moment is a serial date, the clock reads whole seconds.
  if (!postponed_ || now() < postponed_->returns_at - 1e-7) return;
  const PostponedBreak postponed = *postponed_;
  postponed_.reset();
  if (!break_needed(postponed.type)) {
    log("Dropping postponed break :: " + break_name(postponed.type) +
        " (rest taken while it waited)");
    record_break_check(postponed.type);
    return;
  }
  if (hold_if_quiet(postponed.type, postponed.times)) return;
  log("Returning postponed break :: " + break_name(postponed.type));
  raise_break(postponed.type, kFlagFalse, postponed.times);
}

void clsLumora::drop_postponed_break(const std::string& why) {
  if (!postponed_) return;
  log("Dropping postponed break :: " + break_name(postponed_->type) + " (" + why + ")");
  postponed_.reset();
}

}  // namespace lumora

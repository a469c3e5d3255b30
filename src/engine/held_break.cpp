// clsLumora: planned breaks that wait while the user must not be interrupted.
#include <string>
#include <utility>

#include "engine/clsLumora.h"
#include "platform/quiet_programs.h"

namespace lumora {

namespace {

// RSI does not wait for the presentation to end: a Rest Break is shown after this long.
constexpr long kRestBreakHoldLimitSeconds = 30 * 60;
// While a break waits, the quiet is asked about this often rather than every second.
constexpr long kHeldRecheckSeconds = 5;
constexpr double kSecondsPerDay = 86400;
constexpr const char* kOwnQuietReason = "Lumora is quiet";

std::string break_name(std::int16_t type) {
  return type == kMicroPause ? "Micro Pause" : "Rest Break";
}

}  // namespace

void clsLumora::quiet_for(long seconds) {
  quiet_until_ = now() + static_cast<double>(seconds) / kSecondsPerDay;
  log("quiet_for() :: " + std::to_string(seconds) + " seconds");
}

void clsLumora::quiet_end() {
  if (quiet_until_ == 0) return;
  quiet_until_ = 0;
  held_checked_ = 0;  // a waiting break is looked at by the next tick
  log("quiet_end() :: ended by the user");
}

void clsLumora::tick_own_quiet_end() {
  if (quiet_until_ == 0 || now() < quiet_until_) return;
  quiet_until_ = 0;
  held_checked_ = 0;
  log("quiet_end() :: the quiet time is over");
  if (listener_) listener_->quietEnded();
}

std::string clsLumora::quiet_reason() {
  if (quiet_until_ != 0) return kOwnQuietReason;
  return desktop_quiet_reason();
}

std::string clsLumora::quiet_reason_in(long seconds) {
  // The own quiet time is known ahead; the desktop's can only be asked as it is now.
  const double moment = now() + static_cast<double>(seconds) / kSecondsPerDay;
  if (quiet_until_ != 0 && moment < quiet_until_) return kOwnQuietReason;
  return desktop_quiet_reason();
}

std::string clsLumora::desktop_quiet_reason() {
  if (break_hold_quiet_ != 0 && services_.quiet != nullptr) {
    std::string reason = services_.quiet->quiet_reason();
    if (!reason.empty()) return reason;
  }
  if (break_hold_calls_ != 0 && services_.calls != nullptr)
    return services_.calls->call_reason(listed_program_names(break_hold_programs_));
  return {};
}

bool clsLumora::planned_break_meets_held(std::int16_t type) {
  if (!held_) return true;
  if (held_->type == kRestBreak && type == kMicroPause) {
    // The waiting Rest Break gives the rest this Micro Pause would.
    log("Dropping break :: Micro Pause (a Rest Break is waiting)");
    return false;
  }
  drop_held_break("a later " + break_name(type) + " is due");
  return true;
}

bool clsLumora::hold_if_quiet(std::int16_t type, int postponed) {
  const std::string reason = quiet_reason();
  if (reason.empty()) return false;
  held_ = HeldBreak{type, now(), postponed, reason};
  held_checked_ = now();
  log("Holding break :: " + break_name(type) + " (" + reason + ")");
  return true;
}

void clsLumora::tick_held_break() {
  if (!held_) return;
  const HeldBreak held = *held_;
  const bool at_limit =
      held.type == kRestBreak && seconds_since(held.since) >= kRestBreakHoldLimitSeconds;
  if (!at_limit) {
    if (held_checked_ != 0 && seconds_since(held_checked_) < kHeldRecheckSeconds) return;
    held_checked_ = now();
    std::string reason = quiet_reason();
    if (!reason.empty()) {
      note_held_reason(std::move(reason));
      return;
    }
  }
  held_.reset();
  if (at_limit) {
    log("Releasing held break :: Rest Break (waited 30 minutes)");
    raise_break(held.type, kFlagFalse, held.postponed);
  } else if (break_needed(held.type)) {
    log("Releasing held break :: " + break_name(held.type));
    raise_break(held.type, kFlagFalse, held.postponed);
  } else {
    log("Dropping held break :: " + break_name(held.type) + " (rest taken while it waited)");
    record_break_check(held.type);
  }
}

void clsLumora::note_held_reason(std::string reason) {
  if (reason == held_->reason) return;
  log("Break still held :: " + break_name(held_->type) + " (" + reason + ")");
  held_->reason = std::move(reason);
}

void clsLumora::drop_held_break(const std::string& why) {
  if (!held_) return;
  log("Dropping held break :: " + break_name(held_->type) + " (" + why + ")");
  held_.reset();
}

}  // namespace lumora

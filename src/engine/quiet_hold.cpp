// clsLumora: planned breaks that wait while the user must not be interrupted.
#include <string>
#include <utility>

#include "engine/clsLumora.h"
#include "platform/quiet_programs.h"

namespace lumora {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr const char* kOwnQuietReason = "Lumora is quiet";

// Every type but kMicroPause reads as a Rest Break, kNoBreak included.
std::string break_name(std::int16_t type) {
  return type == kMicroPause ? "Micro Pause" : "Rest Break";
}

}  // namespace

void clsLumora::quiet_for(long seconds) {
  held_.quiet_for(now(), seconds);
  log("quiet_for() :: " + std::to_string(seconds) + " seconds");
}

void clsLumora::quiet_end() {
  if (!held_.end_quiet()) return;
  log("quiet_end() :: ended by the user");
}

void clsLumora::tick_own_quiet_end() {
  if (!held_.quiet_over(now())) return;
  // Cleared before the listener is told, so its handler already finds the quiet over and the next
  // tick does not announce it again.
  held_.end_quiet();
  log("quiet_end() :: the quiet time is over");
  if (listener_) listener_->quietEnded();
}

std::string clsLumora::quiet_reason() {
  // Looks only at whether a quiet time is set, not at the clock: one that has run out still counts
  // until tick_own_quiet_end or quiet_end clears it.
  if (held_.quiet()) return kOwnQuietReason;
  return desktop_quiet_reason();
}

std::string clsLumora::quiet_reason_in(long seconds) {
  // The own quiet time is known ahead; the desktop's can only be asked as it is now.
  const double moment = now() + static_cast<double>(seconds) / kSecondsPerDay;
  if (held_.quiet_at(moment)) return kOwnQuietReason;
  return desktop_quiet_reason();
}

std::string clsLumora::desktop_quiet_reason() {
  // An empty reason means not quiet. Calls and listed programs are asked about only when the first
  // source is off, absent or has no reason.
  if (break_hold_quiet_ != 0 && services_.quiet != nullptr) {
    std::string reason = services_.quiet->quiet_reason();
    if (!reason.empty()) return reason;
  }
  if (break_hold_calls_ != 0 && services_.calls != nullptr)
    return services_.calls->call_reason(listed_program_names(break_hold_programs_));
  return {};
}

bool clsLumora::planned_break_meets_held(std::int16_t type) {
  if (!held_.waiting()) return true;
  if (held_.type() == kRestBreak && type == kMicroPause) {
    // The waiting Rest Break gives the rest this Micro Pause would.
    log("Dropping break :: Micro Pause (a Rest Break is waiting)");
    return false;
  }
  // Only one break can wait, so a later one of the same type, or a Rest Break after a Micro Pause,
  // takes the place of the held one.
  drop_held_break("a later " + break_name(type) + " is due");
  return true;
}

bool clsLumora::hold_if_quiet(std::int16_t type, int postponed) {
  const std::string reason = quiet_reason();
  if (reason.empty()) return false;
  held_.hold(type, now(), postponed, reason);
  log("Holding break :: " + break_name(type) + " (" + reason + ")");
  return true;
}

void clsLumora::tick_held_break() {
  if (!held_.waiting()) return;
  // At the limit neither the quiet nor the rest taken is looked at: a Rest Break held at 10:00:00
  // is raised by the first tick from 10:30:00 on. A Micro Pause has no such limit and waits until
  // the quiet ends.
  const bool at_limit = held_.at_hold_limit(now());
  if (!at_limit) {
    if (!held_.take_recheck(now())) return;
    std::string reason = quiet_reason();
    if (!reason.empty()) {
      note_held_reason(std::move(reason));
      return;
    }
  }
  // Taken out before raise_break runs, so the engine no longer counts it as waiting while it is
  // being shown.
  const HeldBreak::Waiting held = *held_.release();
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
  // The text is moved away in the next step, so the log line needs its own copy.
  const std::string shown = reason;
  if (!held_.note_reason(std::move(reason))) return;
  log("Break still held :: " + break_name(held_.type()) + " (" + shown + ")");
}

void clsLumora::drop_held_break(const std::string& why) {
  if (!held_.waiting()) return;
  // Logged before the release, after which type() would give kNoBreak.
  log("Dropping held break :: " + break_name(held_.type()) + " (" + why + ")");
  held_.release();
}

}  // namespace lumora

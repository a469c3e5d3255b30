/*
 * Keeps the end of the own quiet time and at most one waiting break, independently of each other,
 * and judges both against the moment the caller passes in. Nothing here expires by itself: an
 * owner must call end_quiet and release.
 */
#include "engine/held_break.h"

#include <utility>

#include "engine/serial_seconds.h"

namespace lumora {

namespace {
constexpr double kSecondsPerDay = 86400;
}  // namespace

void HeldBreak::quiet_for(double now, long seconds) {
  quiet_until_ = now + static_cast<double>(seconds) / kSecondsPerDay;
}

bool HeldBreak::end_quiet() {
  if (quiet_until_ == 0) return false;
  quiet_until_ = 0;
  // Zero makes the next take_recheck succeed without waiting out its five seconds.
  checked_ = 0;
  return true;
}

void HeldBreak::hold(std::int16_t type, double now, int postponed, std::string reason) {
  waiting_ = Waiting{type, now, postponed, std::move(reason)};
  checked_ = now;
}

bool HeldBreak::at_hold_limit(double now) const {
  return waiting_ && waiting_->type == kRestBreak &&
         seconds_between(waiting_->since, now) >= kRestBreakHoldLimitSeconds;
}

bool HeldBreak::take_recheck(double now) {
  if (checked_ != 0 && seconds_between(checked_, now) < kRecheckSeconds) return false;
  checked_ = now;
  return true;
}

bool HeldBreak::note_reason(std::string reason) {
  if (!waiting_ || reason == waiting_->reason) return false;
  waiting_->reason = std::move(reason);
  return true;
}

std::optional<HeldBreak::Waiting> HeldBreak::release() {
  std::optional<Waiting> taken = std::move(waiting_);
  // Moving from an optional leaves it engaged, so without this waiting() would stay true.
  waiting_.reset();
  return taken;
}

}  // namespace lumora

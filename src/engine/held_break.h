#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/break_types.h"

namespace lumora {

// Lumora's own quiet time and the planned break waiting for the quiet to end. Only the
// state and its time rules: the engine asks the desktop why it is quiet, logs and raises.
// Every moment is a serial date.
class HeldBreak {
 public:
  struct Waiting {
    std::int16_t type;
    double since;        // fell due
    int postponed = 0;   // how often the user had put it off before it was held
    std::string reason;  // why it waits, as last asked
  };

  // RSI does not wait for the presentation to end: a Rest Break is shown after this long.
  static constexpr long kRestBreakHoldLimitSeconds = 30 * 60;
  // While a break waits, the quiet is asked about this often rather than every second.
  static constexpr long kRecheckSeconds = 5;

  // --- own quiet time ---
  void quiet_for(double now, long seconds);
  // Ends the own quiet time, so a waiting break is looked at at once; false when it was not
  // quiet.
  bool end_quiet();
  // 0 when it is not quiet.
  double quiet_until() const { return quiet_until_; }
  bool quiet() const { return quiet_until_ != 0; }
  // Whether the own quiet time still runs at `moment`.
  bool quiet_at(double moment) const { return quiet() && moment < quiet_until_; }
  // Whether the own quiet time ran out by `now`.
  bool quiet_over(double now) const { return quiet() && now >= quiet_until_; }

  // --- the waiting break ---
  bool waiting() const { return waiting_.has_value(); }
  // kNoBreak when none waits.
  std::int16_t type() const { return waiting_ ? waiting_->type : kNoBreak; }
  // Empty when none waits.
  std::string reason() const { return waiting_ ? waiting_->reason : std::string(); }
  void hold(std::int16_t type, double now, int postponed, std::string reason);
  // A waiting Rest Break that waited as long as a Rest Break may.
  bool at_hold_limit(double now) const;
  // Whether the quiet is to be asked about again; when true, counts `now` as asked.
  bool take_recheck(double now);
  // The waiting break waits for `reason` now: false when that is the reason it had.
  bool note_reason(std::string reason);
  // Takes the waiting break out; nothing when none waits.
  std::optional<Waiting> release();

 private:
  std::optional<Waiting> waiting_;
  double checked_ = 0;  // the quiet was last asked about
  double quiet_until_ = 0;
};

}  // namespace lumora

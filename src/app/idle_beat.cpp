#include "app/idle_beat.h"

#include "app/heartbeat_timer.h"

namespace lumora {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// Half a second as a serial date: two readings of the clock closer than this are the same
// second.
constexpr double kHalfSecond = 0.5 / kSecondsPerDay;

}  // namespace

IdleBeat::IdleBeat(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
  connect(parts_.alarm, &ClockAlarm::rang, this, &IdleBeat::deadline_came);
  connect(parts_.alarm, &ClockAlarm::clock_set, this, &IdleBeat::deadline_came);
}

IdleBeat::~IdleBeat() {
  if (asleep_) stop_watching();
}

void IdleBeat::heartbeat() {
  const SkippedSeconds skipped = next_skipped_;
  next_skipped_ = SkippedSeconds::away;
  run_beat(skipped);
  sleep_if_quiet();
}

bool IdleBeat::run_beat(SkippedSeconds skipped) {
  const std::optional<bool> input = parts_.beat(skipped);
  if (!input) return false;
  quiet_beats_ = *input ? 0 : quiet_beats_ + 1;
  return true;
}

void IdleBeat::sleep_if_quiet() {
  if (asleep_ || machine_asleep_ || stopped_ || quiet_beats_ < kQuietBeatsBeforeSleep) return;
  if (!parts_.may_sleep()) return;
  fall_asleep();
}

bool IdleBeat::fall_asleep() {
  const std::optional<double> duty = parts_.next_duty();
  // A duty in the coming second is the next beat's anyway.
  const double next_second = parts_.clock->now_serial() + 1.0 / kSecondsPerDay;
  if (!duty || *duty < next_second + kHalfSecond) return false;
  const std::vector<int> descriptors = parts_.keys->arm_input_wake();
  if (descriptors.empty()) {
    // A source that cannot watch now is asked again after another quiet minute, not at
    // every beat.
    quiet_beats_ = 0;
    return false;
  }
  if (!parts_.alarm->arm(*duty)) {
    parts_.keys->disarm_input_wake();
    quiet_beats_ = 0;
    return false;
  }
  for (const int descriptor : descriptors) {
    auto notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &IdleBeat::input_readable);
    notifiers_.push_back(std::move(notifier));
  }
  parts_.heartbeat->setEnabled(false);
  slept_at_boot_ms_ = parts_.clock->boot_milliseconds();
  if (parts_.monotonic_ms) slept_at_monotonic_ms_ = parts_.monotonic_ms();
  deadline_ = duty;
  asleep_ = true;
  return true;
}

void IdleBeat::stop_watching() {
  // The notifier whose signal runs this may not be destroyed under it.
  for (std::unique_ptr<QSocketNotifier>& notifier : notifiers_) {
    notifier->setEnabled(false);
    notifier.release()->deleteLater();
  }
  notifiers_.clear();
  parts_.alarm->disarm();
  parts_.keys->disarm_input_wake();
  asleep_ = false;
  deadline_.reset();
}

void IdleBeat::input_readable() {
  if (!asleep_) return;
  // Other traffic on the descriptor leaves the sleep as it is.
  if (!parts_.keys->take_input_wake()) return;
  // The input counts in the heartbeat's next beat, which also enters the skipped seconds.
  next_skipped_ = skipped_in_sleep();
  stop_watching();
  quiet_beats_ = 0;
  resume_heartbeat();
}

void IdleBeat::deadline_came() {
  if (!asleep_) return;
  const SkippedSeconds skipped = skipped_in_sleep();
  stop_watching();
  // Still nobody typing: straight back to sleep until the next duty. An alarm that came
  // before its second (a clock that disagrees with the alarm's) gets the heartbeat instead,
  // so no second has more than one wake.
  if (run_beat(skipped) && quiet_beats_ >= kQuietBeatsBeforeSleep && parts_.may_sleep() &&
      fall_asleep())
    return;
  resume_heartbeat();
}

void IdleBeat::catch_up() {
  SkippedSeconds skipped = next_skipped_;
  if (asleep_) {
    skipped = skipped_in_sleep();
    stop_watching();
  } else if (next_skipped_ != SkippedSeconds::idle) {
    // Awake, and the next beat is no catch-up: nothing was skipped.
    return;
  }
  next_skipped_ = SkippedSeconds::away;
  run_beat(skipped);
  // What the user does next starts a new quiet minute.
  quiet_beats_ = 0;
  resume_heartbeat();
}

void IdleBeat::machine_sleeps() {
  catch_up();
  machine_asleep_ = true;
}

void IdleBeat::machine_woke() {
  machine_asleep_ = false;
  next_skipped_ = SkippedSeconds::away;
  quiet_beats_ = 0;
}

void IdleBeat::stop() {
  catch_up();
  stopped_ = true;
}

SkippedSeconds IdleBeat::skipped_in_sleep() const {
  if (!parts_.monotonic_ms) return SkippedSeconds::idle;
  const std::int64_t passed = parts_.clock->boot_milliseconds() - slept_at_boot_ms_;
  const std::int64_t running = parts_.monotonic_ms() - slept_at_monotonic_ms_;
  return passed - running > kSuspendedToleranceMs ? SkippedSeconds::away : SkippedSeconds::idle;
}

void IdleBeat::resume_heartbeat() {
  if (!stopped_) parts_.heartbeat->setEnabled(true);
}

}  // namespace lumora

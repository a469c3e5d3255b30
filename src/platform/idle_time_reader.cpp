#include "platform/idle_time_reader.h"

namespace lumora {

namespace {
// An idle time that grows this much per second counts milliseconds; one that grows about
// one per second counts seconds.
constexpr double kMillisecondGrowth = 100.0;
constexpr double kSecondGrowth = 10.0;
}  // namespace

IdleTimeReader::IdleTimeReader(Unit unit, std::uint64_t first_reading, Moment read)
    : unit_(unit), previous_(first_reading), previous_at_(read) {}

void IdleTimeReader::learn_unit(std::uint64_t reading, double seconds_between) {
  if (reading <= previous_ || seconds_between < 0.5) return;
  const double growth = static_cast<double>(reading - previous_) / seconds_between;
  if (growth >= kMillisecondGrowth) unit_ = Unit::kMilliseconds;
  if (growth <= kSecondGrowth) unit_ = Unit::kSeconds;
}

bool IdleTimeReader::input_since_previous(std::uint64_t reading, Moment read) {
  if (unit_ == Unit::kLearnt) {
    learn_unit(reading, std::chrono::duration<double>(read.asked - previous_at_.asked).count());
  }
  const double seconds_between =
      std::chrono::duration<double>(read.asked - previous_at_.asked).count();
  bool input = false;
  switch (unit_) {
    case Unit::kMilliseconds: {
      using std::chrono::milliseconds;
      const TimePoint earliest_input = read.asked - milliseconds(reading) - milliseconds(1);
      const TimePoint latest_previous_input = previous_at_.answered - milliseconds(previous_);
      input = earliest_input > latest_previous_input;
      break;
    }
    case Unit::kSeconds:
      // Whole seconds: 0 means input within the last second.
      input = static_cast<double>(reading) < seconds_between;
      break;
    case Unit::kLearnt:
      // Until the unit is known, only a reset of the idle time is sure to mean input.
      input = reading < previous_ || reading == 0;
      break;
  }
  previous_ = reading;
  previous_at_ = read;
  return input;
}

}  // namespace lumora

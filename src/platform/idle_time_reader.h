#pragma once

#include <chrono>
#include <cstdint>

namespace lumora {

// Turns successive readings of a desktop's idle time (time since its last input) into
// whether input came between two readings: it did when the idle time is shorter than the
// time since the previous reading.
class IdleTimeReader {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  // kLearnt: the service does not say whether it counts seconds or milliseconds (the
  // screen-saver interface documents seconds, some desktops answer milliseconds); the unit
  // is learnt from how fast an untouched idle time grows.
  enum class Unit { kMilliseconds, kSeconds, kLearnt };

  IdleTimeReader(Unit unit, std::uint64_t first_reading, TimePoint read_at);

  bool input_since_previous(std::uint64_t reading, TimePoint read_at);
  Unit unit() const { return unit_; }

 private:
  void learn_unit(std::uint64_t reading, double seconds_between);

  Unit unit_;
  std::uint64_t previous_;
  TimePoint previous_at_;
};

}  // namespace lumora

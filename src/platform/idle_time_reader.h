#pragma once

#include <chrono>
#include <cstdint>

namespace lumora {

// Turns successive readings of a desktop's idle time (time since its last input) into
// whether input came between two readings. A reading in milliseconds places the last input
// within a span (the desktop measures somewhere between our question and its answer, and
// rounds down): there was new input when the span now lies wholly after the span the
// previous reading gave, so one key counts once however close to a reading it came.
class IdleTimeReader {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  // kLearnt: the service does not say whether it counts seconds or milliseconds (the
  // screen-saver interface documents seconds, some desktops answer milliseconds); the unit
  // is learnt from how fast an untouched idle time grows.
  enum class Unit { kMilliseconds, kSeconds, kLearnt };

  // When a reading was asked for and when its answer came.
  struct Moment {
    TimePoint asked;
    TimePoint answered;
  };

  IdleTimeReader(Unit unit, std::uint64_t first_reading, Moment read);

  bool input_since_previous(std::uint64_t reading, Moment read);
  Unit unit() const { return unit_; }

 private:
  void learn_unit(std::uint64_t reading, double seconds_between);

  Unit unit_;
  std::uint64_t previous_;
  Moment previous_at_;
};

}  // namespace lumora

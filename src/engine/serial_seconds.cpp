#include "engine/serial_seconds.h"

#include <cmath>

#include "util/numeric.h"

namespace lumora {

long long seconds_between(double from_serial, double to_serial) {
  // Both ends to the millisecond first, so a whole-second time that the float keeps as
  // x.9999999 still counts as x + 1.
  const auto whole_seconds = [](double value) {
    return static_cast<long long>(floor_value(round_half_even(value * 86400000.0) / 1000.0));
  };
  return whole_seconds(to_serial) - whole_seconds(from_serial);
}

long long serial_whole_seconds(double serial) { return std::llround(serial * 86400.0); }

double serial_date_of_seconds(long long seconds) { return static_cast<double>(seconds) / 86400.0; }

}  // namespace lumora

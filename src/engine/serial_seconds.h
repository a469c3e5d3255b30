#pragma once

namespace lumora {

// Whole seconds from one serial date to a later one (second boundaries crossed).
long long seconds_between(double from_serial, double to_serial);

// A serial date of a whole second as the count of seconds since the serial dates' start,
// and back: the engine's plans for the coming seconds are whole-second arithmetic.
long long serial_whole_seconds(double serial);
double serial_date_of_seconds(long long seconds);

// Seconds (counted as serial_whole_seconds does) that had no tick, first and last included.
struct SkippedSpan {
  long long first;
  long long last;
};

}  // namespace lumora

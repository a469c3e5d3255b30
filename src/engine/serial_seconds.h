#pragma once

namespace lumora {

// Whole seconds from one serial date to a later one (second boundaries crossed).
long long seconds_between(double from_serial, double to_serial);

}  // namespace lumora

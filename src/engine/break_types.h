#pragma once

#include <cstdint>

namespace lumora {

// Break type codes.
inline constexpr std::int16_t kNoBreak = 0;
inline constexpr std::int16_t kMicroPause = 1;
inline constexpr std::int16_t kRestBreak = 2;

}  // namespace lumora

#pragma once

#include <cmath>

namespace lumora {

// The windows' layouts are designed in twips; at the 96 dots per inch they were designed for,
// 15 twips make a pixel.
inline constexpr int kTwipsPerPixel = 15;

// The nearest whole pixel to a length in twips.
inline int twips_to_pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

}  // namespace lumora

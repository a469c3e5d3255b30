#pragma once

#include <cstdint>

namespace lumora {

// An opaque handle of a window of ours; the windows layer decides what it points at.
using WindowHandle = std::uintptr_t;

// Keeps a window above all others, without moving or resizing it. The windows layer
// implements it; the utilities only call it.
class TopMostService {
 public:
  virtual ~TopMostService() = default;
  // Puts the window into (true) or out of (false) the always-on-top band; answers
  // non-zero on success, 0 on failure.
  virtual std::int32_t set_topmost(WindowHandle window, bool topmost) = 0;
};

}  // namespace lumora

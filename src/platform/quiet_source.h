#pragma once

#include <string>

namespace lumora {

// Whether the user must not be interrupted now: a full-screen program has the focus, or the
// desktop's do-not-disturb is on. Asked only at a break moment (and now and then while a
// break waits), never every second.
class QuietSource {
 public:
  virtual ~QuietSource() = default;
  // Why it is quiet now, in a few words for the debug log ("full-screen window"); the
  // empty text when it is not.
  virtual std::string quiet_reason() = 0;
};

}  // namespace lumora

#pragma once

#include <memory>

#include "platform/quiet_calls.h"
#include "platform/quiet_do_not_disturb.h"
#include "platform/quiet_fullscreen_x11.h"
#include "platform/quiet_source.h"

namespace lumora {

// The desktop's reasons for holding a break, for the engine: a focused full-screen window
// (on X11, read through the toolkit's own connection) and do-not-disturb on the session bus;
// and, apart from them, the user's calls and listed programs (calls()).
class QuietSignal final : public QuietSource {
 public:
  // Needs the QApplication to exist already.
  QuietSignal();
  std::string quiet_reason() override { return any_.quiet_reason(); }
  CallQuietSource& calls() { return calls_; }

 private:
  std::unique_ptr<X11FullScreenQuiet> full_screen_;  // only on X11
  DoNotDisturbQuiet do_not_disturb_;
  AnyQuietSource any_;
  CallQuiet calls_;
};

}  // namespace lumora

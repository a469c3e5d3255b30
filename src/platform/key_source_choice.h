#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/key_state.h"

namespace lumora {

// Where the choice of key-state source looks; from_environment() reads the real process.
struct KeySourceSettings {
  std::string requested;  // LUMORA_INPUT: "x11", "evdev", "none" or empty
  std::string display;    // DISPLAY
  std::string input_folder = "/dev/input";
  std::string wayland_display;  // WAYLAND_DISPLAY: set in a Wayland session
  static KeySourceSettings from_environment();
};

struct KeySourceChoice {
  std::unique_ptr<KeyStateSource> source;  // never null: a NullKeyStateSource when nothing works
  std::string name;                        // "x11", "evdev" or "none"
  // Empty when a source works; otherwise why keyboard activity cannot be observed and
  // what to do about it, for the main window's Next Message page.
  std::string problem;
  // Empty unless the source works but sees only part of the activity (X11 under a Wayland
  // session), for the same page.
  std::string notice;
};

// Picks the key-state source at start: LUMORA_INPUT when set, else X11 when the display
// works, else evdev when a device is readable, else none. In a Wayland session evdev is
// tried before X11, whose XWayland server shows only the input that goes to X11 programs.
// Every fallback and its reason is written to `log` (standard error in the program).
KeySourceChoice choose_key_source(const KeySourceSettings& settings, std::ostream& log);

}  // namespace lumora

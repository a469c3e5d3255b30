#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/key_state.h"
#include "platform/key_state_evdev.h"

namespace lumora {

// Where the choice of key-state source looks; from_environment() reads the real process.
struct KeySourceSettings {
  std::string requested;  // LUMORA_INPUT: "x11", "evdev", "idle", "none" or empty
  std::string display;    // DISPLAY
  std::string input_folder = "/dev/input";
  EvdevDeviceCheck evdev_device_check = inspect_evdev_device;
  std::string wayland_display;  // WAYLAND_DISPLAY: set in a Wayland session
  // DBUS_SESSION_BUS_ADDRESS, else the bus socket in XDG_RUNTIME_DIR when there is one.
  std::string session_bus;
  static KeySourceSettings from_environment();
};

struct KeySourceChoice {
  std::unique_ptr<KeyStateSource> source;  // never null: a NullKeyStateSource when nothing works
  std::string name;                        // "x11", "evdev", "idle" or "none"
  // Empty when a source works; otherwise why keyboard activity cannot be observed and
  // what to do about it, for the main window's Next Message page.
  std::string problem;
  // Empty unless the source works but sees other activity than the keys the probe asks
  // about: only part of it (X11 under a Wayland session) or all input (the idle time), for
  // the same page.
  std::string notice;
  // The one line the Next Message page shows: the problem, else the notice.
  const std::string& page_line() const { return problem.empty() ? notice : problem; }
};

// Picks the key-state source at start: LUMORA_INPUT when set, else X11 when the display
// works, else evdev when a device is readable, else none. In a Wayland session evdev is
// tried first (it sees the exact keys), then the desktop's idle time, then X11, whose
// XWayland server shows only the input that goes to X11 programs. Every source not taken
// and its reason is written to `log` (standard error in the program), which must outlive
// the source.
KeySourceChoice choose_key_source(const KeySourceSettings& settings, std::ostream& log);

}  // namespace lumora

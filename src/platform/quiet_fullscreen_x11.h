#pragma once

#include <cstdint>
#include <string>

#include "platform/quiet_source.h"

struct xcb_connection_t;

namespace lumora {

// Quiet while the focused window is full screen: the window manager's _NET_ACTIVE_WINDOW on
// the root window, and _NET_WM_STATE_FULLSCREEN in that window's _NET_WM_STATE. Read only
// when asked, with two property requests.
class X11FullScreenQuiet final : public QuietSource {
 public:
  // Reads through `connection` when given (borrowed: the toolkit's own connection), else
  // connects to `display_name` (empty: $DISPLAY) at the first question, and again after
  // the server went away.
  explicit X11FullScreenQuiet(xcb_connection_t* connection = nullptr,
                              std::string display_name = {});
  ~X11FullScreenQuiet() override;
  X11FullScreenQuiet(const X11FullScreenQuiet&) = delete;
  X11FullScreenQuiet& operator=(const X11FullScreenQuiet&) = delete;

  // "full-screen window", or empty.
  std::string quiet_reason() override;
  // Whether the focused window is full screen; false without a window manager that says.
  bool focused_window_full_screen();

 private:
  bool connected();
  std::uint32_t atom(const char* name);
  void disconnect();

  xcb_connection_t* connection_ = nullptr;
  bool owned_ = false;
  std::string display_name_;
  std::uint32_t root_ = 0;
};

}  // namespace lumora

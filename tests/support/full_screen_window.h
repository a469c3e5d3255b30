#pragma once

// A window of the test's own on an X display with a real window manager (Debian's
// openbox), asked to go full screen and back the way programs do it (_NET_WM_STATE).
#include <cstdint>
#include <string>

#include "desktop_process.h"

struct xcb_connection_t;

namespace lumora::test {

// openbox on `display`, ready once it has taken the screen (its check window is set).
class WindowManager {
 public:
  explicit WindowManager(const std::string& display);  // throws std::runtime_error
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  pid_t pid_ = -1;
};

class TestWindow {
 public:
  // Maps a window on `display`; full screen from the start when `full_screen`.
  TestWindow(const std::string& display, bool full_screen);  // throws std::runtime_error
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  // Asks the window manager to add or remove the full-screen state.
  void set_full_screen(bool full_screen);
  // Asks the window manager for the focus.
  void activate();
  // The window's _NET_WM_STATE holds _NET_WM_STATE_FULLSCREEN.
  bool full_screen();
  // The root's _NET_ACTIVE_WINDOW is this window.
  bool focused();
  std::uint32_t id() const { return window_; }

 private:
  std::uint32_t atom(const char* name);
  void send_to_root(std::uint32_t type, std::uint32_t d0, std::uint32_t d1);
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t window_ = 0;
};

}  // namespace lumora::test

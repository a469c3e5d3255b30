#pragma once

#include <optional>
#include <string>

namespace lumora {

// The graphical session the program starts in, as its environment describes it.
struct DisplaySession {
  std::string display;          // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string platform;         // QT_QPA_PLATFORM, as the user set it
  static DisplaySession from_environment();
};

// The one line for standard error when there is no desktop to show windows on, or nothing
// when there is one (or the user named a platform that needs none).
std::optional<std::string> missing_display_problem(const DisplaySession& session);

// The Qt platform to use when the user named none: on Wayland with XWayland there, the X11
// one, so the break window can stay above other windows (Wayland lets no program do that).
// Nothing keeps Qt's own choice.
std::optional<std::string> preferred_platform(const DisplaySession& session);

// Sets QT_QPA_PLATFORM to the preferred platform, before the QApplication is made.
void apply_preferred_platform(const DisplaySession& session);

}  // namespace lumora

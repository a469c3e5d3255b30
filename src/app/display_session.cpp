/*
 * Takes a one-time snapshot of three environment variables and decides from it alone whether a
 * display is missing and which Qt platform to prefer; only the last step writes to the
 * environment.
 */
#include "app/display_session.h"

#include <QCoreApplication>
#include <cstdlib>

namespace lumora {
namespace {

// Unset and set-but-empty variables both give "", so the empty() tests below treat them alike.
std::string env_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Qt's platforms that talk to a display server; any other one (offscreen, vnc, ...) is
// the user's deliberate choice and needs no DISPLAY.
bool needs_display_server(const std::string& platform) {
  // Matching by prefix also catches variants such as "wayland-egl".
  return platform.empty() || platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
}

}  // namespace

DisplaySession DisplaySession::from_environment() {
  return {env_or_empty("DISPLAY"), env_or_empty("WAYLAND_DISPLAY"),
          env_or_empty("QT_QPA_PLATFORM")};
}

std::optional<std::string> missing_display_problem(const DisplaySession& session) {
  if (!session.display.empty() || !session.wayland_display.empty()) return std::nullopt;
  if (!needs_display_server(session.platform)) return std::nullopt;
  return QCoreApplication::translate(
             "lumora::Main",
             "Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.")
      .toStdString();
}

std::optional<std::string> preferred_platform(const DisplaySession& session) {
  // DISPLAY=":0" with WAYLAND_DISPLAY="wayland-0" and no platform gives "xcb"; with either display
  // missing, nothing.
  if (!session.platform.empty() || session.wayland_display.empty() || session.display.empty()) {
    return std::nullopt;
  }
  return "xcb";
}

void apply_preferred_platform(const DisplaySession& session) {
  // The 1 overwrites a variable that exists but is empty; with 0 it would stay empty.
  if (const auto platform = preferred_platform(session))
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
}

}  // namespace lumora

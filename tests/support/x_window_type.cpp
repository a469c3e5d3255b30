/*
 * Tells a menu-like popup from other windows by asking the X server for the window's
 * override-redirect flag and its declared window types, over a connection opened for that one
 * question.
 */
#include "x_window_type.h"

#include "x_error_tolerance.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lumora::test {

namespace {

bool has_window_type(Display* x, Window window, Atom wanted) {
  const Atom type_property = XInternAtom(x, "_NET_WM_WINDOW_TYPE", False);
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(x, window, type_property, 0, 16, False, XA_ATOM, &actual_type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    // Xlib hands back 32-bit items as an array of C longs, the width of Atom, so the cast holds on
    // 64-bit systems too.
    if (format == 32) {
      const auto* types = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; ++i) found = found || types[i] == wanted;
    }
    XFree(data);
  }
  return found;
}

}  // namespace

bool is_popup_menu(const std::string& display, unsigned long window) {
  tolerate_vanished_windows();
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return false;
  XWindowAttributes attributes{};
  // The order matters: attributes are filled in once the first call succeeds.
  const bool popup =
      XGetWindowAttributes(x, window, &attributes) != 0 && attributes.override_redirect &&
      !has_window_type(x, window, XInternAtom(x, "_NET_WM_WINDOW_TYPE_TOOLTIP", False));
  XCloseDisplay(x);
  return popup;
}

}  // namespace lumora::test

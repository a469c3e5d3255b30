#pragma once

#include <string>

namespace lumora::test {

// Whether the window on `display` is a popup of the kind a menu is: it places itself
// (override-redirect) and is no tooltip. Qt marks a menu only as a normal window, so this is
// what tells it from a tray icon's balloon, which Qt marks as a tooltip. False for a window
// that is gone.
bool is_popup_menu(const std::string& display, unsigned long window);

}  // namespace lumora::test

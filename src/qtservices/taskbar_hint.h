#pragma once

class QWidget;

namespace lumora {

// Asks the window manager to leave the window out of the task bar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER). Call it just before the window is mapped:
// Qt keeps states it finds on an unmapped window. Does nothing off X11.
void set_skip_taskbar_hint(QWidget* window);

}  // namespace lumora

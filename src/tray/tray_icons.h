#pragma once

#include <QIcon>

namespace lumora {

// The tray's two pictures, 32 x 32 pixels, drawn in code: the idle icon and the break icon.
QIcon draw_idle_icon();
QIcon draw_break_icon();

}  // namespace lumora

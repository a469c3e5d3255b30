#include "qtservices/qt_topmost.h"

#include <QWidget>

namespace lumora {

std::int32_t QtTopMostService::set_topmost(WindowHandle window, bool topmost) {
  QWidget* widget = QWidget::find(static_cast<WId>(window));
  if (!widget) return 0;
  widget = widget->window();
  if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return 1;
  // Changing a window's flags hides it; a shown window is shown again in its new band.
  const bool was_visible = widget->isVisible();
  widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  if (was_visible) widget->show();
  return 1;
}

}  // namespace lumora

#include "tray/tray_icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace lumora {

namespace {

constexpr int kIconSize = 32;

// A round badge of one colour with white marks drawn by `marks`, reduced to an indexed
// image of at most 256 colours.
template <typename Marks>
QIcon draw_badge(const QColor& colour, Marks marks) {
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour.darker(140), 2));
  painter.setBrush(colour);
  painter.drawEllipse(QRectF(1.5, 1.5, kIconSize - 3, kIconSize - 3));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  marks(painter);
  painter.end();
  return QIcon(QPixmap::fromImage(image.convertToFormat(QImage::Format_Indexed8)));
}

}  // namespace

QIcon draw_idle_icon() {
  // A green badge with an "L".
  return draw_badge(QColor(46, 139, 87), [](QPainter& painter) {
    painter.drawRect(11, 8, 4, 16);
    painter.drawRect(11, 20, 11, 4);
  });
}

QIcon draw_break_icon() {
  // An orange badge with the two bars of a pause.
  return draw_badge(QColor(230, 110, 20), [](QPainter& painter) {
    painter.drawRect(10, 9, 4, 14);
    painter.drawRect(18, 9, 4, 14);
  });
}

}  // namespace lumora

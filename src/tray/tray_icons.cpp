#include "tray/tray_icons.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <cmath>
#include <initializer_list>

namespace lumora {

namespace {

constexpr int kIconSize = 32;
// Samples a pixel is split into along each axis for the smooth edge of the badge.
constexpr int kSamples = 4;
// The badge's circle: centre and radius of its outline, and the outline's width.
constexpr double kCentre = kIconSize / 2.0;
constexpr double kRadius = (kIconSize - 3) / 2.0;
constexpr double kOutlineWidth = 2.0;

// What covers one point of the picture: the white marks over the badge, the outline round
// its edge, the fill inside; nothing outside.
QRgb colour_at(double x, double y, QRgb fill, QRgb outline, std::initializer_list<QRectF> marks) {
  for (const QRectF& mark : marks) {
    if (mark.contains(x, y)) return qRgb(255, 255, 255);
  }
  const double distance = std::hypot(x - kCentre, y - kCentre);
  if (distance > kRadius + kOutlineWidth / 2) return qRgba(0, 0, 0, 0);
  if (distance >= kRadius - kOutlineWidth / 2) return outline;
  return fill;
}

// The picture as an indexed image whose colour table holds exactly its colours (a badge has
// far fewer than 256), so neither the colours nor the soft edge are rounded to a fixed
// palette.
QImage indexed(const QImage& image) {
  QList<QRgb> table;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!table.contains(image.pixel(x, y))) table.append(image.pixel(x, y));
    }
  }
  if (table.size() > 256) return image.convertToFormat(QImage::Format_Indexed8);
  QImage result(image.size(), QImage::Format_Indexed8);
  result.setColorTable(table);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      result.setPixel(x, y, static_cast<uint>(table.indexOf(image.pixel(x, y))));
    }
  }
  return result;
}

// A round badge of one colour with white marks, as an indexed image of at most 256 colours. Each
// pixel is the mean of kSamples x kSamples points, computed here rather than painted: the painter's
// antialiased fill starts a pool of threads the program would then keep for a picture drawn twice
// in its life.
QIcon draw_badge(const QColor& colour, std::initializer_list<QRectF> marks) {
  const QRgb fill = colour.rgb();
  const QRgb outline = colour.darker(140).rgb();
  QImage image(kIconSize, kIconSize, QImage::Format_ARGB32);
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      int red = 0, green = 0, blue = 0, alpha = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const QRgb sample =
              colour_at(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, fill, outline, marks);
          const int a = qAlpha(sample);
          red += qRed(sample) * a;
          green += qGreen(sample) * a;
          blue += qBlue(sample) * a;
          alpha += a;
        }
      }
      const int samples = kSamples * kSamples;
      image.setPixel(x, y,
                     alpha == 0 ? qRgba(0, 0, 0, 0)
                                : qRgba(red / alpha, green / alpha, blue / alpha, alpha / samples));
    }
  }
  return QIcon(QPixmap::fromImage(indexed(image)));
}

}  // namespace

QIcon draw_idle_icon() {
  // A green badge with an "L".
  return draw_badge(QColor(46, 139, 87), {QRectF(11, 8, 4, 16), QRectF(11, 20, 11, 4)});
}

QIcon draw_break_icon() {
  // An orange badge with the two bars of a pause.
  return draw_badge(QColor(230, 110, 20), {QRectF(10, 9, 4, 14), QRectF(18, 9, 4, 14)});
}

}  // namespace lumora

/*
 * Draws a day's minute pattern as a horizontal bar and puts the same data into words for assistive
 * technology. Setting a pattern stores it, rebuilds the description and requests a repaint;
 * painting later reads the stored string. A character's position is its minute after midnight, so
 * index 480 is 08:00.
 */
#include "app/usage_strip.h"

#include <QPainter>
#include <algorithm>

#include "util/minute_mark.h"

namespace lumora {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kStripHeightPx = 18;

// Each count is translated as its own phrase because %n selects the plural form from a single
// number.
QString described(const std::string& pattern) {
  const auto used = count_marks(pattern, MinuteMark::used);
  const auto idle = count_marks(pattern, MinuteMark::running);
  //: %1 and %2 are the two counts of minutes that follow
  return UsageStrip::tr("Today so far: %1, %2.")
      .arg(UsageStrip::tr("%n minutes with keyboard use", nullptr, static_cast<int>(used)),
           UsageStrip::tr("%n minutes idle", nullptr, static_cast<int>(idle)));
}

}  // namespace

UsageStrip::UsageStrip(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Today's keyboard usage by minute"));
  setToolTip(
      tr("Today, 00:00 to 24:00: dark = keyboard used, light = idle, "
         "blank = Lumora not running"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor UsageStrip::used_colour() { return QColor(31, 90, 166); }
QColor UsageStrip::idle_colour() { return QColor(176, 208, 236); }
QColor UsageStrip::no_data_colour() { return QColor(236, 236, 236); }

QSize UsageStrip::sizeHint() const { return {360, kStripHeightPx}; }
QSize UsageStrip::minimumSizeHint() const { return {120, kStripHeightPx}; }

void UsageStrip::set_pattern(const std::string& pattern) {
  // An unchanged pattern costs neither a recount nor a repaint.
  if (pattern == pattern_) return;
  pattern_ = pattern;
  setAccessibleDescription(described(pattern_));
  update();  // Qt paints nothing for a hidden widget
}

void UsageStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A one-pixel outline reaches one pixel past the rectangle's right and bottom, so the area is
  // shrunk to keep it inside the widget.
  const QRect area = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(area, no_data_colour());
  const double per_minute = static_cast<double>(area.width()) / kMinutesPerDay;
  // Runs of equal minutes become one rectangle: a few dozen fills instead of 1440.
  int start = 0;
  // A short pattern leaves the remaining minutes in the no-data colour; characters past 1440 are
  // ignored.
  const int length = std::min<int>(static_cast<int>(pattern_.size()), kMinutesPerDay);
  while (start < length) {
    const char kind = pattern_[start];
    int end = start + 1;
    while (end < length && pattern_[end] == kind) ++end;
    if (kind == letter(MinuteMark::used) || kind == letter(MinuteMark::running)) {
      // Both edges are scaled from midnight, so rounding never accumulates and neighbouring runs
      // meet. With a 360-pixel area, minutes 480 to 482 give 120 and 120, which the minimum widens
      // to one pixel.
      const int left = area.left() + static_cast<int>(start * per_minute);
      const int right = area.left() + static_cast<int>(end * per_minute);
      painter.fillRect(QRect(left, area.top(), std::max(1, right - left), area.height()),
                       kind == letter(MinuteMark::used) ? used_colour() : idle_colour());
    }
    start = end;
  }
  painter.setPen(palette().color(QPalette::Mid));
  for (int hour = 6; hour < 24; hour += 6) {
    const int x = area.left() + static_cast<int>(hour * 60 * per_minute);
    painter.drawLine(x, area.bottom() - 4, x, area.bottom());
  }
  // Drawn last, since the fills cover the left and top edges.
  painter.drawRect(area);
}

}  // namespace lumora

/*
 * Draws a series of days as bars against a scale of whole hours. series_changed sets the top of
 * the scale from the days, and y_of turns minutes into a height with it. plot_area and slot_width
 * are worked out afresh from the widget's size, so painting and day_at agree after a resize
 * without any stored layout. paintEvent lays the picture down from back to front: the current
 * day's column, the grid, the bars, the limit line, the day names and the focus frame.
 */
#include "app/history_bars.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/history_day_words.h"

namespace lumora {
namespace {

constexpr int kMinutesPerHour = 60;
// Room round the bars for the hour scale, the mark of a day over the limit and the day names.
constexpr int kBarsLeft = 40;
constexpr int kBarsRight = 8;
// Leaves room for the mark over a full-height bar, which reaches up to 9 pixels above it.
constexpr int kBarsTop = 12;
constexpr int kBarsBottom = 18;

}  // namespace

using history_words::day_and_month;
using history_words::kDaysPerWeek;
using history_words::month_of;
using history_words::weekday_of;

HistoryBars::HistoryBars(QWidget* parent) : HistoryPlot(parent) {
  setAccessibleName(tr("Keyboard usage per day"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QColor HistoryBars::bar_colour() { return {31, 90, 166}; }
QColor HistoryBars::over_limit_colour() { return {204, 32, 32}; }
QColor HistoryBars::limit_line_colour() { return {120, 0, 0}; }

QSize HistoryBars::sizeHint() const { return {640, 170}; }
QSize HistoryBars::minimumSizeHint() const { return {320, 110}; }

bool HistoryBars::is_previous_key(int key) const { return key == Qt::Key_Left; }
bool HistoryBars::is_next_key(int key) const { return key == Qt::Key_Right; }

// The scale starts from one hour, so it stays above zero for y_of to divide by, even with no
// recorded days. Limits count as well as usage, so that the limit line fits. Rounding is upward: a
// highest value of 130 gives (130 + 59) / 60 * 60 = 180 minutes.
void HistoryBars::series_changed() {
  int highest = kMinutesPerHour;
  for (int i = 0; i < day_count(); ++i) {
    if (!day(i).recorded) continue;
    highest = std::max({highest, day(i).figures.usage_minutes, day(i).limit_minutes});
  }
  // Whole hours, at most a whole day.
  scale_minutes_ = std::min(24 * kMinutesPerHour,
                            (highest + kMinutesPerHour - 1) / kMinutesPerHour * kMinutesPerHour);
}

QRect HistoryBars::plot_area() const {
  return rect().adjusted(kBarsLeft, kBarsTop, -kBarsRight, -kBarsBottom);
}

double HistoryBars::slot_width() const {
  // An empty series gives 0 rather than a division by zero.
  return day_count() == 0 ? 0.0 : static_cast<double>(plot_area().width()) / day_count();
}

// Zero minutes falls on the bottom row of the area and the full scale on its top row, hence height
// - 1. Minutes beyond the scale are held at the top.
int HistoryBars::y_of(int minutes) const {
  const QRect area = plot_area();
  const double share = std::min(1.0, static_cast<double>(minutes) / scale_minutes_);
  return area.bottom() - static_cast<int>(std::lround(share * (area.height() - 1)));
}

QRect HistoryBars::bar_rect(int index) const {
  if (index < 0 || index >= day_count() || !day(index).recorded ||
      day(index).figures.usage_minutes == 0)
    return {};
  const QRect area = plot_area();
  const double slot = slot_width();
  // Narrow slots (a year) are filled; wider ones keep a gap between bars.
  const double width = slot >= 4.0 ? slot * 0.7 : slot;
  const double left = area.left() + index * slot + (slot - width) / 2.0;
  // Rounds outward to whole pixels; x1 is the last column inside the bar, hence the - 1. With the
  // area at 40 and slots of 10, bar 2 is 7 wide from 61.5 to 68.5 and fills columns 61 to 68. The
  // max keeps a very narrow bar one pixel wide.
  const int x0 = static_cast<int>(std::floor(left));
  const int x1 = std::max(x0, static_cast<int>(std::ceil(left + width)) - 1);
  return QRect(QPoint(x0, y_of(day(index).figures.usage_minutes)), QPoint(x1, area.bottom()));
}

// Only the x coordinate is tested, so a point above a short bar or on the day names below still
// finds its day. With seven days over 592 pixels a slot is about 84.6 wide, and a point 200 pixels
// in gives day 2.
int HistoryBars::day_at(const QPoint& point) const {
  const QRect area = plot_area();
  if (day_count() == 0 || point.x() < area.left() || point.x() > area.right()) return -1;
  return std::clamp(static_cast<int>((point.x() - area.left()) / slot_width()), 0, day_count() - 1);
}

void HistoryBars::draw_axes(QPainter& painter) const {
  const QRect area = plot_area();
  // Wider steps on taller scales keep the hour labels apart: a scale of 5 hours has a step of 2
  // and is labelled 0, 2 and 4.
  const int step = scale_minutes_ <= 4 * kMinutesPerHour    ? kMinutesPerHour
                   : scale_minutes_ <= 12 * kMinutesPerHour ? 2 * kMinutesPerHour
                                                            : 4 * kMinutesPerHour;
  painter.setPen(palette().color(QPalette::Midlight));
  // Starts at the first step because the zero line is drawn last, in the text colour.
  for (int minutes = step; minutes <= scale_minutes_; minutes += step) {
    painter.drawLine(area.left(), y_of(minutes), area.right(), y_of(minutes));
  }
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics = fontMetrics();
  for (int minutes = 0; minutes <= scale_minutes_; minutes += step) {
    const QRect label(0, y_of(minutes) - metrics.height() / 2, kBarsLeft - 6, metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                     tr("%1 h", "hours on the scale of the bars").arg(minutes / kMinutesPerHour));
  }
  painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
}

// Draws the limit as steps, since it may differ from day to day. Between neighbouring recorded
// days the path runs on, with an upright piece where the limit changes; a day without a record
// breaks it, and the next recorded day starts a new piece.
void HistoryBars::draw_limit_line(QPainter& painter) const {
  const QRect area = plot_area();
  const double slot = slot_width();
  QPainterPath line;
  bool drawing = false;
  for (int i = 0; i < day_count(); ++i) {
    if (!day(i).recorded) {
      drawing = false;
      continue;
    }
    const double left = area.left() + i * slot;
    // The half pixel puts the line on the middle of its pixel row, as it is drawn with
    // antialiasing.
    const double y = y_of(day(i).limit_minutes) + 0.5;
    if (drawing) {
      line.lineTo(left, y);
    } else {
      line.moveTo(left, y);
      drawing = true;
    }
    line.lineTo(left + slot, y);
  }
  painter.setPen(QPen(limit_line_colour(), 1.5, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(line);
}

void HistoryBars::draw_day_labels(QPainter& painter) const {
  const QRect area = plot_area();
  const double slot = slot_width();
  const QFontMetrics metrics = fontMetrics();
  // The first x a label may start at. Labels are placed from left to right, and one that would run
  // into its predecessor is left out.
  int free_from = area.left();
  painter.setPen(palette().color(QPalette::WindowText));
  for (int i = 0; i < day_count(); ++i) {
    const CalendarDay& date = day(i).date;
    QString label;
    if (day(i).today) {
      label = tr("Today");
    } else if (day_count() <= kDaysPerWeek) {
      label = weekday_of(date);
    } else if (day_count() <= 31) {
      // Counts back from the last day, so the labels stay a week apart from it: with 30 days they
      // fall on indexes 29, 22, 15, 8 and 1.
      if ((day_count() - 1 - i) % kDaysPerWeek == 0) label = day_and_month(date);
    } else if (date.day == 1) {
      label = month_of(date);
    }
    if (label.isEmpty()) continue;
    const int width = metrics.horizontalAdvance(label);
    const int centre = static_cast<int>(area.left() + (i + 0.5) * slot);
    // Centres the label under its day but keeps it inside the area. With the area from 40 to 631,
    // a label 30 wide centred on 625 would start at 610 and is moved back to 601.
    const int left = std::min(std::max(centre - width / 2, area.left()),
                              width > area.width() ? 0 : area.right() - width);
    if (left < free_from) continue;
    painter.drawText(QRect(left, area.bottom() + 2, width, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, label);
    free_from = left + width + 6;
  }
}

void HistoryBars::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRect area = plot_area();
  const double slot = slot_width();
  if (current_day() >= 0) {
    // Rounding outward covers the whole slot, and the column is at least one pixel wide however
    // many days there are.
    const int x0 = static_cast<int>(std::floor(area.left() + current_day() * slot));
    const int x1 = static_cast<int>(std::ceil(area.left() + (current_day() + 1) * slot));
    painter.fillRect(QRect(x0, area.top(), std::max(1, x1 - x0), area.height()),
                     palette().color(QPalette::AlternateBase));
  }
  draw_axes(painter);
  for (int i = 0; i < day_count(); ++i) {
    const QRect bar = bar_rect(i);
    // A day without a record or without use has no bar, and so no mark either.
    if (bar.isNull()) continue;
    painter.fillRect(bar, day(i).over_limit ? over_limit_colour() : bar_colour());
    if (day(i).over_limit) {
      // A mark as well as the colour, for eyes that do not tell red from blue.
      const double centre = bar.left() + bar.width() / 2.0;
      // The mark's size follows the slot within bounds, so it can still be seen in a year's narrow
      // slots and stays small in a week's wide ones.
      const double half = std::clamp(slot / 2.0, 2.0, 5.0);
      QPainterPath mark;
      mark.moveTo(centre - half, bar.top() - 2 - half * 1.4);
      mark.lineTo(centre + half, bar.top() - 2 - half * 1.4);
      mark.lineTo(centre, bar.top() - 2);
      mark.closeSubpath();
      painter.fillPath(mark, over_limit_colour());
    }
  }
  // Smoothing is on for the limit line alone; the bars before it and the text after it are drawn
  // without it.
  painter.setRenderHint(QPainter::Antialiasing);
  draw_limit_line(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw_day_labels(painter);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline extends one pixel past the rectangle's width and height, so the frame is
    // drawn one smaller to keep its right and bottom edges in the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace lumora

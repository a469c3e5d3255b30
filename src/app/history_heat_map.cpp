#include "app/history_heat_map.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/history_day_words.h"

namespace lumora {
namespace {

// Room round the heat map for the dates and the hours.
constexpr int kHeatLeft = 64;
constexpr int kHeatRight = 8;
constexpr int kHeatTop = 16;
constexpr int kHeatBottom = 4;

QColor mixed(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()),
          channel(from.blue(), to.blue())};
}

}  // namespace

using history_words::day_and_month;
using history_words::kDaysPerWeek;
using history_words::month_of;
using history_words::weekday_of;

HistoryHeatMap::HistoryHeatMap(QWidget* parent) : HistoryPlot(parent) {
  setAccessibleName(tr("Keyboard use through each day"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize HistoryHeatMap::sizeHint() const { return {640, 240}; }
QSize HistoryHeatMap::minimumSizeHint() const { return {320, 100}; }

bool HistoryHeatMap::is_previous_key(int key) const { return key == Qt::Key_Up; }
bool HistoryHeatMap::is_next_key(int key) const { return key == Qt::Key_Down; }

QColor HistoryHeatMap::cell_colour(float share) {
  if (share < 0.0F) return {214, 214, 214};
  // From near white (running, no use) through a middle blue to the dark blue of a quarter
  // hour typed through.
  const QColor none(247, 251, 255);
  const QColor middle(107, 174, 214);
  const QColor full(8, 48, 107);
  const double s = std::min(1.0, static_cast<double>(share));
  return s <= 0.5 ? mixed(none, middle, s * 2.0) : mixed(middle, full, (s - 0.5) * 2.0);
}

QRect HistoryHeatMap::plot_area() const {
  return rect().adjusted(kHeatLeft, kHeatTop, -kHeatRight, -kHeatBottom);
}

QRect HistoryHeatMap::cell_rect(int index, int cell) const {
  const QRect area = plot_area();
  const int rows = std::max(1, day_count());
  const int x0 = area.left() + cell * area.width() / kHeatMapCells;
  const int x1 = area.left() + (cell + 1) * area.width() / kHeatMapCells;
  const int y0 = area.top() + index * area.height() / rows;
  const int y1 = area.top() + (index + 1) * area.height() / rows;
  return {x0, y0, x1 - x0, y1 - y0};
}

int HistoryHeatMap::day_at(const QPoint& point) const {
  const QRect area = plot_area();
  if (day_count() == 0 || point.y() < area.top() || point.y() > area.bottom()) return -1;
  return std::clamp((point.y() - area.top()) * day_count() / std::max(1, area.height()), 0,
                    day_count() - 1);
}

void HistoryHeatMap::series_changed() {
  cells_ = QImage(kHeatMapCells, std::max(1, day_count()), QImage::Format_RGB32);
  cells_.fill(cell_colour(kNoDataShare));
  for (int i = 0; i < day_count(); ++i) {
    auto* line = reinterpret_cast<QRgb*>(cells_.scanLine(i));
    for (int cell = 0; cell < kHeatMapCells; ++cell)
      line[cell] = cell_colour(day(i).shares[cell]).rgb();
  }
  scaled_ = QImage();
}

void HistoryHeatMap::resizeEvent(QResizeEvent* event) {
  scaled_ = QImage();
  QWidget::resizeEvent(event);
}

const QImage& HistoryHeatMap::picture_for(const QSize& size) {
  // Enlarged, each cell keeps its own colour; shrunk, neighbouring days are averaged rather
  // than some of them dropped.
  if (size.height() >= cells_.height()) return cells_;
  if (scaled_.size() != size)
    scaled_ = cells_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return scaled_;
}

void HistoryHeatMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QRect area = plot_area();
  if (day_count() == 0 || area.isEmpty()) return;
  painter.drawImage(area, picture_for(area.size()));
  // The hours 6, 12 and 18, and the hour labels above.
  const QFontMetrics metrics = fontMetrics();
  painter.setPen(palette().color(QPalette::WindowText));
  for (int hour = 0; hour <= 24; hour += 6) {
    const int x = area.left() + hour * area.width() / 24;
    const QString label = QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
    const int width = metrics.horizontalAdvance(label);
    const int left = std::clamp(x - width / 2, area.left() - width / 2, rect().right() - width);
    painter.drawText(QRect(left, 0, width, kHeatTop - 2), Qt::AlignCenter | Qt::AlignBottom, label);
    if (hour > 0 && hour < 24) {
      painter.setPen(QColor(255, 255, 255, 160));
      painter.drawLine(x, area.top(), x, area.bottom());
      painter.setPen(palette().color(QPalette::WindowText));
    }
  }
  // Dates: every row when the rows are tall enough, else every seventh day back from today
  // (a month) or the first day of each month (a year).
  const bool every_row = area.height() / day_count() >= metrics.height();
  int free_from = 0;
  for (int i = 0; i < day_count(); ++i) {
    const CalendarDay& date = day(i).date;
    const QRect row = cell_rect(i, 0);
    QString label;
    if (day(i).today && (every_row || day_count() <= 31)) {
      label = tr("Today");
    } else if (every_row) {
      //: A row of the history's heat map: the weekday's short name and the day, "Mon 7"
      label = tr("%1 %2", "weekday day").arg(weekday_of(date)).arg(date.day);
    } else if (day_count() <= 31) {
      if ((day_count() - 1 - i) % kDaysPerWeek == 0) label = day_and_month(date);
    } else if (date.day == 1) {
      //: The first row of a year on the history's heat map: "Jan 2012"
      label = date.month == 1 ? tr("%1 %2", "month year").arg(month_of(date)).arg(date.year)
                              : month_of(date);
    }
    if (label.isEmpty()) continue;
    const int top = std::clamp(row.top() + (row.height() - metrics.height()) / 2, 0,
                               height() - metrics.height());
    if (top < free_from) continue;
    painter.drawText(QRect(0, top, kHeatLeft - 8, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, label);
    free_from = top + metrics.height();
  }
  if (current_day() >= 0) {
    // The current day: a frame round its row and a mark beside it.
    const QRect row =
        cell_rect(current_day(), 0).united(cell_rect(current_day(), kHeatMapCells - 1));
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    if (row.height() >= 3) painter.drawRect(row.adjusted(0, 0, -1, -1));
    const double centre = row.top() + row.height() / 2.0;
    QPainterPath mark;
    mark.moveTo(area.left() - 7, centre - 4);
    mark.lineTo(area.left() - 2, centre);
    mark.lineTo(area.left() - 7, centre + 4);
    mark.closeSubpath();
    painter.fillPath(mark, palette().color(QPalette::Highlight));
  }
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace lumora

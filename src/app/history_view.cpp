#include "app/history_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

#include "app/history_export.h"
#include "i18n/words.h"
#include "platform/clock.h"
#include "util/clsFunctions.h"

namespace lumora {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kDaysPerWeek = 7;
// Room round the bars for the hour scale, the mark of a day over the limit and the day names.
constexpr int kBarsLeft = 40;
constexpr int kBarsRight = 8;
constexpr int kBarsTop = 12;
constexpr int kBarsBottom = 18;
// Room round the heat map for the dates and the hours.
constexpr int kHeatLeft = 64;
constexpr int kHeatRight = 8;
constexpr int kHeatTop = 16;
constexpr int kHeatBottom = 4;

const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

long serial_of(const CalendarDay& day) {
  return serial_day(to_serial_date(LocalTime{day.year, day.month, day.day, 0, 0, 0}));
}

QDate qt_date(const CalendarDay& day) { return {day.year, day.month, day.day}; }

// 30 December 1899, serial day 0, was a Saturday. In the user's language where the locale
// is not English.
QString weekday_of(const CalendarDay& day) {
  if (!words::fixed_formats())
    return QLocale().dayName(qt_date(day).dayOfWeek(), QLocale::ShortFormat);
  return QString::fromLatin1(kWeekdays[(serial_of(day) % kDaysPerWeek + 6) % kDaysPerWeek]);
}

QString month_of(const CalendarDay& day) {
  if (!words::fixed_formats())
    return QLocale().standaloneMonthName(day.month, QLocale::ShortFormat);
  return QString::fromLatin1(kMonths[day.month - 1]);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString hh_mm(int minute) { return words::clock_time(minute); }

QString duration_words(int minutes) {
  if (minutes <= 0) return QCoreApplication::translate("HistoryView", "none", "no usage");
  return words::duration(static_cast<double>(minutes) * 60.0, true);
}

QString day_and_month(const CalendarDay& date) {
  //: A day on the history's scale: the day of the month and the month's short name, "7 Feb"
  return QCoreApplication::translate("HistoryView", "%1 %2", "day month")
      .arg(date.day)
      .arg(month_of(date));
}

// The day the history's figures speak of: "Mon 2011-02-07" in English, else the locale's
// own long date.
QString day_in_figures(const CalendarDay& date) {
  if (!words::fixed_formats()) return QLocale().toString(qt_date(date), QLocale::LongFormat);
  return QStringLiteral("%1 %2").arg(weekday_of(date), qs(iso_date(date)));
}

QColor mixed(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()),
          channel(from.blue(), to.blue())};
}

}  // namespace

// ---------------------------------------------------------------------------------------
// HistoryPlot

HistoryPlot::HistoryPlot(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistoryPlot::set_series(const HistorySeries* series) {
  series_ = series;
  if (current_ >= day_count()) current_ = day_count() - 1;
  series_changed();
  update();
}

int HistoryPlot::day_count() const { return series_ ? static_cast<int>(series_->days.size()) : 0; }

const HistoryDay& HistoryPlot::day(int index) const {
  return series_->days[static_cast<std::size_t>(index)];
}

void HistoryPlot::set_current_day(int index) {
  index = std::clamp(index, -1, day_count() - 1);
  if (index == current_) return;
  current_ = index;
  update();
  emit current_day_changed(current_);
}

void HistoryPlot::mouseMoveEvent(QMouseEvent* event) {
  const int index = day_at(event->position().toPoint());
  if (index >= 0) set_current_day(index);
}

void HistoryPlot::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  mouseMoveEvent(event);
}

void HistoryPlot::keyPressEvent(QKeyEvent* event) {
  const int last = day_count() - 1;
  const int at = current_ < 0 ? last : current_;
  const int key = event->key();
  if (is_previous_key(key)) {
    set_current_day(std::max(0, at - 1));
  } else if (is_next_key(key)) {
    set_current_day(std::min(last, at + 1));
  } else if (key == Qt::Key_PageUp) {
    set_current_day(std::max(0, at - kDaysPerWeek));
  } else if (key == Qt::Key_PageDown) {
    set_current_day(std::min(last, at + kDaysPerWeek));
  } else if (key == Qt::Key_Home) {
    set_current_day(0);
  } else if (key == Qt::Key_End) {
    set_current_day(last);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void HistoryPlot::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Coming in with the keyboard starts at today.
  if (current_ < 0) set_current_day(day_count() - 1);
  update();
}

// ---------------------------------------------------------------------------------------
// HistoryBars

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
  return day_count() == 0 ? 0.0 : static_cast<double>(plot_area().width()) / day_count();
}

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
  const int x0 = static_cast<int>(std::floor(left));
  const int x1 = std::max(x0, static_cast<int>(std::ceil(left + width)) - 1);
  return QRect(QPoint(x0, y_of(day(index).figures.usage_minutes)), QPoint(x1, area.bottom()));
}

int HistoryBars::day_at(const QPoint& point) const {
  const QRect area = plot_area();
  if (day_count() == 0 || point.x() < area.left() || point.x() > area.right()) return -1;
  return std::clamp(static_cast<int>((point.x() - area.left()) / slot_width()), 0, day_count() - 1);
}

void HistoryBars::draw_axes(QPainter& painter) const {
  const QRect area = plot_area();
  const int step = scale_minutes_ <= 4 * kMinutesPerHour    ? kMinutesPerHour
                   : scale_minutes_ <= 12 * kMinutesPerHour ? 2 * kMinutesPerHour
                                                            : 4 * kMinutesPerHour;
  painter.setPen(palette().color(QPalette::Midlight));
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
      if ((day_count() - 1 - i) % kDaysPerWeek == 0) label = day_and_month(date);
    } else if (date.day == 1) {
      label = month_of(date);
    }
    if (label.isEmpty()) continue;
    const int width = metrics.horizontalAdvance(label);
    const int centre = static_cast<int>(area.left() + (i + 0.5) * slot);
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
    const int x0 = static_cast<int>(std::floor(area.left() + current_day() * slot));
    const int x1 = static_cast<int>(std::ceil(area.left() + (current_day() + 1) * slot));
    painter.fillRect(QRect(x0, area.top(), std::max(1, x1 - x0), area.height()),
                     palette().color(QPalette::AlternateBase));
  }
  draw_axes(painter);
  for (int i = 0; i < day_count(); ++i) {
    const QRect bar = bar_rect(i);
    if (bar.isNull()) continue;
    painter.fillRect(bar, day(i).over_limit ? over_limit_colour() : bar_colour());
    if (day(i).over_limit) {
      // A mark as well as the colour, for eyes that do not tell red from blue.
      const double centre = bar.left() + bar.width() / 2.0;
      const double half = std::clamp(slot / 2.0, 2.0, 5.0);
      QPainterPath mark;
      mark.moveTo(centre - half, bar.top() - 2 - half * 1.4);
      mark.lineTo(centre + half, bar.top() - 2 - half * 1.4);
      mark.lineTo(centre, bar.top() - 2);
      mark.closeSubpath();
      painter.fillPath(mark, over_limit_colour());
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  draw_limit_line(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  draw_day_labels(painter);
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// ---------------------------------------------------------------------------------------
// HistoryHeatMap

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

// ---------------------------------------------------------------------------------------
// HistoryView

HistoryView::HistoryView(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
  setObjectName(QStringLiteral("HistoryView"));
  setWindowTitle(tr("Lumora History"));
  setAccessibleName(tr("Lumora History"));
  build_controls();
  resize(720, 600);
  // Escape closes it, as it closes a dialog.
  auto* close_key = new QShortcut(QKeySequence::Cancel, this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

HistoryView::~HistoryView() = default;

void HistoryView::build_controls() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* show_caption = new QLabel(tr("&Show"), this);
  cmbHistoryDays = new QComboBox(this);
  cmbHistoryDays->setObjectName(QStringLiteral("cmbHistoryDays"));
  cmbHistoryDays->setAccessibleName(tr("Days shown"));
  for (const int days : kDayChoices)
    cmbHistoryDays->addItem(tr("Last %n day(s)", nullptr, days), days);
  cmbHistoryDays->setCurrentIndex(1);
  show_caption->setBuddy(cmbHistoryDays);
  btnExport = new QPushButton(tr("Export..."), this);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  top->addWidget(show_caption);
  top->addWidget(cmbHistoryDays);
  top->addStretch(1);
  top->addWidget(btnExport);
  column->addLayout(top);

  pictures_ = new QStackedWidget(this);
  auto* charts = new QWidget(pictures_);
  auto* charts_column = new QVBoxLayout(charts);
  charts_column->setContentsMargins(0, 0, 0, 0);
  auto* bars_caption = new QLabel(tr("Keyboard usage per day. Red with a mark: over "
                                     "the daily limit; dashed line: the daily limit."),
                                  charts);
  bars_caption->setWordWrap(true);
  picHistoryBars = new HistoryBars(charts);
  picHistoryBars->setObjectName(QStringLiteral("picHistoryBars"));
  auto* heat_caption =
      new QLabel(tr("Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more "
                    "minutes with use; grey: Lumora was not running."),
                 charts);
  heat_caption->setWordWrap(true);
  picHistoryHeatMap = new HistoryHeatMap(charts);
  picHistoryHeatMap->setObjectName(QStringLiteral("picHistoryHeatMap"));
  charts_column->addWidget(bars_caption);
  charts_column->addWidget(picHistoryBars, 2);
  charts_column->addWidget(heat_caption);
  charts_column->addWidget(picHistoryHeatMap, 3);
  lblNoHistory = new QLabel(tr("No history yet"), pictures_);
  lblNoHistory->setObjectName(QStringLiteral("lblNoHistory"));
  lblNoHistory->setAlignment(Qt::AlignCenter);
  pictures_->addWidget(charts);
  pictures_->addWidget(lblNoHistory);
  column->addWidget(pictures_, 1);

  lblHistoryDay = new QLabel(this);
  lblHistoryDay->setObjectName(QStringLiteral("lblHistoryDay"));
  lblHistoryDay->setWordWrap(true);
  lblHistoryDay->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lblHistoryDay->setMinimumHeight(2 * fontMetrics().lineSpacing() + 4);
  column->addWidget(lblHistoryDay);
  lblHistoryStatus = new QLabel(this);
  lblHistoryStatus->setObjectName(QStringLiteral("lblHistoryStatus"));
  lblHistoryStatus->setWordWrap(true);
  lblHistoryStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblHistoryStatus->setVisible(false);
  column->addWidget(lblHistoryStatus);
  setTabOrder(cmbHistoryDays, btnExport);
  setTabOrder(btnExport, picHistoryBars);
  setTabOrder(picHistoryBars, picHistoryHeatMap);
  setTabOrder(picHistoryHeatMap, lblHistoryDay);

  connect(cmbHistoryDays, &QComboBox::currentIndexChanged, this,
          [this](int index) { set_day_count(cmbHistoryDays->itemData(index).toInt()); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    connect(plot, &HistoryPlot::current_day_changed, this,
            [this](int index) { show_current_day(index); });
  }
}

void HistoryView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!fitted_) fit_to_screen();
  // What was saved since the window was last open, and a day change while it was hidden.
  reload();
}

void HistoryView::fit_to_screen() {
  fitted_ = true;
  const QScreen* shown_on = screen();
  if (!shown_on) return;
  // A small screen gets a smaller window rather than one that reaches past its edges.
  const QSize room = shown_on->availableGeometry().size() * 0.9;
  const QSize fitted = size().boundedTo(room).expandedTo(minimumSizeHint());
  if (fitted != size()) resize(fitted);
}

void HistoryView::set_day_count(int days) {
  const int index = cmbHistoryDays->findData(days);
  if (index < 0) return;
  day_count_ = days;
  if (cmbHistoryDays->currentIndex() != index) {
    const QSignalBlocker quiet(cmbHistoryDays);
    cmbHistoryDays->setCurrentIndex(index);
  }
  reload();
}

void HistoryView::reload() {
  const LiveDay live = source_.live();
  std::vector<StoredDay> rows;
  QString problem;
  nothing_stored_ = true;
  try {
    UsageHistoryReader reader(source_.database);
    rows = reader.days_of(source_.machine, source_.user, add_days(live.date, -(day_count_ - 1)),
                          live.date);
    reader.report_skipped(std::cerr);
    nothing_stored_ = !reader.has_days_of(source_.machine, source_.user);
  } catch (const NoUsageDatabase&) {
    // Nothing saved yet: the running day is all there is.
  } catch (const std::exception& error) {
    std::cerr << "lumora: " << error.what() << '\n';
    problem = qs(error.what());
    nothing_stored_ = false;
  }
  stored_today_ = stored_pattern_of(rows, live.date);
  series_ = build_history_series(rows, live, day_count_);
  show_series();
  if (!problem.isEmpty()) {
    show_status(problem, true);
  } else if (lblHistoryStatus->property("problem").toBool()) {
    show_status(QString(), false);
  }
}

void HistoryView::refresh_live() {
  if (!isVisible()) return;
  const LiveDay live = source_.live();
  if (series_.days.empty() || live.date != series_.days.back().date) {
    reload();
    return;
  }
  series_.days.back() = live_history_day(stored_today_, live);
  show_series();
}

bool HistoryView::shows_no_history() const {
  return nothing_stored_ &&
         (series_.days.empty() || series_.days.back().figures.usage_minutes == 0);
}

void HistoryView::show_series() {
  const bool empty = shows_no_history();
  pictures_->setCurrentIndex(empty ? 1 : 0);
  btnExport->setEnabled(!empty);
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    plot->set_series(&series_);
  }
  const int current = picHistoryBars->current_day() >= 0
                          ? picHistoryBars->current_day()
                          : static_cast<int>(series_.days.size()) - 1;
  show_current_day(current);
}

void HistoryView::show_current_day(int index) {
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    const QSignalBlocker quiet(plot);
    plot->set_current_day(index);
  }
  const QString text = shows_no_history() ? tr("No history yet") : figures_text();
  if (lblHistoryDay->text() != text) lblHistoryDay->setText(text);
  // The pictures carry the figures too, so a screen reader on either hears the day it is on.
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    if (plot->accessibleDescription() != text) plot->setAccessibleDescription(text);
  }
}

QString HistoryView::figures_text() const {
  const int index = picHistoryBars->current_day();
  if (index < 0 || index >= static_cast<int>(series_.days.size())) return {};
  return describe_day(series_.days[static_cast<std::size_t>(index)]);
}

QString HistoryView::describe_day(const HistoryDay& day) {
  QString date = day_in_figures(day.date);
  if (day.today) date = tr("%1 (today)").arg(date);
  if (!day.recorded) return tr("%1: no usage recorded.").arg(date);
  const DayFigures& figures = day.figures;
  if (figures.usage_minutes == 0) return tr("%1: no keyboard use.").arg(date);
  //: The figures of one day; %1 is the date
  QString text =
      tr("%1: first active %2, last active %3, total %4, longest continuous usage %5")
          .arg(date, hh_mm(figures.first_active.value_or(0)),
               hh_mm(figures.last_active.value_or(0)), duration_words(figures.usage_minutes),
               duration_words(figures.longest_continuous));
  if (!day.over_limit) return tr("%1.").arg(text);
  //: The figures of a day over the limit: %1 the figures as above, %2 the daily limit
  return tr("%1, over the daily limit of %2.").arg(text, duration_words(day.limit_minutes));
}

void HistoryView::show_status(const QString& text, bool problem) {
  lblHistoryStatus->setText(text);
  lblHistoryStatus->setProperty("problem", problem);
  lblHistoryStatus->setStyleSheet(problem ? QStringLiteral("color: rgb(160, 0, 0);") : QString());
  lblHistoryStatus->setVisible(!text.isEmpty());
}

StoredDay HistoryView::live_stored_day() const {
  const LiveDay live = source_.live();
  return StoredDay{live.date, source_.machine, source_.user, live.pattern, live.limit_minutes};
}

bool HistoryView::export_to(const QString& file) {
  try {
    const StoredDay today = live_stored_day();
    const std::size_t records =
        export_usage_csv_file(source_.database, file.toStdString(), std::cerr, &today);
    show_status(tr("Exported %n day(s) to %1.", nullptr, static_cast<int>(records)).arg(file),
                false);
    return true;
  } catch (const std::exception& error) {
    std::cerr << "lumora: " << error.what() << '\n';
    show_status(tr("The history was not exported. %1").arg(qs(error.what())), true);
    return false;
  }
}

void HistoryView::btnExport_Click() {
  QFileDialog dialog(this, tr("Export History"));
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({tr("CSV files (*.csv)"), tr("All files (*)")});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  const CalendarDay today = source_.live().date;
  dialog.setDirectory(QDir::homePath());
  dialog.selectFile(QStringLiteral("lumora-history-%1.csv").arg(qs(iso_date(today))));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  export_to(dialog.selectedFiles().constFirst());
}

}  // namespace lumora

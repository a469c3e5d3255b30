/*
 * Keeps one current day for a plot widget and moves it by pointer, keys and focus. Input goes
 * through set_current_day, which limits the index, repaints and emits current_day_changed. The
 * subclass decides through day_at, is_previous_key and is_next_key what a point or a step key
 * means. The series is borrowed, so it must stay alive while the plot uses it.
 */
#include "app/history_plot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/history_day_words.h"

namespace lumora {

using history_words::kDaysPerWeek;

HistoryPlot::HistoryPlot(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistoryPlot::set_series(const HistorySeries* series) {
  series_ = series;
  // A shorter series pulls the current day back to its last day; an empty or null one makes it -1.
  // No signal is sent for this.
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
  // Without a current day the keys count from the last one: with 30 days, PageUp goes from 29 to
  // 22.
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

}  // namespace lumora

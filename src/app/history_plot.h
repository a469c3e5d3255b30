#pragma once

#include <QWidget>

#include "app/history_series.h"

namespace lumora {

// What both pictures of the history share: the days they show, the day under the pointer or
// the keyboard focus, and the keys that move it.
class HistoryPlot : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryPlot(QWidget* parent = nullptr);

  void set_series(const HistorySeries* series);
  // The index of the day the figures are shown for, or -1.
  int current_day() const { return current_; }
  void set_current_day(int index);
  // The day at a point of the widget, or -1.
  virtual int day_at(const QPoint& point) const = 0;

 signals:
  void current_day_changed(int index);

 protected:
  int day_count() const;
  const HistoryDay& day(int index) const;
  // The keys that step to the previous and the next day.
  virtual bool is_previous_key(int key) const = 0;
  virtual bool is_next_key(int key) const = 0;
  virtual void series_changed() {}

  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  const HistorySeries* series_ = nullptr;
  int current_ = -1;
};

}  // namespace lumora

#pragma once

#include "app/history_plot.h"

class QPainter;

namespace lumora {

// Keyboard-usage minutes a day as bars, oldest on the left and today on the right, with the
// daily limit as a line and the days over it in red with a mark above.
class HistoryBars final : public HistoryPlot {
  Q_OBJECT

 public:
  explicit HistoryBars(QWidget* parent = nullptr);

  static QColor bar_colour();
  static QColor over_limit_colour();
  static QColor limit_line_colour();

  // The bar of a day in widget coordinates (empty for a day of no use).
  QRect bar_rect(int index) const;
  int day_at(const QPoint& point) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool is_previous_key(int key) const override;
  bool is_next_key(int key) const override;
  void series_changed() override;

 private:
  QRect plot_area() const;
  double slot_width() const;
  int y_of(int minutes) const;
  void draw_axes(QPainter& painter) const;
  void draw_limit_line(QPainter& painter) const;
  void draw_day_labels(QPainter& painter) const;

  int scale_minutes_ = 60;  // the top of the scale
};

}  // namespace lumora

#pragma once

#include <QImage>

#include "app/history_plot.h"

namespace lumora {

// One row a day (oldest at the top) and a column each quarter hour from 00:00 to 24:00,
// coloured by the share of minutes with keyboard use.
class HistoryHeatMap final : public HistoryPlot {
  Q_OBJECT

 public:
  explicit HistoryHeatMap(QWidget* parent = nullptr);

  // The colour of a cell by its share of "A" minutes (kNoDataShare: Lumora was not running).
  static QColor cell_colour(float share);
  QRect cell_rect(int index, int cell) const;
  int day_at(const QPoint& point) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool is_previous_key(int key) const override;
  bool is_next_key(int key) const override;
  void series_changed() override;

 private:
  QRect plot_area() const;
  const QImage& picture_for(const QSize& size);

  QImage cells_;   // one pixel a cell
  QImage scaled_;  // cells_ shrunk to the plot when the days outnumber its pixel rows
};

}  // namespace lumora

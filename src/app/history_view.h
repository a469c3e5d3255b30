#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/history_series.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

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

// The History window: the stored days of this computer and user over the last 7, 30 or 365
// days, today live, and their export. Made when it is first asked for; it reads the database
// through its own read-only connection whenever it is shown.
class HistoryView final : public QWidget {
  Q_OBJECT

 public:
  struct Source {
    // lme.lml of the running program.
    std::filesystem::path database;
    // Whose rows are shown.
    std::string machine;
    std::string user;
    // Today's date, pattern and limit as the engine holds them now.
    std::function<LiveDay()> live;
  };

  static constexpr int kDayChoices[] = {7, 30, 365};

  explicit HistoryView(Source source, QWidget* parent = nullptr);
  ~HistoryView() override;

  // Shows the last `days` days (one of kDayChoices) and reads them again.
  void set_day_count(int days);
  int day_count() const { return day_count_; }
  // Reads the stored days again.
  void reload();
  // The once-a-minute refresh: today's minutes from the engine, or the whole view when the day
  // has changed. Does nothing while the window is hidden.
  void refresh_live();
  // Writes the CSV export to the file; answers whether it was written (a failure is shown).
  bool export_to(const QString& file);
  // "Export...": asks for a file in the standard dialog, then exports.
  void btnExport_Click();

  const HistorySeries& series() const { return series_; }
  bool shows_no_history() const;
  // The figures of the current day, as the figures line and the pictures' description say.
  QString figures_text() const;

  // --- controls (objectName = the member's name) ---
  QComboBox* cmbHistoryDays = nullptr;
  QPushButton* btnExport = nullptr;
  HistoryBars* picHistoryBars = nullptr;
  HistoryHeatMap* picHistoryHeatMap = nullptr;
  QLabel* lblHistoryDay = nullptr;
  QLabel* lblNoHistory = nullptr;
  QLabel* lblHistoryStatus = nullptr;

  // The words for one day's figures.
  static QString describe_day(const HistoryDay& day);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build_controls();
  void fit_to_screen();
  void show_series();
  void show_current_day(int index);
  void show_status(const QString& text, bool problem);
  StoredDay live_stored_day() const;

  Source source_;
  int day_count_ = 30;
  HistorySeries series_;
  std::string stored_today_;  // today's row as last read
  bool nothing_stored_ = true;
  bool fitted_ = false;
  QStackedWidget* pictures_ = nullptr;
};

}  // namespace lumora

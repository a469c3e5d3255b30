#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/history_bars.h"
#include "app/history_heat_map.h"
#include "app/history_series.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace lumora {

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

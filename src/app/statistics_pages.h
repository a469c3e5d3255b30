#pragma once

#include <QSize>
#include <QWidget>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;
class QToolBar;

namespace lumora {

class LinkLabel;
class UsageStrip;

// The main window's controls: the page bar, the five pages and the debug page, how they
// are built, where they sit and which page shows. What the controls do and what they show
// is the main window's (frmStatistics), which derives from this.
class StatisticsPages : public QWidget {
  Q_OBJECT

 public:
  // The designed window sizes are outer sizes; Qt sizes the client area, so the frame of
  // the design (a 3-pixel border round a 22-pixel title bar) is taken off.
  static constexpr int kDesignBorderPx = 3;
  static constexpr int kDesignCaptionPx = 22;
  static constexpr int kWindowWidthTwips = 8400;
  static constexpr int kWindowHeightTwips = 4300;
  static constexpr int kDebugExtraHeightTwips = 4235 + 10;
  static constexpr int kDebugGapTwips = 10;
  static constexpr int kPageBarWidthTwips = 1680;

  static int twips_to_px(int twips);
  // The client size for a designed outer size in twips.
  static QSize client_size_for_outer_twips(int width_twips, int height_twips);

  // --- controls (objectName = the member's name); null until built ---
  QToolBar* tbMenu = nullptr;
  QAction* btnKey[5] = {};
  QGroupBox* fpConfigure = nullptr;
  QGroupBox* fpNext = nullptr;
  QGroupBox* fpUsage = nullptr;
  QGroupBox* fpHelp = nullptr;
  QGroupBox* fpAbout = nullptr;
  QGroupBox* fpDebug = nullptr;
  QGroupBox* fpQuarnel = nullptr;

  QPushButton* btnPreventMode = nullptr;
  QLabel* lblPreventLbl = nullptr;
  QPushButton* btnAnalysisMode = nullptr;
  QLabel* lblAnalyseLbl = nullptr;
  QLabel* lblModeSelected = nullptr;
  LinkLabel* hConfigure = nullptr;
  QLabel* lblNoTray = nullptr;
  QLabel* lblActivityNotice = nullptr;

  QLabel* lblNextTypeLbl = nullptr;
  QLabel* lblNextType = nullptr;
  QLabel* lblNextIn = nullptr;
  QLabel* lblNextRequiredLbl = nullptr;
  QLabel* lblNextRequired = nullptr;
  QLabel* lblCurrentBreakLbl = nullptr;
  QLabel* lblCurrentBreak = nullptr;
  QLabel* lblAvoidLbl = nullptr;
  QLabel* lblAvoid = nullptr;
  QLabel* lblInputProblem = nullptr;

  QLabel* lblStatic4 = nullptr;  // "Total usage"
  QLabel* lblUsageToday = nullptr;
  QLabel* lblLongestUsageLbl2 = nullptr;
  QLabel* lblLongestUsage = nullptr;
  QLabel* lblThreshold14 = nullptr;
  QTimeEdit* dtUsageDaily = nullptr;
  UsageStrip* picUsagePattern = nullptr;
  LinkLabel* hInternet = nullptr;
  QLabel* lblNextInternetUpdate = nullptr;
  LinkLabel* hHistory = nullptr;

  QLabel* lblHelpGeneral = nullptr;
  LinkLabel* hOnlineHelp = nullptr;
  QLabel* Label2 = nullptr;

  LinkLabel* hNewerVersions = nullptr;
  QLabel* picWorld = nullptr;
  QLabel* lblAboutNZ = nullptr;
  LinkLabel* hQuarnel = nullptr;
  QLabel* lblAboutVersion = nullptr;

  QPushButton* Command1 = nullptr;
  QPushButton* Command3 = nullptr;
  QLabel* lblDebugPattern = nullptr;
  QLabel* lblDebugSchedule = nullptr;

  // A page-bar button by its index, 1 to 5: shows that page alone.
  void tbMenu_ButtonClick(int index);
  // The page that is showing (one of the five group boxes).
  QGroupBox* visible_page() const;

 protected:
  // The window at its designed size, with no control yet.
  StatisticsPages(QWidget* parent, Qt::WindowFlags flags);

  // The texts of the run the controls are built with.
  struct BuildTexts {
    bool tray_available = false;
    std::string activity_notice;  // empty: no notice on the Configure page
    std::string input_problem;    // empty: no problem line on the Next Message page
  };
  void build_controls(const BuildTexts& texts);
  // The pages lie on top of each other, where the Configure page is.
  void stack_pages();
  // Grows the pages and the window where the texts of a longer language need more height
  // than designed; never shrinks them.
  void grow_pages_to_their_texts();
  // The debug page under the pages in a taller window, or hidden in the designed one.
  void apply_debug_layout(bool debug);

 private:
  void build_page_bar();
  void break_long_page_captions();
  void build_configure_page(const BuildTexts& texts);
  void build_next_page(const BuildTexts& texts);
  void build_usage_page();
  void build_help_page();
  void build_about_page();
  void build_debug_page();
  void place_top_level_controls();
};

}  // namespace lumora

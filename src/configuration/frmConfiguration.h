#pragma once

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

#include "engine/clsLumora.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QWidget;

namespace lumora {

// What the configuration dialog needs of the window that opens it (the main window, which
// also reaches the tray menu). The dialog calls lock_for_configuration once as the last of
// its opening steps and unlock_after_configuration once when it closes, however it closes.
class ConfigurationOwner {
 public:
  virtual ~ConfigurationOwner() = default;

  // The main window's current icon; the dialog takes it as its own when it opens.
  virtual QIcon window_icon() const = 0;

  // Opening, last step. Disable, in this order: the main window's btnAnalysisMode, then
  // btnPreventMode, then the tray menu items popUpMenuEnableDisable, popUpMenuLumora,
  // popUpMenuLumoraConfigure. Nothing else (hConfigure, fpNext, the break items and the
  // icon stay as they are).
  virtual void lock_for_configuration() = 0;

  // Closing (after Save, Cancel or any other close, and also while a break is running).
  // Enable, in this order: btnAnalysisMode, btnPreventMode, popUpMenuEnableDisable,
  // popUpMenuLumora, popUpMenuLumoraConfigure. Nothing else.
  virtual void unlock_after_configuration() = 0;

  // A failure while saving (the settings store refused a value). The default writes it
  // to standard error and shows it once in a message box; the dialog stays open.
  virtual void report_error(const QString& message);
};

// The configuration dialog: edits, validates and saves the break settings of the engine,
// with the editor of the fixed Rest Break times. At most one exists at a time; it is not
// modal, and it is destroyed when it closes (the next opening reads the engine afresh).
class frmConfiguration : public QDialog {
  Q_OBJECT

 public:
  // Most fixed Rest Break times the engine's schedule accepts.
  static constexpr int kMostScheduleTimes = 99;

  // The main window's hConfigure link and the tray's "&Configure Messages": shows the open
  // dialog (raised, state normal) if there is one, otherwise creates one, runs its opening
  // steps and shows it, not modal, owned by parent. oUser and owner must outlive it.
  static frmConfiguration* open(clsLumora& oUser, ConfigurationOwner& owner,
                                QWidget* parent = nullptr);
  // The open dialog, or null when none is open. The break dispatcher and the break window
  // use it to reach cmdOK; they never create a dialog.
  static frmConfiguration* instance();
  // Closes the open dialog, if any, as Cancel would (switch to Analysis mode, shutdown).
  // The main window calls it before it is destroyed.
  static void close_if_open();

  // A break started (false) or ended (true). While a break runs, Save stays disabled
  // whatever the fields hold; when it ends, Save is enabled again.
  void set_save_enabled(bool enabled);

  ~frmConfiguration() override;

  // --- operations (each as the dialog's own handlers run them) ---
  // Cuts over-long texts (messages to 30 characters, numbers to 6), then validateAll.
  void tidyFields();
  // The one problem to show, empty when the fields are valid; updates the status line,
  // cmdOK and lblRepeating.
  std::string validateAll();
  // The Repeating-mode problem, or empty. Shows the repeat count in its shortest form,
  // except while the user is typing it.
  std::string validateRepeating();
  // "Save Settings": validate; when valid, store and close.
  void cmdOK_Click();
  // "Cancel": close without writing anything.
  void cmdCancel_Click();
  // Mode switch: index 0 "Repeating", 1 "Scheduled".
  void optSchedule_Click(int index);
  // Index 1 ">>" adds the picker's time; index 0 "<<" removes the selected time.
  void btnSchedule_Click(int index);
  // Refills lisSchedule from a schedule text and copies the text into
  // internal_txtBreak2_Detail_Schedule.
  void showSchedule(const std::string& schedule);
  // The working list of fixed times, minutes of the day joined by ",".
  const std::string& schedule_text() const { return scheduleText_; }

  // --- controls (objectName = the member's name) ---
  QLabel* FramePlus2 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtBreak1_Mark_Value = nullptr;
  QComboBox* cmbTimeUnits = nullptr;
  QLineEdit* txtBreak1_Space_Value = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label9 = nullptr;
  QLineEdit* txtBreak1_Message = nullptr;
  QCheckBox* chkBreak1Cancel = nullptr;
  QCheckBox* chkBreak1Postpone = nullptr;
  QLabel* FramePlus3 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtBreak2_Mark_Value = nullptr;
  QLabel* Label7 = nullptr;
  std::array<QRadioButton*, 2> optSchedule{};  // 0 "Repeating", 1 "Scheduled"
  QWidget* fraRepeat = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* txtBreak2_Detail_Repeat = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* internal_txtBreak2_Detail_Schedule = nullptr;  // never shown
  QLabel* lblRepeating = nullptr;
  QWidget* fraSchedule = nullptr;
  QWidget* Picture1 = nullptr;
  std::array<QPushButton*, 2> btnSchedule{};  // 0 "<<" remove, 1 ">>" add
  QTimeEdit* dtScheduleItemNew = nullptr;
  QListWidget* lisSchedule = nullptr;
  QLabel* Label12 = nullptr;
  QLineEdit* txtBreak2_Message = nullptr;
  QCheckBox* chkBreak2Cancel = nullptr;
  QCheckBox* chkBreak2Postpone = nullptr;
  // Planned breaks wait while a full-screen program has the focus or do-not-disturb is on.
  QCheckBox* chkHoldBreaks = nullptr;
  QCheckBox* chkBreakSound = nullptr;
  // Planned breaks wait during calls, while the microphone or camera is in use, while a
  // program keeps the desktop awake, and while one of the programs listed below runs.
  QCheckBox* chkHoldCalls = nullptr;
  QLabel* lblHoldPrograms = nullptr;
  QLineEdit* txtHoldPrograms = nullptr;  // program names, separated by commas
  QLabel* FramePlus4 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QLabel* lblValidation = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  frmConfiguration(clsLumora& oUser, ConfigurationOwner& owner, QWidget* parent);

  void build_controls();
  // Widens Save and Cancel for their captions.
  void fit_buttons();
  void connect_handlers();
  void run_opening_steps();
  void prepare_schedule_editor();
  void storeSettings();
  // The user left the field (or pressed Return in it): tidy what was typed.
  void finish_typing(const QLineEdit* edit);
  void show_status(const std::string& message);
  double micro_pause_seconds(double length) const;
  void finish_closing();

  clsLumora& oUser_;
  ConfigurationOwner& owner_;
  std::string scheduleText_;
  bool break_running_ = false;  // Save locked by a running break
  bool closed_ = false;
  // The field the user is typing in, left as typed until the user leaves it or saves.
  const QLineEdit* being_typed_ = nullptr;

  static QPointer<frmConfiguration> open_dialog_;
};

}  // namespace lumora

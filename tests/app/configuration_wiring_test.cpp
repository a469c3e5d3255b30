// The configuration dialog as the main window and the tray open, lock, save and close it,
// offscreen on real hive and database files.
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "configuration/frmConfiguration.h"

namespace lumora::test {
namespace {

struct Locks {
  bool mode_buttons;    // btnAnalysisMode and btnPreventMode
  bool dialog_items;    // popUpMenuEnableDisable, popUpMenuLumora, popUpMenuLumoraConfigure
  bool break_items;     // popUpMenuMicroPauseNow, popUpMenuRestBreakNow
  bool configure_link;  // hConfigure and fpNext
};

// Which controls are enabled, grouped as the locks touch them; a group whose members
// disagree reads as enabled only when all are.
Locks enabled_now(frmStatistics& f) {
  frmMenu& tray = *f.tray();
  return {f.btnAnalysisMode->isEnabled() && f.btnPreventMode->isEnabled(),
          tray.popUpMenuEnableDisable->isEnabled() && tray.popUpMenuLumora->isEnabled() &&
              tray.popUpMenuLumoraConfigure->isEnabled(),
          tray.popUpMenuMicroPauseNow->isEnabled() && tray.popUpMenuRestBreakNow->isEnabled(),
          f.hConfigure->isEnabled() && f.fpNext->isEnabled()};
}

void expect_enabled(frmStatistics& f, Locks expected) {
  const Locks now = enabled_now(f);
  EXPECT_EQ(now.mode_buttons, expected.mode_buttons) << "mode buttons";
  EXPECT_EQ(now.dialog_items, expected.dialog_items) << "mode, Lumora and Configure items";
  EXPECT_EQ(now.break_items, expected.break_items) << "break items";
  EXPECT_EQ(now.configure_link, expected.configure_link) << "Configure link and Next Message page";
}

constexpr Locks kAllEnabled{true, true, true, true};
constexpr Locks kDialogOpen{false, false, true, true};

using ConfigurationWiringTest = AppFixture;

TEST_F(ConfigurationWiringTest, OneDialogAtATimeLocksTheModeSwitchUntilItCloses) {
  frmStatistics& f = start();
  expect_enabled(f, kAllEnabled);
  ASSERT_EQ(frmConfiguration::instance(), nullptr);

  f.hConfigure->click();
  frmConfiguration* dialog = frmConfiguration::instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->parentWidget(), &f);
  expect_enabled(f, kDialogOpen);

  f.hConfigure->click();  // the link stays usable and brings back the same dialog
  EXPECT_EQ(frmConfiguration::instance(), dialog);

  dialog->cmdCancel->click();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  expect_enabled(f, kAllEnabled);

  // The tray's "&Configure Messages" opens it too, and is greyed while it is open.
  f.tray()->popUpMenuLumoraConfigure->trigger();
  dialog = frmConfiguration::instance();
  ASSERT_NE(dialog, nullptr);
  expect_enabled(f, kDialogOpen);
  dialog->close();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  expect_enabled(f, kAllEnabled);
}

TEST_F(ConfigurationWiringTest, SavingStoresTheIntervalAndMovesTheNextBreak) {
  frmStatistics& f = start();
  clock.set({2011, 2, 5, 10, 5, 0});
  beat();
  // Breaks every 21 minutes from midnight; the first quarter hour after the start is clear.
  EXPECT_EQ(f.oUser().stats_next_breakdue, 10 * 60 + 30);

  f.tray()->popUpMenuLumoraConfigure->trigger();
  frmConfiguration* dialog = frmConfiguration::instance();
  ASSERT_NE(dialog, nullptr);
  dialog->txtBreak1_Space_Value->setText(QStringLiteral("7"));
  ASSERT_TRUE(dialog->cmdOK->isEnabled());
  dialog->cmdOK->click();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  expect_enabled(f, kAllEnabled);
  EXPECT_EQ(stored_setting("break1_space_value"), "7");
  beat();
  EXPECT_EQ(f.oUser().stats_next_breakdue, 10 * 60 + 8);  // every 8 minutes from midnight
  EXPECT_NE(f.lblNextType->text().indexOf(QStringLiteral("10:08")), -1)
      << f.lblNextType->text().toStdString();
}

TEST_F(ConfigurationWiringTest, ABreakLocksSaveWhileTheDialogIsOpen) {
  frmStatistics& f = start();
  f.hConfigure->click();
  frmConfiguration* dialog = frmConfiguration::instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->cmdOK->isEnabled());

  f.oUser_breakDue(kMicroPause, 3, "Micro Pause", kFlagFalse, kFlagFalse);
  ASSERT_TRUE(f.break_active());
  EXPECT_FALSE(dialog->cmdOK->isEnabled());
  expect_enabled(f, {false, false, false, false});

  // Save stays locked whatever is typed meanwhile.
  dialog->txtBreak1_Space_Value->setText(QStringLiteral("9"));
  EXPECT_FALSE(dialog->cmdOK->isEnabled());

  for (int i = 0; i < 10 && f.break_active(); ++i) f.break_window()->timMessage_Timer();
  ASSERT_FALSE(f.break_active());
  EXPECT_EQ(frmConfiguration::instance(), dialog);
  EXPECT_TRUE(dialog->cmdOK->isEnabled());
  // The end of a break releases its whole lock set, the dialog's part of it included.
  expect_enabled(f, kAllEnabled);

  dialog->cmdOK->click();
  EXPECT_EQ(stored_setting("break1_space_value"), "9");
}

TEST_F(ConfigurationWiringTest, ABreakWithTheDialogClosedLeavesNoDialog) {
  frmStatistics& f = start();
  f.oUser_breakDue(kMicroPause, 3, "Micro Pause", kFlagFalse, kFlagFalse);
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  for (int i = 0; i < 10 && f.break_active(); ++i) f.break_window()->timMessage_Timer();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  expect_enabled(f, kAllEnabled);
}

TEST_F(ConfigurationWiringTest, AnalysisModeClosesTheDialogAndKeepsItsItemsGreyed) {
  frmStatistics& f = start();
  f.hConfigure->click();
  ASSERT_NE(frmConfiguration::instance(), nullptr);
  f.GUI_BreaksEnableDisable(false);
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  // The dialog's closing enables the Configure item; Analysis mode then greys it again.
  frmMenu& tray = *f.tray();
  EXPECT_FALSE(tray.popUpMenuLumoraConfigure->isEnabled());
  EXPECT_TRUE(tray.popUpMenuEnableDisable->isEnabled());
  EXPECT_TRUE(f.btnPreventMode->isEnabled());
  EXPECT_FALSE(f.hConfigure->isEnabled());
}

TEST_F(ConfigurationWiringTest, ShutdownUnloadsAnOpenDialog) {
  frmStatistics& f = start();
  f.hConfigure->click();
  ASSERT_NE(frmConfiguration::instance(), nullptr);
  f.Form_Unload();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_FALSE(f.has_engine());
}

}  // namespace
}  // namespace lumora::test

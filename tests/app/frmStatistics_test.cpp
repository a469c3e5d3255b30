// The main window driven through its handlers, offscreen, on real hive and database files.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolBar>
#include <QWindow>
#include <fstream>
#include <vector>

#include "app/handler_errors.h"
#include "app/heartbeat_timer.h"
#include "app/usage_strip.h"
#include "app_fixture.h"
#include "lumora_version.h"
#include "opener_standin.h"
#include "usage_tables.h"

namespace lumora::test {
namespace {

// 14 * 60 + 31 = 871, the minute of the day counted from midnight, which is the form the break
// schedule is stored in. The tests that use it start at 14:14:00, 17 minutes ahead, so the break
// lies beyond the quarter of an hour that a start keeps free.
constexpr int kMinute1431 = 14 * 60 + 31;

// The controls of the main window that a break or the configuration dialog must disable. They are
// child widgets, which a hidden later run has not created yet, so the callers show the window
// before they ask for this list.
std::vector<QWidget*> break_lock_widgets(frmStatistics& f) {
  return {f.btnAnalysisMode, f.btnPreventMode, f.fpNext, f.hConfigure};
}

// The tray's half of the same lock. These actions belong to the menu and not to the window, so
// they exist even while the window has not been built.
std::vector<QAction*> break_lock_items(frmMenu& tray) {
  return {tray.popUpMenuMicroPauseNow, tray.popUpMenuRestBreakNow, tray.popUpMenuEnableDisable,
          tray.popUpMenuLumora, tray.popUpMenuLumoraConfigure};
}

// Compares both lists and the icon with one flag, so a lock that reaches the window but not the
// tray, or the other way round, fails. The checks are EXPECTs, so one wrong control does not hide
// the others. QIcon has no equality operator; copies of one icon share a cacheKey, which is why
// the keys are compared.
void expect_locked(frmStatistics& f, bool locked) {
  for (QWidget* w : break_lock_widgets(f))
    EXPECT_EQ(w->isEnabled(), !locked) << w->objectName().toStdString();
  for (QAction* a : break_lock_items(*f.tray()))
    EXPECT_EQ(a->isEnabled(), !locked) << a->objectName().toStdString();
  const int icon = locked ? frmMenu::kBreakIcon : frmMenu::kIdleIcon;
  EXPECT_EQ(f.windowIcon().cacheKey(), f.tray()->picIcons[icon].cacheKey());
}

std::vector<std::string> debug_log_lines(const std::filesystem::path& database) {
  return test::debug_lines(database);
}

// Counts the rows of one day instead of asking whether there is one: 0 before the first save, 1
// after it, and a save that inserted a second row for the same day would show as 2.
int day_rows(const std::filesystem::path& database, int year, int month, int day) {
  return static_cast<int>(stored_days_of(database, year, month, day).size());
}

// Matches whole lines exactly, so a line with the same beginning but other numbers is not counted.
int count_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

using frmStatisticsTest = AppFixture;

// --- start-up -------------------------------------------------------------------------

TEST_F(frmStatisticsTest, FirstRunShowsTheConfigurePageAndLaterRunStartsHiddenWithATray) {
  // Two starts on the same stored files. The first finds nothing saved and counts as the first
  // run; what it leaves behind makes the second one a later run, whose application_first is 0.
  frmStatistics& first = start({.tray_available = true});
  EXPECT_NE(first.oUser().application_first, 0);
  EXPECT_TRUE(first.isVisible());
  EXPECT_EQ(first.visible_page(), first.fpConfigure);
  EXPECT_TRUE(first.btnKey[0]->isChecked());
  EXPECT_TRUE(first.timSecond->isEnabled());
  EXPECT_EQ(first.tray()->ToolTip(), "Lumora");
  EXPECT_EQ(first.tray()->BalloonTitle(), "Lumora");
  EXPECT_EQ(first.windowIcon().cacheKey(), first.tray()->picIcons[frmMenu::kIdleIcon].cacheKey());
  EXPECT_EQ(first.lblModeSelected->text().toStdString(), "Preventative mode is active.");
  // The load's mode switch saves the settings, so a first run leaves them on disk.
  EXPECT_EQ(stored_setting("breaks_enabled"), "True");
  // The pages share one position and lie on top of each other, so one that is not hidden would
  // cover the current page. isHidden() tells a page's own state, while isVisible() also depends on
  // whether its window is shown.
  for (QGroupBox* page : {first.fpNext, first.fpUsage, first.fpHelp, first.fpAbout}) {
    EXPECT_EQ(page->pos(), first.fpConfigure->pos());
    EXPECT_TRUE(page->isHidden());
  }
  EXPECT_TRUE(first.fpDebug->isHidden());
  EXPECT_FALSE(first.fpDebug->isEnabled());
  form.reset();

  frmStatistics& later = start({.tray_available = true});
  EXPECT_EQ(later.oUser().application_first, 0);
  EXPECT_TRUE(later.starts_hidden());
  EXPECT_FALSE(later.isVisible());
  EXPECT_FALSE(later.built());
  // The label about the missing notification area can be read only after this call: until the
  // window is first shown, built() is false and the labels do not exist.
  later.show_main_window();
  EXPECT_TRUE(later.lblNoTray->isHidden());
}

// A later run with a tray holds no page, label, icon or picture until the window is first
// shown; what happened meanwhile is in the controls when it is.
TEST_F(frmStatisticsTest, ALaterRunBuildsTheWindowWhenItIsFirstShown) {
  // This start only uses up the first run. Without it the next start would show the configure page
  // at once and build the window, and there would be nothing left to test.
  start({.tray_available = true});
  form.reset();
  // Written between the two starts so that the second one loads it. The unit is minutes: the limit
  // of 1 shows up later as 00:01 in dtUsageDaily.
  store_setting("usage_threshold", "1");
  frmStatistics& f = start({.tray_available = true});
  ASSERT_TRUE(f.starts_hidden());
  EXPECT_FALSE(f.built());
  EXPECT_TRUE(f.findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(f.lblNextType, nullptr);
  EXPECT_FALSE(f.oUser().rest_texts_wanted());
  EXPECT_EQ(f.windowIcon().cacheKey(), f.tray()->picIcons[frmMenu::kIdleIcon].cacheKey());

  // Three minutes of typing (above the limit of one minute), the mode switched from the tray
  // and the configuration dialog's lock, all while nothing is built.
  for (int i = 0; i < 3 * 60 + 15; ++i) beat(true);
  // Switching the mode has to work without the window's buttons: the engine, the stored setting
  // and the tray's text change now, and the buttons and the mode label take over the result when
  // they are created.
  f.toggle_mode();
  EXPECT_EQ(f.oUser().breaks_enabled(), 0);
  EXPECT_EQ(stored_setting("breaks_enabled"), "False");
  EXPECT_EQ(f.tray()->popUpMenuEnableDisable->text().toStdString(), "Preventative Mode");
  f.lock_for_configuration();
  for (int i = 0; i < 10; ++i) beat();
  EXPECT_FALSE(f.built());
  EXPECT_TRUE(f.findChildren<QWidget*>().isEmpty());

  // From here on the controls exist for the first time. Nothing could be written to them earlier,
  // so each value checked below has to come from state that was kept elsewhere: the mode, the
  // dialog's lock, the red of the exceeded limit and the usage.
  f.show_main_window();
  ASSERT_TRUE(f.built());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.visible_page(), f.fpConfigure);
  EXPECT_EQ(f.lblModeSelected->text().toStdString(), "Analysis mode is active.");
  EXPECT_TRUE(f.btnAnalysisMode->isChecked());
  EXPECT_FALSE(f.btnPreventMode->isChecked());
  EXPECT_FALSE(f.fpNext->isEnabled());
  EXPECT_FALSE(f.hConfigure->isEnabled());
  EXPECT_FALSE(f.btnPreventMode->isEnabled());  // the dialog's lock
  EXPECT_EQ(f.usage_today_colour(), QColor(255, 0, 0));
  // usage_get_daily gives minutes and f_secs2english takes seconds, hence the factor of 60.
  EXPECT_EQ(f.lblUsageToday->text().toStdString(),
            clsFunctions::f_secs2english(f.oUser().usage_get_daily(1) * 60, true));
  EXPECT_EQ(f.picUsagePattern->pattern(), f.oUser().usage_get_pattern());
  EXPECT_EQ(f.dtUsageDaily->time(), QTime(0, 1));
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  EXPECT_EQ(f.lblAboutVersion->text().toStdString(),
            frmStatistics::version_text(program.toStdString(), kVersionMajor, kVersionMinor,
                                        kVersionRevision));
  // The flag follows the window: false while nothing is shown, true once there are labels to fill.
  EXPECT_TRUE(f.oUser().rest_texts_wanted());
  f.unlock_after_configuration();
  EXPECT_TRUE(f.btnPreventMode->isEnabled());
}

TEST_F(frmStatisticsTest,
       ABreakBeforeTheWindowWasEverShownLocksItWhenShownAndTheNextPageIsCurrent) {
  start({.tray_available = true});
  form.reset();
  clock.set({2011, 2, 5, 10, 0, 5});
  frmStatistics& f = start({.tray_available = true});
  ASSERT_FALSE(f.built());
  // Twenty seconds of typing and then 150 quiet ones give the engine a current and a longest rest
  // to report, so the labels checked at the end have real numbers to show.
  for (int i = 0; i < 20; ++i) beat(true);
  for (int i = 0; i < 150; ++i) beat();
  f.GUI_MicroPauseNow();
  beat();
  ASSERT_TRUE(f.break_active());
  EXPECT_FALSE(f.built());
  f.show_main_window();
  expect_locked(f, true);
  // The message window's tick is called by hand, once for each second of the countdown. The limit
  // of 61 makes a break that does not end fail the assertion below instead of hanging, and
  // break_active() is asked before each tick so that none goes to a finished break.
  for (int i = 0; i < 61 && f.break_active(); ++i) f.break_window()->timMessage_Timer();
  ASSERT_FALSE(f.break_active());
  expect_locked(f, false);
  // The labels are not refreshed while a break is on, so one beat after it is needed before they
  // can be compared with the engine.
  beat();
  const clsLumora& e = f.oUser();
  // The expected text is worked out from the raw seconds, so it does not lean on the English
  // strings that the engine prepares for a visible window.
  EXPECT_EQ(f.lblCurrentBreak->text().toStdString(),
            "Currently " + clsFunctions::f_secs2english(e.stats_secs_currentbreak, false) +
                "\nLongest " + clsFunctions::f_secs2english(e.stats_secs_longestbreak, false));
  EXPECT_EQ(f.lblAvoid->text().toStdString(),
            "Minimum of " + e.stats_secs_nextbreakthresholdenglish);
}

// A hidden window's labels are not written every second or minute; they catch up when it is
// shown again.
TEST_F(frmStatisticsTest, HiddenLabelsAreLeftAloneAndCatchUpWhenTheWindowIsShown) {
  frmStatistics& f = start({.tray_available = true});
  for (int i = 0; i < 5; ++i) beat(true);
  // Closing the QWindow sends the close event along the way the title bar's close box uses. With a
  // notification area present this hides the window and leaves the program running.
  f.windowHandle()->close();
  ASSERT_FALSE(f.isVisible());
  EXPECT_FALSE(f.oUser().rest_texts_wanted());
  for (QLabel* label :
       {f.lblNextType, f.lblCurrentBreak, f.lblAvoid, f.lblUsageToday, f.lblLongestUsage}) {
    // A marker text that the program would not write itself. A label that was rewritten with an
    // unchanged value would otherwise look untouched.
    label->setText(QStringLiteral("kept"));
  }
  // With 75 beats second 10 is passed whatever second the test starts at. Typing in the first 40
  // and rest in the last 35 change both the usage and the current break, so a label that was still
  // being written would lose its marker.
  for (int i = 0; i < 75; ++i) beat(i < 40);  // past a minute update at second 10
  for (QLabel* label :
       {f.lblNextType, f.lblCurrentBreak, f.lblAvoid, f.lblUsageToday, f.lblLongestUsage}) {
    EXPECT_EQ(label->text().toStdString(), "kept") << label->objectName().toStdString();
  }
  f.show_main_window();
  const clsLumora& e = f.oUser();
  EXPECT_EQ(f.lblCurrentBreak->text().toStdString(),
            "Currently " + clsFunctions::f_secs2english(e.stats_secs_currentbreak, false) +
                "\nLongest " + clsFunctions::f_secs2english(e.stats_secs_longestbreak, false));
  // rfind with position 0 looks at the start of the text only, so this reads as "starts with". The
  // length and the time that follow depend on the schedule and are left open.
  EXPECT_EQ(f.lblNextType->text().toStdString().rfind("Micro Pause of ", 0), 0u);
  EXPECT_EQ(f.lblUsageToday->text().toStdString(),
            clsFunctions::f_secs2english(e.usage_get_daily(1) * 60, true));
  EXPECT_NE(f.lblLongestUsage->text().toStdString(), "kept");
}

// Two readings within one beat could fall on either side of a second, a minute or midnight, and
// the parts of the beat would then work with different times. Counting the readings guards against
// a handler that asks the clock again instead of passing the time on.
TEST_F(frmStatisticsTest, EachHeartbeatReadsTheClockOnceWhetherTheWindowIsShownOrNot) {
  // Beats of every kind: typing and quiet, the minute update at second 10, the saves at
  // second 59 (the hour's row at 10:59:59), a break falling due, with the window hidden and
  // shown.
  frmStatistics& f = start({.tray_available = true, .held_clock = true});
  f.windowHandle()->close();
  ASSERT_FALSE(f.isVisible());
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    if (shown) f.show_main_window();
    // The clock is not set back between the two rounds. The hidden one runs until 11:00:01 and so
    // includes the save at 10:59:59; the shown one carries on from there to 11:10:00.
    const LocalTime until = shown ? at(clock, 11, 10, 0) : at(clock, 11, 0, 1);
    for (int beats = 0; clock.now() < until; ++beats) {
      // The counter is read right before and right after the beat, so what the loop condition asks
      // the clock does not get into the difference. Beats 0 to 2 of each seven are typing and the
      // other four are quiet.
      const int before = counted_clock.readings;
      beat(beats % 7 < 3);
      ASSERT_EQ(counted_clock.readings - before, 1) << "at " << clock.text();
    }
  }
}

TEST_F(frmStatisticsTest, WithoutATrayALaterRunShowsTheWindowAndSaysWhy) {
  // The first start only makes the next one a later run, which would start hidden if there were a
  // notification area. This way the visible window below is due to the missing area and not to a
  // first run.
  start({.tray_available = false});
  form.reset();
  frmStatistics& f = start({.tray_available = false});
  EXPECT_FALSE(f.starts_hidden());
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.lblNoTray->isHidden());
  EXPECT_EQ(f.lblNoTray->text().toStdString(),
            "No notification area was found, so this window stays open.");
  // The close box cannot hide a window nothing could bring back.
  f.windowHandle()->close();
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.unloaded());
}

TEST_F(frmStatisticsTest, ANotificationAreaThatAppearsLaterIsPickedUp) {
  frmStatistics& f = start({.tray_available = false});
  ASSERT_FALSE(f.lblNoTray->isHidden());
  // The first ten beats show that looking again and finding nothing leaves the notice in place.
  for (int i = 0; i < 10; ++i) beat();
  EXPECT_FALSE(f.lblNoTray->isHidden()) << "no notification area yet";
  EXPECT_FALSE(f.tray_available());

  tray_appeared = true;  // the panel has started
  // The new area has to be noticed within five beats; the test leaves open on which of them the
  // program looks.
  for (int i = 0; i < 5; ++i) beat();
  EXPECT_TRUE(f.tray_available());
  EXPECT_TRUE(f.lblNoTray->isHidden());
  EXPECT_EQ(f.tray()->tray_icon()->toolTip().toStdString(), f.tray()->ToolTip());
  // The close box now hides the window into the notification area.
  f.windowHandle()->close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.unloaded());
}

TEST_F(frmStatisticsTest, TheConfigurePageSaysInOneLineWhenActivityIsOnlyPartlySeen) {
  make_form(
      {.activity_notice =
           "On Wayland, Lumora sees only part of your keyboard activity (see Next Message)."});
  form->Show();
  EXPECT_FALSE(form->lblActivityNotice->isHidden());
  // The notice belongs to the configure page, so it goes out of sight together with that page when
  // another one is chosen.
  EXPECT_EQ(form->lblActivityNotice->parentWidget(), form->fpConfigure);
  EXPECT_EQ(form->lblActivityNotice->text().toStdString(),
            "On Wayland, Lumora sees only part of your keyboard activity (see Next Message).");
  form.reset();
  frmStatistics& plain = start();
  EXPECT_TRUE(plain.lblActivityNotice->isHidden());
}

TEST_F(frmStatisticsTest, WindowSizesComeFromTheDesignInTwips) {
  frmStatistics& f = start();
  // The design's outer size is 560 by 287 pixels. QWidget::size() leaves out the window frame, so
  // 6 pixels of width and 28 of height come off: 554 by 259.
  EXPECT_EQ(f.size(), QSize(560 - 6, 287 - 28));
  EXPECT_EQ(f.fpConfigure->geometry(), QRect(128, 12, 416, 209));
  EXPECT_EQ(f.fpQuarnel->geometry(), QRect(16, 224, 521, 17));
  EXPECT_EQ(f.tbMenu->geometry().topLeft(), QPoint(16, 13));
  EXPECT_EQ(f.tbMenu->width(), 112);
  EXPECT_EQ(f.windowTitle().toStdString(), "Lumora");
}

TEST_F(frmStatisticsTest, DebugModeShowsTheDebugPageUnderThePagesAndTheClockInTheTitle) {
  frmStatistics& f = start({.command_line = std::string("/usr/bin/lumora ") + kDebugSwitch});
  ASSERT_NE(f.oUser().LM_DEBUG, 0);
  EXPECT_FALSE(f.fpDebug->isHidden());
  // The pages start at 12 and are 209 high, so they end at 221; the debug page starts one pixel
  // further down, at 222, with the same left edge and size.
  EXPECT_EQ(f.fpDebug->geometry(), QRect(128, 12 + 209 + 1, 416, 209));
  // 3135 + 4235 + 10 twips of outer height.
  EXPECT_EQ(f.size(), QSize(554, 492 - 28));
  clock.set_time(9, 5, 7);
  f.timSecond_Timer();
  EXPECT_EQ(f.windowTitle().toStdString(), "Statistics 09 : 05 . 07");
  // The pattern holds one character for each of the day's 1440 minutes, laid out as 24 hours of
  // 60. Empty parts are skipped so that a line break at the end does not count as a 25th line.
  const QStringList lines = f.lblDebugPattern->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 24);
  for (const QString& line : lines) EXPECT_EQ(line.size(), 60);
  f.Command3_Click();
  EXPECT_TRUE(f.lblDebugPattern->isHidden());
  EXPECT_FALSE(f.lblDebugSchedule->isHidden());
  f.Command1_Click();
  EXPECT_FALSE(f.lblDebugPattern->isHidden());
  EXPECT_TRUE(f.lblDebugSchedule->isHidden());
  // One heartbeat line a minute reaches the log.
  clock.set_time(9, 6, 0);
  // A beat handles the current second and then moves the clock on by one, so these run from
  // 09:06:00 to 09:07:39. Second 1 comes up twice, at 09:06:01 and 09:07:01, hence two lines.
  for (int i = 0; i < 100; ++i) beat();
  form.reset();
  EXPECT_EQ(count_of(debug_log_lines(app_folder() / "lme.lml"), "Heartbeat :: Second( Now ) = 1"),
            2);
}

TEST_F(frmStatisticsTest, AFailureOfTheLoadNamesTheDatabaseFile) {
  std::ofstream(app_folder() / "lme.lml") << "this is not a database";
  // The window is made without loading it, so that Form_Load can be called inside the try block
  // and its exception reaches the test. FAIL() returns from the test function, so a load that
  // succeeds does not go on to the catch block.
  frmStatistics& f = make_form();
  try {
    f.Form_Load();
    FAIL() << "the load went on with a broken database";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find((app_folder() / "lme.lml").string()),
              std::string::npos)
        << error.what();
  }
}

// --- the heartbeat -----------------------------------------------------------------------

TEST_F(frmStatisticsTest, HeartbeatWritesTheNextMessagePage) {
  frmStatistics& f = start();
  // Second 30 keeps clear of the minute update at second 10 and of the warning at second 0, so the
  // texts compared below come from the plain beat.
  clock.set_time(10, 0, 30);
  beat(true);
  const clsLumora& e = f.oUser();
  EXPECT_EQ(f.lblNextType->text().toStdString(), e.stats_next_breaktypeenglish + " of " +
                                                     e.stats_next_breakdurationenglish + " at " +
                                                     e.stats_next_breakdueenglish);
  EXPECT_EQ(f.lblNextType->text().toStdString().rfind("Micro Pause of ", 0), 0u);
  EXPECT_EQ(f.lblNextRequired->text().toStdString(), e.stats_next_breakrequiredenglish);
  EXPECT_EQ(f.lblCurrentBreak->text().toStdString(),
            "Currently " + e.stats_secs_currentbreakenglish + "\nLongest " +
                e.stats_secs_longestbreakenglish);
  EXPECT_EQ(f.lblAvoid->text().toStdString(),
            "Minimum of " + e.stats_secs_nextbreakthresholdenglish);

  // In Analysis mode the page keeps its last texts.
  f.GUI_BreaksEnableDisable(false);
  // The marker would be overwritten by the beat if Analysis mode still refreshed the page.
  f.lblAvoid->setText(QStringLiteral("kept"));
  beat(true);
  EXPECT_EQ(f.lblAvoid->text().toStdString(), "kept");
}

TEST_F(frmStatisticsTest, ARestBeforeABreakSkipsItAndTheNextMessagePageSaysWhen) {
  frmStatistics& f = start();
  beat(true);
  const clsLumora& e = f.oUser();
  ASSERT_EQ(e.stats_next_breaktype, kMicroPause);
  // Copied before the loop, because the engine moves on to the next break once this one has been
  // passed, and the text checked at the end names the old minute.
  const int due = e.stats_next_breakdue;
  // The user rests from now on, well over two minutes before the break's minute comes.
  ASSERT_GT(due - (clock.now().hour * 60 + clock.now().minute), 3);
  // The condition includes the due minute itself, so all of its seconds are run and the loop ends
  // at the first second of the minute after. The break is looked for after each beat, so one that
  // was shown and closed again later would still be caught.
  while (clock.now().hour * 60 + clock.now().minute <= due) {
    SCOPED_TRACE(clock.text());
    beat();
    ASSERT_FALSE(f.break_active());
  }
  // A break that was skipped is recorded as a "check"; one that was taken reads "ended". The page
  // adds this as a second line under the next break.
  const std::string checked = "Last Micro Pause check was at " + clsFunctions::f_mins2hhmm(due);
  EXPECT_EQ(e.stats_last_micropauseendenglish, checked);
  EXPECT_EQ(f.lblNextType->text().toStdString(), e.stats_next_breaktypeenglish + " of " +
                                                     e.stats_next_breakdurationenglish + " at " +
                                                     e.stats_next_breakdueenglish + "\n" + checked);
}

TEST_F(frmStatisticsTest, TheOneMinuteWarningComesAtSecondZeroOfTheMinuteBefore) {
  // A fixed Rest Break at 14:31, no Micro Pause before it, and steady typing, so it is
  // required. A start keeps the next quarter of an hour free of breaks.
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(kMinute1431));
  store_setting("break1_space_value", "100");
  clock.set({2011, 2, 5, 14, 14, 0});
  frmStatistics& f = start();
  std::vector<std::string> warned_at;
  // The loop goes on until 14:31:30, well past the warning, so a late or repeated balloon would
  // also land in the list and break the comparison at the end.
  while (clock.now().minute != 31 || clock.now().second != 30) {
    // The balloon's text stays until it is replaced. Clearing it before each beat means that a
    // text found afterwards was written by that very beat. The time is noted before the beat too,
    // because the beat moves the clock on.
    f.tray()->BalloonMessage("");
    const std::string when = clock.text();
    beat(true);
    if (!f.tray()->BalloonMessage().empty()) warned_at.push_back(when);
    if (warned_at.size() == 1 && f.tray()->BalloonMessage() != "") {
      EXPECT_EQ(f.tray()->BalloonMessage(),
                "Break of " + f.oUser().stats_next_breakdurationenglish + " due in 1 minute.");
    }
  }
  EXPECT_EQ(warned_at, std::vector<std::string>{"2011-02-05 14:30:00"});
}

TEST_F(frmStatisticsTest, NoWarningWhenTheHeartbeatOfSecondZeroDidNotRun) {
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(kMinute1431));
  store_setting("break1_space_value", "100");
  clock.set({2011, 2, 5, 14, 14, 0});
  frmStatistics& f = start();
  // This stops with the clock at 14:30:00 and the beat of that second not yet run, so the advance
  // below skips exactly the beat that gives the warning.
  tick_until(14, 30, 0, true);
  f.tray()->BalloonMessage("");
  clock.advance(1);  // the thread was busy at 14:30:00
  // These beats cover 14:30:01 to 14:30:30. The warning belongs to second 0 alone and is not made
  // up for later in the minute.
  for (int i = 0; i < 30; ++i) beat(true);
  EXPECT_EQ(f.tray()->BalloonMessage(), "");
}

// The desktop's quiet as a test sets it: a full-screen program or do-not-disturb, with the
// simulated time of every question.
class SwitchedQuiet final : public QuietSource {
 public:
  // Holds a reference to the test's clock and does not copy it, so each question is recorded with
  // the simulated time at which it was asked. The clock has to outlive this object.
  explicit SwitchedQuiet(const FakeClock& clock) : clock_(clock) {}
  std::string quiet_reason() override {
    // The question is recorded whatever the answer is, so a test can check how often the desktop
    // is asked even when it has nothing to report.
    asked_at.push_back(clock_.text());
    return reason;
  }
  std::string reason;
  std::vector<std::string> asked_at;

 private:
  const FakeClock& clock_;
};

// A row names what it changes from nothing quiet, the hold setting on and no quiet hour.
struct WarningCase {
  // The rows name their fields with designated initializers, which C++ accepts only in the order
  // of declaration. A field that is moved here makes the rows that use it fail to compile.
  std::string name;
  std::string desktop = "";         // the desktop's reason to be quiet
  bool hold_setting = true;         // "Hold breaks during full-screen programs and ..."
  long own_quiet_seconds = 0;       // Lumora's own quiet time, from 14:14:00
  bool warned = true;               // the balloon at 14:30:00
  std::string not_given_line = "";  // the debug line instead of the balloon
};

TEST_F(frmStatisticsTest, NoOneMinuteWarningForABreakThatWillBeHeld) {
  // Used in two ways: with a reason in brackets added it is the full line a row expects, and by
  // itself it is the prefix that finds such lines whatever their reason.
  const std::string not_given = "One-minute warning :: not given ";
  const WarningCase cases[] = {
      {.name = "nothing quiet"},
      {.name = "do-not-disturb",
       .desktop = "do-not-disturb",
       .warned = false,
       .not_given_line = not_given + "(do-not-disturb)"},
      {.name = "a full-screen program",
       .desktop = "full-screen window",
       .warned = false,
       .not_given_line = not_given + "(full-screen window)"},
      {.name = "do-not-disturb with the setting off",
       .desktop = "do-not-disturb",
       .hold_setting = false},
      {.name = "the quiet hour",
       .own_quiet_seconds = 3600,
       .warned = false,
       .not_given_line = not_given + "(Lumora is quiet)"},
      {.name = "the quiet hour with the setting off",
       .hold_setting = false,
       .own_quiet_seconds = 3600,
       .warned = false,
       .not_given_line = not_given + "(Lumora is quiet)"},
      // Over at 14:30:30, before the break's minute: the break comes, so it is announced.
      {.name = "a quiet time that ends before the break", .own_quiet_seconds = 16 * 60 + 30},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new source for each row, so asked_at starts out empty. It is a local of the loop body, and
    // the pointer to it is set before the start, which is when the window is put together.
    SwitchedQuiet desktop(clock);
    desktop.reason = c.desktop;
    quiet = &desktop;
    // A fixed Rest Break at 14:31 and steady typing, so it is required.
    store_setting("break2_type", "2");
    store_setting("break2_schedule", std::to_string(kMinute1431));
    store_setting("break1_space_value", "100");
    store_setting("break_hold_quiet", c.hold_setting ? "True" : "False");
    clock.set({2011, 2, 5, 14, 14, 0});
    // Each row runs in the same folder: its lines are those after the earlier rows'.
    const std::size_t earlier_lines = std::filesystem::exists(app_folder() / "lme.lml")
                                          ? debug_lines_if_any(app_folder() / "lme.lml").size()
                                          : 0;
    frmStatistics& f = start({.command_line = kDebugSwitch});
    // From 14:14:00, 3600 seconds last until 15:14:00 and cover the break at 14:31. The other
    // length, 16 * 60 + 30 = 990 seconds, ends at 14:30:30: still quiet when the warning is due,
    // but over when the break comes.
    if (c.own_quiet_seconds != 0) f.oUser().quiet_for(c.own_quiet_seconds);
    std::vector<std::string> warned_at;
    while (clock.now().minute != 31 || clock.now().second != 30) {
      f.tray()->BalloonMessage("");
      const std::string when = clock.text();
      beat(true);
      if (!f.tray()->BalloonMessage().empty()) warned_at.push_back(when);
    }
    EXPECT_EQ(warned_at, c.warned ? std::vector<std::string>{"2011-02-05 14:30:00"}
                                  : std::vector<std::string>{});
    // The one that would have been warned of is held; the one that was is shown.
    EXPECT_EQ(f.break_active(), c.warned);
    // Ties the two moments together: the warning is a forecast made at 14:30:00, and it has to
    // agree with what really happens to the break a minute later.
    EXPECT_EQ(f.oUser().held_break_type(), c.warned ? kNoBreak : kRestBreak);
    // The desktop is asked at the warning and at the break moment, never every second.
    const std::vector<std::string> before_the_break(
        desktop.asked_at.begin(),
        std::find_if(desktop.asked_at.begin(), desktop.asked_at.end(),
                     [](const std::string& at) { return at >= "2011-02-05 14:31:00"; }));
    // The desktop's answer matters only if the hold setting is on and Lumora's own quiet time does
    // not already cover the break. The row of 990 seconds does ask, because its quiet time is over
    // by 14:31.
    const bool desktop_asked = c.hold_setting && c.own_quiet_seconds != 3600;
    EXPECT_EQ(before_the_break, desktop_asked ? std::vector<std::string>{"2011-02-05 14:30:00"}
                                              : std::vector<std::string>{});
    // The order counts: the window goes first, then the pointer, and the local source last, at the
    // end of the loop body. The log is read after that, when this row's window can no longer add
    // to it.
    form.reset();
    quiet = nullptr;
    auto lines = debug_log_lines(app_folder() / "lme.lml");
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(earlier_lines));
    const auto not_given_lines =
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return line.rfind(not_given, 0) == 0; });
    // Counting by prefix also catches a second line or one with the wrong reason; the exact
    // comparison that follows then checks that the single line gives the expected one.
    EXPECT_EQ(not_given_lines, c.not_given_line.empty() ? 0 : 1);
    if (!c.not_given_line.empty()) {
      EXPECT_EQ(count_of(lines, c.not_given_line), 1);
    }
  }
}

TEST_F(frmStatisticsTest, ABreakHeldForTheDesktopsQuietIsNotPromisedAndTheTextsFollowItsRelease) {
  SwitchedQuiet desktop(clock);
  desktop.reason = "do-not-disturb";
  quiet = &desktop;
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(kMinute1431));
  store_setting("break1_space_value", "100");
  store_setting("break_hold_quiet", "True");
  clock.set({2011, 2, 5, 14, 14, 0});
  frmStatistics& f = start({.tray_available = true});
  // Stops just past the beat of 14:31:00, the one in which the break falls due and is held.
  tick_until(14, 31, 1, true);
  ASSERT_EQ(f.oUser().held_break_type(), kRestBreak);
  // Said at once, not at the next minute update.
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet; breaks wait");
  EXPECT_EQ(f.lblNextIn->text().toStdString(), "Quiet; breaks wait");
  // On the way to 14:32:30 the minute updates at 14:31:10 and 14:32:10 go by. Both write the
  // tooltip from scratch and must arrive at the same text.
  tick_until(14, 32, 30, true);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet; breaks wait") << "the minute update agrees";
  EXPECT_FALSE(f.break_active());

  desktop.reason.clear();
  while (!f.break_active() && clock.now().minute < 33) beat(true);
  // The wait above gives up when 14:33 is reached, so the release has to come within thirty beats
  // of the quiet ending. This assertion tells a release from a timeout.
  ASSERT_TRUE(f.break_active());
  EXPECT_EQ(f.tray()->ToolTip().find("Quiet"), std::string::npos) << f.tray()->ToolTip();
  // The source is a local of this test, so the pointer to it is cleared before it goes.
  quiet = nullptr;
}

// A call as a test sets it, and the program lists it was handed.
class SwitchedCall final : public CallQuietSource {
 public:
  std::string call_reason(const std::vector<std::string>& listed_programs) override {
    // Keeps the list as it was passed in, so the test can check how the stored setting was split
    // up: "zoom, obs" has to arrive as two names without the blank after the comma.
    handed = listed_programs;
    return reason;
  }
  std::string reason;
  std::vector<std::string> handed;
};

TEST_F(frmStatisticsTest, ABreakHeldForACallSaysWhyAndFollowsTheReasonAsItChanges) {
  SwitchedCall call;
  calls = &call;
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(kMinute1431));
  store_setting("break1_space_value", "100");
  store_setting("break_hold_programs", "zoom, obs");
  clock.set({2011, 2, 5, 14, 14, 0});
  frmStatistics& f = start({.tray_available = true});
  call.reason = std::string(kMicrophoneInUse);
  tick_until(14, 31, 1, true);
  ASSERT_EQ(f.oUser().held_break_type(), kRestBreak);
  EXPECT_EQ(call.handed, (std::vector<std::string>{"zoom", "obs"}));

  struct Row {
    std::string reason;
    const char* said;
  };
  // Reasons that come from a call or a program are spelled out, while a full-screen window gets
  // the general quiet text. The long name shows the shortening: of the 18 characters of
  // skypeforlinux-beta the first 15 stay, followed by an ellipsis.
  const Row rows[] = {
      {std::string(kMicrophoneInUse), "Breaks wait: microphone in use"},
      {std::string(kCameraInUse), "Breaks wait: camera in use"},
      {std::string(kStayAwake), "Breaks wait: screen kept awake"},
      {program_running_reason("zoom"), "Breaks wait: zoom is running"},
      {program_running_reason("skypeforlinux-beta"),
       "Breaks wait: skypeforlinux-b\u2026 is running"},
      {"full-screen window", "Quiet; breaks wait"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.said);
    call.reason = row.reason;
    // The reason is asked again within a few seconds, and said at once when it changed.
    for (int second = 0; second < 6; ++second) beat(true);
    SCOPED_TRACE(clock.text());
    // The engine keeps the reason in full; the shortening and the wording belong to the texts
    // shown.
    EXPECT_EQ(f.oUser().held_break_reason(), row.reason);
    EXPECT_EQ(f.tray()->ToolTip(), std::string("Lumora: ") + row.said);
    EXPECT_EQ(f.lblNextIn->text().toStdString(), row.said);
  }
  // Six rows of six beats end at 14:31:37, so this run takes in the minute updates at 14:32:10 and
  // 14:33:10 while the last row's reason still holds.
  tick_until(14, 33, 15, true);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet; breaks wait") << "the minute update agrees";
  EXPECT_FALSE(f.break_active());

  call.reason.clear();
  while (!f.break_active() && clock.now().minute < 34) beat(true);
  ASSERT_TRUE(f.break_active());
  EXPECT_EQ(f.tray()->ToolTip().find("wait"), std::string::npos) << f.tray()->ToolTip();
  calls = nullptr;
}

TEST_F(frmStatisticsTest, MinuteUpdateTellsWhenTheNextOnlineUpdateComes) {
  struct Case {
    std::string account;
    int minute;
    double minutes_running;
    std::string link;
    std::string label;
  };
  // With an account the update in these rows falls at 10:35: 15 minutes from 10:20 and 1 from
  // 10:34. At 10:35 itself the next one is a full hour away. In the last row the program has run
  // for only 2 minutes, so the update 5 minutes off is passed over for the one after it: 5 + 60 =
  // 65.
  const Case cases[] = {
      {"0", 20, 60, "Free Online Tools", "To acquire online tools click the link to the left"},
      {"1234", 20, 60, "Online Reporting", "Next update in 15 minutes"},
      {"1234", 34, 60, "Online Reporting", "Next update in 1 minute"},
      {"1234", 35, 60, "Online Reporting", "Next update in 60 minutes"},
      {"1234", 30, 2, "Online Reporting", "Next update in 65 minutes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account + " at 10:" + std::to_string(c.minute));
    // Opening the stream empties the file, so each case starts from its own account and nothing of
    // the case before. It is written before the start, which reads it.
    std::ofstream(folder() / "system.reg")
        << "Windows Registry Editor Version "
           "5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
        << "\"config_01\"=\"" << c.account << "\"\n";
    clock.set({2011, 2, 5, 10, c.minute, 30});
    frmStatistics& f = start();
    // Times are serial day numbers, so minutes are divided by 1440: 60 minutes are about 0.0417 of
    // a day. Moving the start back makes the program look as if it had been running that long.
    f.oUser().application_started = clock.now_serial() - c.minutes_running / 1440.0;
    f.GUI_1minuteUpdate();
    EXPECT_EQ(f.hInternet->caption().toStdString(), c.link);
    EXPECT_EQ(f.lblNextInternetUpdate->text().toStdString(), c.label);
    form.reset();
  }
}

TEST_F(frmStatisticsTest, UsageAboveTheDailyLimitTurnsRedUntilTheDayChanges) {
  frmStatistics& f = start();
  // Set through the control and not through the engine, so this also covers the way from the
  // control to the engine's limit and to the stored setting.
  f.dtUsageDaily->setTime(QTime(0, 1));
  EXPECT_EQ(f.oUser().usage_threshold, 1);
  EXPECT_EQ(stored_setting("usage_threshold"), "1");
  // The longest usage is not coloured by the limit, so its label gives the normal text colour
  // under whatever palette the test runs with.
  const QColor normal = f.lblLongestUsage->palette().color(QPalette::WindowText);
  EXPECT_EQ(f.usage_today_colour(), normal);
  // 195 beats of typing, a little over three minutes, put the day's total above the limit of one
  // minute and leave time for a minute update to notice it.
  for (int i = 0; i < 3 * 60 + 15; ++i) beat(true);
  EXPECT_EQ(f.usage_today_colour(), QColor(255, 0, 0));
  EXPECT_EQ(f.lblUsageToday->text().toStdString(),
            clsFunctions::f_secs2english(f.oUser().usage_get_daily(1) * 60, true));
  // Raising the limit does not take the red away; the day change does.
  f.dtUsageDaily->setTime(QTime(5, 0));
  EXPECT_EQ(f.oUser().usage_threshold, 300);
  f.GUI_1minuteUpdate();
  EXPECT_EQ(f.usage_today_colour(), QColor(255, 0, 0));
  f.oUser_NewDay();
  EXPECT_EQ(f.usage_today_colour(), normal);
}

TEST_F(frmStatisticsTest, TheUsageStripShowsTheDayAtTheMinuteUpdate) {
  frmStatistics& f = start();
  clock.set_time(10, 0, 0);
  // The beats run from 10:00:00 to 10:01:14, which takes in the minute update at 10:01:10. By then
  // minute 600 of the day, 10 * 60, is complete with its 50 seconds of typing, and it shows as
  // used in the pattern.
  for (int i = 0; i < 75; ++i) beat(i < 50);
  EXPECT_EQ(f.picUsagePattern->pattern(), f.oUser().usage_get_pattern());
  EXPECT_EQ(f.picUsagePattern->pattern()[600], 'A');
  f.tbMenu_ButtonClick(3);
  QImage picture(f.picUsagePattern->size(), QImage::Format_RGB32);
  f.picUsagePattern->render(&picture);
  // Half a minute is added to aim at the middle of minute 600 and not at its edge, where rounding
  // could hit the neighbour. A picture 361 pixels wide would give 600.5 * 360 / 1440 = 150.
  const int x_of_10am = static_cast<int>(600.5 * (picture.width() - 1) / 1440.0);
  EXPECT_EQ(picture.pixelColor(x_of_10am, picture.height() / 2), UsageStrip::used_colour());
  // A quarter of the width is about 06:00, for which nothing was recorded. That must look
  // different from a time at which the computer was merely not used.
  EXPECT_EQ(picture.pixelColor(picture.width() / 4, picture.height() / 2),
            UsageStrip::no_data_colour());
}

TEST_F(frmStatisticsTest, WithoutAKeySourceTheNextMessagePageSaysWhy) {
  make_form({.input_problem =
                 "Keyboard activity is not observed because LUMORA_INPUT is set to \"none\"."});
  form->Show();
  EXPECT_FALSE(form->lblInputProblem->isHidden());
  EXPECT_EQ(form->lblInputProblem->parentWidget(), form->fpNext);
  EXPECT_EQ(form->lblInputProblem->text().toStdString(),
            "Keyboard activity is not observed because LUMORA_INPUT is set to \"none\".");
}

TEST_F(frmStatisticsTest,
       ASourceThatLosesItsDesktopServiceSaysSoOnTheNextMessagePageUntilItIsBack) {
  const std::string start_line =
      "Activity is read from the desktop's idle time: any key or mouse movement counts.";
  make_form({.input_problem = start_line});
  form->Show();
  beat();
  EXPECT_EQ(form->lblInputProblem->text().toStdString(), start_line);
  // The key source is asked for its trouble again on each beat, so a loss and its end both show
  // after a single one. The loss replaces the line given at the start, and that line comes back
  // afterwards.
  keys.interruption_text = "The connection to the Wayland compositor was lost.";
  beat();
  EXPECT_EQ(form->lblInputProblem->text().toStdString(), keys.interruption_text);
  EXPECT_FALSE(form->lblInputProblem->isHidden());
  keys.interruption_text.clear();
  beat();
  EXPECT_EQ(form->lblInputProblem->text().toStdString(), start_line);
}

TEST_F(frmStatisticsTest, WithNothingToSayTheInputLineStaysHiddenAndShowsALossOnlyWhileItLasts) {
  frmStatistics& f = start();
  beat();
  EXPECT_TRUE(f.lblInputProblem->isHidden());
  // Here there is no line from the start to fall back on, so the label itself has to appear with
  // the loss and disappear with it.
  keys.interruption_text = "The session bus closed.";
  beat();
  EXPECT_FALSE(f.lblInputProblem->isHidden());
  keys.interruption_text.clear();
  beat();
  EXPECT_TRUE(f.lblInputProblem->isHidden());
}

// --- the mode -----------------------------------------------------------------------------

TEST_F(frmStatisticsTest, EitherModeButtonAndTheTrayItemSwitchTheMode) {
  frmStatistics& f = start();
  frmMenu& tray = *f.tray();
  EXPECT_EQ(tray.popUpMenuEnableDisable->text().toStdString(), "Analysis Mode");
  EXPECT_TRUE(f.btnPreventMode->isChecked());
  EXPECT_TRUE(f.btnPreventMode->font().bold());

  f.btnPreventMode->click();  // the selected button switches too
  EXPECT_EQ(f.oUser().breaks_enabled(), 0);
  EXPECT_EQ(stored_setting("breaks_enabled"), "False");
  EXPECT_EQ(f.lblModeSelected->text().toStdString(), "Analysis mode is active.");
  EXPECT_EQ(tray.popUpMenuEnableDisable->text().toStdString(), "Preventative Mode");
  // A click on a checkable button would normally leave that button checked. Here the checked
  // button has to follow the mode, so clicking the Preventative one leaves the Analysis one
  // checked.
  EXPECT_TRUE(f.btnAnalysisMode->isChecked());
  EXPECT_FALSE(f.btnPreventMode->isChecked());
  EXPECT_FALSE(f.btnPreventMode->font().bold());
  EXPECT_FALSE(f.hConfigure->isEnabled());
  EXPECT_FALSE(f.fpNext->isEnabled());
  EXPECT_FALSE(f.lblPreventLbl->isEnabled());
  EXPECT_TRUE(f.lblAnalyseLbl->isEnabled());
  // In Analysis mode no breaks are given, so asking for one or configuring them is switched off.
  // The mode item itself has to stay usable, as it is triggered further down to switch the mode.
  for (QAction* a :
       {tray.popUpMenuMicroPauseNow, tray.popUpMenuRestBreakNow, tray.popUpMenuLumoraConfigure}) {
    EXPECT_FALSE(a->isEnabled());
  }

  f.btnAnalysisMode->click();
  EXPECT_NE(f.oUser().breaks_enabled(), 0);
  EXPECT_EQ(tray.popUpMenuEnableDisable->text().toStdString(), "Analysis Mode");
  EXPECT_TRUE(f.hConfigure->isEnabled());
  EXPECT_TRUE(f.fpNext->isEnabled());

  tray.popUpMenuEnableDisable->trigger();
  EXPECT_EQ(f.oUser().breaks_enabled(), 0);
  EXPECT_EQ(tray.popUpMenuEnableDisable->text().toStdString(), "Preventative Mode");
  EXPECT_EQ(stored_setting("breaks_enabled"), "False");
}

// The button's first action as a screen reader offers it, performed through the accessibility
// interface; false when the button offers none.
bool do_accessible_action(QPushButton* button) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  // Both pointers may be null: a widget without an accessible interface, or one whose interface
  // offers no actions. The caller learns of that from the result and the test does not crash on
  // it.
  if (accessible == nullptr || accessible->actionInterface() == nullptr) return false;
  const QStringList names = accessible->actionInterface()->actionNames();
  if (names.isEmpty()) return false;
  accessible->actionInterface()->doAction(names.first());
  return true;
}

bool accessible_checked(QPushButton* button) {
  return QAccessible::queryAccessibleInterface(button)->state().checked;
}

TEST_F(frmStatisticsTest, AScreenReaderSwitchesTheModeWithEitherButtonsAction) {
  frmStatistics& f = start();
  struct Step {
    QPushButton* button;
    const char* stored;  // breaks_enabled in the user's hive afterwards
  };
  // Either button switches to the other mode, the selected one too, as a click does.
  for (const Step& step : {Step{f.btnPreventMode, "False"}, Step{f.btnPreventMode, "True"},
                           Step{f.btnAnalysisMode, "False"}, Step{f.btnAnalysisMode, "True"}}) {
    SCOPED_TRACE(step.button->objectName().toStdString() + " to " + step.stored);
    ASSERT_TRUE(do_accessible_action(step.button));
    const bool preventative = std::string(step.stored) == "True";
    EXPECT_EQ(stored_setting("breaks_enabled"), step.stored);
    EXPECT_EQ(f.oUser().breaks_enabled() != 0, preventative);
    EXPECT_EQ(f.lblModeSelected->text().toStdString(),
              preventative ? "Preventative mode is active." : "Analysis mode is active.");
    EXPECT_EQ(f.btnPreventMode->isChecked(), preventative);
    EXPECT_EQ(f.btnAnalysisMode->isChecked(), !preventative);
    EXPECT_EQ(accessible_checked(f.btnPreventMode), preventative);
    EXPECT_EQ(accessible_checked(f.btnAnalysisMode), !preventative);
    EXPECT_EQ(f.fpNext->isEnabled(), preventative);
  }

  // While the configuration dialog is open the buttons are locked: the action changes
  // neither the mode nor what the buttons show.
  f.hConfigure_Click();
  // The result is ignored on purpose: whether a disabled button still offers its action does not
  // matter here, only that performing it changes nothing.
  do_accessible_action(f.btnAnalysisMode);
  EXPECT_EQ(stored_setting("breaks_enabled"), "True");
  EXPECT_TRUE(f.btnPreventMode->isChecked());
  EXPECT_FALSE(f.btnAnalysisMode->isChecked());
  // The dialog is a window of its own and is closed here so that it does not stay open after the
  // test.
  frmConfiguration::close_if_open();
}

TEST_F(frmStatisticsTest, ThePageBarShowsOnePageAtATime) {
  frmStatistics& f = start();
  QGroupBox* expected[] = {f.fpConfigure, f.fpNext, f.fpUsage, f.fpHelp, f.fpAbout};
  // The order is mixed, so that no page merely follows the one before it, and page 1 comes last
  // because it is the one shown at the start; picking it first would change nothing. The numbers
  // count from 1, the arrays from 0.
  for (int index : {3, 5, 2, 4, 1}) {
    f.btnKey[index - 1]->trigger();
    EXPECT_EQ(f.visible_page(), expected[index - 1]) << index;
    EXPECT_TRUE(f.btnKey[index - 1]->isChecked());
  }
}

TEST_F(frmStatisticsTest, LinksOpenTheirAddressInTheBrowser) {
  OpenerStandIn opener;
  std::ofstream(folder() / "system.reg")
      << "Windows Registry Editor Version "
         "5.00\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\n"
      << "\"web_05\"=\"http://help.example.org/lumora\"\n"
      << "\"web_04\"=\"http://help.example.org/versions\"\n";
  frmStatistics& f = start();
  EXPECT_FALSE(f.hNewerVersions->isHidden());
  EXPECT_EQ(f.hNewerVersions->url,
            "http://help.example.org/versions?id=lumora&v1=" + std::to_string(kVersionMajor) +
                "&v2=" + std::to_string(kVersionMinor) + "&v3=" + std::to_string(kVersionRevision));
  EXPECT_EQ(f.hOnlineHelp->url,
            "http://help.example.org/lumora?id=lumora&v1=" + std::to_string(kVersionMajor) +
                "&v2=" + std::to_string(kVersionMinor) + "&v3=" + std::to_string(kVersionRevision));
  f.hOnlineHelp->click();
  // Exactly one argument is expected: the whole address, with its question mark and ampersands,
  // must not be split up on the way to the opener.
  EXPECT_EQ(opener.received_arguments(),
            std::optional(std::vector<std::string>{f.hOnlineHelp->url}));
}

TEST_F(frmStatisticsTest, WithoutAddressesHelpOpensTheInstalledPageAndNewerVersionsIsHidden) {
  OpenerStandIn opener;
  help_page = folder() / "doc folder" / "help.html";
  std::filesystem::create_directories(help_page.parent_path());
  std::ofstream(help_page) << "<html></html>";
  frmStatistics& f = start();
  EXPECT_TRUE(f.hNewerVersions->isHidden());
  EXPECT_EQ(f.hNewerVersions->url, "");
  ASSERT_TRUE(f.hOnlineHelp->isEnabled());
  // The url stays empty although the link works, so the installed page is opened in another way
  // than a configured address.
  EXPECT_EQ(f.hOnlineHelp->url, "");
  f.hOnlineHelp->click();
  // The file as a file address, never "http://?id=..." nor "http://file://...".
  EXPECT_EQ(opener.received_arguments(),
            std::optional(std::vector<std::string>{
                "file://" + (folder() / "doc%20folder" / "help.html").string()}));
  // The maker's address on the About page is the project's.
  EXPECT_EQ(f.hQuarnel->url, kHomepage);
  EXPECT_NE(f.lblAboutNZ->text().toStdString().find(kHomepage), std::string::npos);
  EXPECT_EQ(std::string(kHomepage).find("example"), std::string::npos);
}

TEST_F(frmStatisticsTest, WithNeitherAnAddressNorAnInstalledPageHelpIsGreyed) {
  frmStatistics& f = start();
  EXPECT_FALSE(f.hOnlineHelp->isEnabled());
  EXPECT_EQ(f.hOnlineHelp->url, "");
}

TEST_F(frmStatisticsTest, TheVersionTextNamesTheProgram) {
  EXPECT_EQ(frmStatistics::version_text("lumora", 4, 3, 3), "Lumora 4.3.3");
  // The first letter of each part between hyphens is raised and the rest is left as it is, so a
  // name already in capitals stays unchanged.
  EXPECT_EQ(frmStatistics::version_text("lumora-lumora", 1, 0, 12), "Lumora-Lumora 1.0.12");
  EXPECT_EQ(frmStatistics::version_text("LUMORA", 4, 3, 3), "LUMORA 4.3.3");
}

// --- the break dispatch -------------------------------------------------------------------

TEST_F(frmStatisticsTest, AWholeBreakLocksAndReleasesTheInterface) {
  clock.set({2011, 2, 5, 10, 0, 5});
  frmStatistics& f = start();
  beat();
  f.GUI_MicroPauseNow();
  EXPECT_FALSE(f.break_active());  // the window waits for the engine's tick
  beat();
  ASSERT_TRUE(f.break_active());
  frmMessage& window = *f.break_window();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.breakType, kMicroPause);
  // The minute of the day at which the break began: 10:00 is 600, and the seconds are dropped.
  EXPECT_EQ(window.breakStart, 600);
  EXPECT_NE(window.breakManual, 0);
  EXPECT_EQ(window.secsDuration, 60.0);
  EXPECT_FALSE(window.btnCancel->isHidden());
  expect_locked(f, true);

  // The countdown, then typing restarts it and turns the message red.
  window.timMessage_Timer();
  // The title shows what was left before the tick took its second: it reads 60 seconds after the
  // first tick, while secsRemaining is down to 58 after the second.
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Micro Pause " + clsFunctions::f_secs2english(60, false) + " remaining");
  window.timMessage_Timer();
  EXPECT_EQ(window.secsRemaining, 58.0);
  f.lblAvoid->setText(QStringLiteral("before"));
  beat(true);
  EXPECT_EQ(window.secsRemaining, 60.0);
  EXPECT_EQ(window.message_colour(), QColor(255, 0, 0));
  EXPECT_EQ(f.lblAvoid->text().toStdString(), "before");  // not refreshed during a break

  // The typing put the countdown back to 60, so sixty more ticks are needed and not 58. The limit
  // is one above that, and the loop stops as soon as the break is over.
  for (int i = 0; i < 61 && f.break_active(); ++i) window.timMessage_Timer();
  EXPECT_FALSE(f.break_active());
  EXPECT_FALSE(window.isVisible());
  expect_locked(f, false);
  EXPECT_EQ(f.oUser().stats_last_micropauseendenglish.rfind("Last Micro Pause ended at ", 0), 0u);
}

TEST_F(frmStatisticsTest, CancelAfterAHundredTicksOfARestBreakInsertsOneMinuteAndRemovesEight) {
  clock.set({2011, 2, 5, 11, 0, 0});
  // The calls to the schedule are visible only as lines in the debug log, so the debug switch is
  // needed.
  frmStatistics& f = start({.command_line = kDebugSwitch});
  f.oUser_breakDue(kRestBreak, 600, "Rest Break", kFlagTrue, kFlagFalse);
  frmMessage& window = *f.break_window();
  ASSERT_TRUE(f.break_active());
  // Of the 600 seconds, 100 have passed and 500 are left. In whole minutes that is 1 taken and 8
  // not taken, which are the numbers in the two log lines. The break came at 11:00, minute 660,
  // and its one minute is entered at 661.
  for (int i = 0; i < 100; ++i) window.timMessage_Timer();
  window.btnCancel_Click();
  EXPECT_FALSE(f.break_active());
  expect_locked(f, false);
  form.reset();
  const auto lines = debug_log_lines(app_folder() / "lme.lml");
  EXPECT_EQ(count_of(lines, "Calling frmStatistics.oUser.schedule_insert (661, 1)"), 1);
  EXPECT_EQ(count_of(lines, "Calling frmStatistics.oUser.schedule_remove (8)"), 1);
}

TEST_F(frmStatisticsTest, ARestBreakArrivingDuringAMicroPauseIsDropped) {
  frmStatistics& f = start();
  f.oUser_breakDue(kMicroPause, 30, "Micro Pause", kFlagFalse, kFlagFalse);
  frmMessage& window = *f.break_window();
  EXPECT_TRUE(window.btnCancel->isHidden());
  window.timMessage_Timer();
  // This break differs from the running one in type, length and right to cancel, so if any part of
  // it were taken over, one of the checks below would show it. The countdown stays at 29, one tick
  // below its 30.
  f.oUser_breakDue(kRestBreak, 300, "Rest Break", kFlagTrue, kFlagFalse);
  EXPECT_EQ(window.breakType, kMicroPause);
  EXPECT_EQ(window.secsDuration, 30.0);
  EXPECT_EQ(window.secsRemaining, 29.0);
  EXPECT_FALSE(window.btnCancel->isVisibleTo(&window));
  expect_locked(f, true);
}

TEST_F(frmStatisticsTest, ANewDayTakesTheRedAwayAndNothingElse) {
  frmStatistics& f = start();
  // The red is painted on by hand, so the test needs no typing beyond the limit and shows that the
  // new day removes the colour whatever put it there.
  QPalette red = f.lblUsageToday->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  f.lblUsageToday->setPalette(red);
  const QString text = f.lblUsageToday->text();
  f.newDay();
  EXPECT_EQ(f.usage_today_colour(), f.lblLongestUsage->palette().color(QPalette::WindowText));
  EXPECT_EQ(f.lblUsageToday->text(), text);
}

// --- hiding and shutdown ------------------------------------------------------------------

TEST_F(frmStatisticsTest, TheCloseBoxHidesTheWindowAndTheHeartbeatGoesOn) {
  frmStatistics& f = start({.tray_available = true});
  ASSERT_TRUE(f.isVisible());
  f.windowHandle()->close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.unloaded());
  EXPECT_NE(f.tray(), nullptr);
  beat(true);
  f.show_main_window();
  EXPECT_TRUE(f.isVisible());
  f.showMinimized();
  // Minimising arrives as a change of the window's state, so pending events are handled before the
  // test checks that the window has gone into the notification area.
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.isVisible());
}

TEST_F(frmStatisticsTest, ShutdownDropsARunningBreakAndSavesTheDaysRow) {
  frmStatistics& f = start();
  for (int i = 0; i < 5; ++i) beat(true);
  f.oUser_breakDue(kMicroPause, 30, "Micro Pause", kFlagTrue, kFlagFalse);
  const std::string last_end = f.oUser().stats_last_micropauseendenglish;
  // No row exists yet, so the one found after the shutdown must have been written by it.
  ASSERT_EQ(day_rows(app_folder() / "lme.lml", 2011, 2, 5), 0);
  f.request_shutdown();
  // The tray, the break window and the engine are all gone after this, so f may be used only for
  // calls that allow for their absence. The reference e of other tests would dangle here.
  EXPECT_TRUE(f.unloaded());
  EXPECT_EQ(f.tray(), nullptr);
  EXPECT_EQ(f.break_window(), nullptr);
  EXPECT_FALSE(f.has_engine());
  EXPECT_FALSE(f.timSecond->isEnabled());
  EXPECT_EQ(day_rows(app_folder() / "lme.lml", 2011, 2, 5), 1);
  f.timSecond_Timer();  // a late heartbeat finds nothing to do
  f.Form_Unload();      // and a second shutdown changes nothing
  EXPECT_EQ(day_rows(app_folder() / "lme.lml", 2011, 2, 5), 1);
}

TEST_F(frmStatisticsTest, AScreenReaderHearsEveryValueAndTheCaptionThatLabelsIt) {
  frmStatistics& f = start();
  clock.set_time(10, 0, 5);
  // Ends just after the beat of second 10, so the minute update has filled the usage labels as
  // well as those written on each beat.
  tick_until(10, 0, 11, true);
  const struct {
    QLabel* caption;
    QLabel* value;
  } pairs[] = {
      {f.lblNextTypeLbl, f.lblNextType},         {f.lblNextRequiredLbl, f.lblNextRequired},
      {f.lblCurrentBreakLbl, f.lblCurrentBreak}, {f.lblAvoidLbl, f.lblAvoid},
      {f.lblStatic4, f.lblUsageToday},           {f.lblLongestUsageLbl2, f.lblLongestUsage}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.value->objectName().toStdString());
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(pair.value);
    ASSERT_NE(value, nullptr);
    // Two empty texts would be equal, so a label that was not filled yet would pass the next check
    // without this one.
    EXPECT_FALSE(pair.value->text().isEmpty());
    EXPECT_EQ(value->text(QAccessible::Name), pair.value->text());
    bool labelled = false;
    // Asks the value which objects label it and looks for its caption among them. This is the link
    // by which a screen reader can read the two together.
    for (const auto& [other, relation] : value->relations(QAccessible::Label)) {
      labelled = labelled || other->object() == pair.caption;
    }
    EXPECT_TRUE(labelled) << "the caption no longer labels the value";
  }

  // The name follows the value (the running program's announcement of it is heard in the
  // AT-SPI test: offscreen has no accessibility bridge to send it through).
  const QString before = f.lblCurrentBreak->text();
  // Nine quiet beats lengthen the current rest, which changes the text. The assertion below makes
  // sure of that, since an unchanged text would say nothing about the name following it.
  tick_until(10, 0, 20);
  ASSERT_NE(f.lblCurrentBreak->text(), before);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(f.lblCurrentBreak)->text(QAccessible::Name),
            f.lblCurrentBreak->text());
}

TEST_F(frmStatisticsTest, TheTrayTooltipNamesTheNextBreakFromTheMinuteUpdate) {
  frmStatistics& f = start({.tray_available = true});
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora");  // no next break worked out yet
  clock.set_time(10, 0, 5);
  // Stops with the clock at second 10 and its beat still to come; the next beat is the one with
  // the minute update.
  tick_until(10, 0, 10, true);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora") << "the tooltip waits for the minute update";
  beat(true);
  const clsLumora& e = f.oUser();
  ASSERT_EQ(e.stats_next_breaktypeenglish, "Micro Pause");
  // Both numbers are minutes of the day, and 10 * 60 is the minute the clock stands in. The
  // assertion keeps the value above 1, because the last minute is worded differently.
  const int left = e.stats_next_breakdue - 10 * 60;
  ASSERT_GT(left, 1);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Micro Pause in " + std::to_string(left) + " min (" +
                                     e.stats_next_breakdueenglish + ")");
  EXPECT_EQ(f.tray()->tray_icon()->toolTip().toStdString(), f.tray()->ToolTip());
  // Five characters are a time as HH:MM, without seconds.
  EXPECT_EQ(e.stats_next_breakdueenglish.size(), 5u) << e.stats_next_breakdueenglish;

  // Analysis mode shows no breaks, so neither the tooltip nor the page promises one.
  f.GUI_BreaksEnableDisable(false);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora");
  EXPECT_EQ(f.lblNextIn->text().toStdString(), "");
  tick_until(10, 2, 30, true);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora") << "nor does the minute update";
  EXPECT_EQ(f.lblNextIn->text().toStdString(), "") << "nor does the heartbeat";
}

// A fixed Rest Break at 14:31 and no Micro Pause before it: the texts of how long is left,
// as the minute update (tooltip) and each beat (page) write them.
TEST_F(frmStatisticsTest, TheTooltipAndTheNextMessagePageSayHowLongIsLeft) {
  store_setting("break2_type", "2");
  store_setting("break2_schedule", std::to_string(kMinute1431));
  store_setting("break1_space_value", "100");
  clock.set({2011, 2, 5, 14, 14, 0});
  frmStatistics& f = start({.tray_available = true});
  // What is left is the difference of whole minutes to 871. At 14:24:05 the page says 871 - 864 =
  // 7, but the tooltip still has the 871 - 863 = 8 written at 14:23:10. At 14:29:11 both say 2
  // although under two minutes remain, and a difference of 1 reads "less than a minute".
  const struct {
    int minute, second;
    std::string tool_tip, page_line;
  } cases[] = {
      // The page follows each beat; the tooltip waits for second 10.
      {24, 5, "Lumora: Rest Break in 8 min (14:31)", "Rest Break in 7 minutes"},
      {24, 40, "Lumora: Rest Break in 7 min (14:31)", "Rest Break in 7 minutes"},
      {28, 11, "Lumora: Rest Break in 3 min (14:31)", "Rest Break in 3 minutes"},
      {29, 11, "Lumora: Rest Break in 2 min (14:31)", "Rest Break in 2 minutes"},
      {30, 11, "Lumora: Rest Break in less than a minute (14:31)",
       "Rest Break in less than a minute"},
      {30, 58, "Lumora: Rest Break in less than a minute (14:31)",
       "Rest Break in less than a minute"},
  };
  for (const auto& c : cases) {
    // The target is the second after the one named, as the run stops before the target's own beat.
    // The largest second in the table is 58, so adding 1 stays within the minute.
    tick_until(14, c.minute, c.second + 1, true);  // past the beat of that second
    SCOPED_TRACE(clock.text());
    EXPECT_EQ(f.tray()->ToolTip(), c.tool_tip);
    EXPECT_EQ(f.tray()->tray_icon()->toolTip().toStdString(), c.tool_tip);
    EXPECT_EQ(f.lblNextIn->text().toStdString(), c.page_line);
  }
  // Once the break is over the tooltip names the next one, not the break just taken.
  tick_until(14, 31, 1, true);
  ASSERT_TRUE(f.break_active());
  frmMessage& window = *f.break_window();
  // Each round moves the clock and the countdown on by one second together. The beats are quiet
  // ones, because typing would put the countdown back to its full length.
  for (int i = 0; i < 3600 && f.break_active(); ++i) {
    beat(false);
    window.timMessage_Timer();
  }
  ASSERT_FALSE(f.break_active());
  EXPECT_EQ(f.tray()->ToolTip().find("(14:31)"), std::string::npos) << f.tray()->ToolTip();
  // Compares with a text worked out now from the engine, so the tooltip must have been written
  // again at the end of the break.
  EXPECT_EQ(f.tray()->ToolTip(), frmStatistics::tray_tool_tip(f.oUser()));
}

TEST_F(frmStatisticsTest, TheLineOfHowLongIsLeftFitsUnderTheNextMessageAndCoversNothing) {
  // The fullest page: two lines of next message, the longest line of how long is left, and
  // the input problem shown.
  make_form({.input_problem =
                 "Keyboard activity is not observed because LUMORA_INPUT is set to \"none\"."});
  form->Show();
  frmStatistics& f = *form;
  beat(true);
  f.btnKey[1]->trigger();
  ASSERT_EQ(f.visible_page(), f.fpNext);
  f.lblNextType->setText(
      QStringLiteral("Micro Pause of 30 seconds at 10:30\n"
                     "Last Micro Pause check was at 10:20"));
  // The longest line of how long is left, and the longest of why breaks wait (a long
  // program name is shortened).
  for (const char* left : {"Micro Pause in less than a minute", "Breaks wait: screen kept awake",
                           "Breaks wait: skypeforlinux-b\u2026 is running"}) {
    SCOPED_TRACE(left);
    for (const char* probe :
         {"Micro Pause in less than a minute", "Breaks wait: microphone in use",
          "Breaks wait: a program asked to stay awake", "Breaks wait: screen kept awake",
          "Breaks wait: zoom is running", "Breaks wait: skypeforlinux-b is running",
          "Breaks wait: teams-for-linux is running"})
      std::cerr << "PROBE " << probe << " "
                << f.lblNextIn->fontMetrics().horizontalAdvance(QString::fromUtf8(probe)) << " of "
                << f.lblNextIn->width() << "\n";
    f.lblNextIn->setText(QString::fromUtf8(left));
    // Setting a text only asks for a new layout, which is done later from the event loop. Doing it
    // here makes the geometry below belong to the new text.
    f.fpNext->layout()->activate();
    const QRect line = f.lblNextIn->geometry();
    EXPECT_EQ(line.left(), f.lblNextType->geometry().left()) << "in the value column";
    EXPECT_GE(line.top(), f.lblNextType->geometry().bottom()) << "under the next message";
    const QList<QLabel*> labels = f.fpNext->findChildren<QLabel*>();
    // Checks each visible label three ways: it lies within the page, it has the height its text
    // needs at the width it was given and at least its minimum width, and it overlaps no other
    // visible label.
    for (const QLabel* label : labels) {
      if (label->isHidden()) continue;
      const std::string name = label->objectName().toStdString();
      const QRect box = label->geometry();
      EXPECT_TRUE(f.fpNext->contentsRect().contains(box)) << name;
      EXPECT_GE(box.height(), label->heightForWidth(box.width())) << name << " is cut";
      EXPECT_GE(box.width(), label->minimumSizeHint().width()) << name << " is cut";
      for (const QLabel* other : labels) {
        if (other == label || other->isHidden()) continue;
        EXPECT_FALSE(box.intersects(other->geometry()))
            << name << " covers " << other->objectName().toStdString();
      }
    }
  }
}

TEST_F(frmStatisticsTest, TheQuietHourHoldsPlannedBreaksAndEndsByItselfInTheTooltip) {
  frmStatistics& f = start({.tray_available = true});
  f.tray()->popUpMenuQuiet->trigger();
  EXPECT_TRUE(f.tray()->popUpMenuQuiet->isChecked());
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet until 11:00; breaks wait");
  tick_until(10, 30, 0, true);
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet until 11:00; breaks wait")
      << "the minute update keeps saying so";
  EXPECT_EQ(f.lblNextIn->text().toStdString(), "Quiet until 11:00; breaks wait");
  int seconds_with_a_break = 0;
  // Steady typing for the rest of the hour lets planned breaks fall due, so a count of zero means
  // they were held and not that none came. The check on held_break_type() confirms that one is
  // waiting.
  while (clock.now().hour < 11) {
    beat(true);
    if (f.break_active()) ++seconds_with_a_break;
  }
  EXPECT_EQ(seconds_with_a_break, 0);
  EXPECT_NE(f.oUser().held_break_type(), kNoBreak);

  beat(true);  // 11:00:00: the quiet hour is over and the waiting break is shown
  EXPECT_TRUE(f.break_active());
  EXPECT_FALSE(f.tray()->popUpMenuQuiet->isChecked());
  EXPECT_EQ(f.tray()->ToolTip().rfind("Lumora: Quiet", 0), std::string::npos)
      << f.tray()->ToolTip();
  EXPECT_EQ(f.lblNextIn->text().toStdString().rfind("Quiet", 0), std::string::npos)
      << f.lblNextIn->text().toStdString();
}

TEST_F(frmStatisticsTest, BreaksAskedForFromTheTrayAreShownDuringTheQuietHour) {
  frmStatistics& f = start({.tray_available = true});
  f.tray()->popUpMenuQuiet->trigger();
  beat(true);
  f.tray()->popUpMenuRestBreakNow->trigger();
  // A break asked for from the tray is shown on the next beat, not within the click. The quiet
  // hour holds back planned breaks but not one the user wants now.
  beat(true);
  EXPECT_TRUE(f.break_active());
  // Unticking ends the quiet hour at once.
  f.tray()->popUpMenuQuiet->trigger();
  EXPECT_EQ(f.oUser().quiet_until(), 0);
  EXPECT_FALSE(f.tray()->popUpMenuQuiet->isChecked());
  EXPECT_EQ(f.tray()->ToolTip().rfind("Lumora: Quiet", 0), std::string::npos);
}

TEST_F(frmStatisticsTest, QuitLumoraShutsDownOnceTheMenuClickIsOverAndSavesTheDaysRow) {
  bool ended = false;
  frmStatistics& f = start({.tray_available = true});
  // Connected before the shutdown begins, as the signal comes in the middle of it. The flag is
  // declared ahead of the window it is captured for.
  QObject::connect(&f, &frmStatistics::unloaded_signal, [&] { ended = true; });
  for (int i = 0; i < 5; ++i) beat(true);
  f.tray()->popUpMenuQuit->trigger();
  // The menu that was clicked still exists while its click runs.
  EXPECT_FALSE(f.unloaded());
  EXPECT_NE(f.tray(), nullptr);
  // The shutdown waits in the event queue until here. Done at once, it would destroy the tray menu
  // while the action of that menu is still delivering its click.
  QCoreApplication::processEvents();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(f.unloaded());
  EXPECT_EQ(f.tray(), nullptr);
  EXPECT_EQ(day_rows(app_folder() / "lme.lml", 2011, 2, 5), 1);
}

TEST_F(frmStatisticsTest, AFailingHandlerIsReportedOnceAndTheProgramGoesOn) {
  frmStatistics& f = start();
  // A folder where the user's hive should be: every save now fails.
  std::filesystem::remove(user_hive());
  std::filesystem::create_directories(user_hive());
  // The counter covers the whole process, so an earlier test may have raised it already. The
  // difference is compared, not the value itself.
  const int boxes = handler_failure_boxes_shown();
  f.btnPreventMode->click();
  // The second click fails in the same way as the first but must not put up another box; otherwise
  // a lasting fault would bury the user in them.
  f.btnPreventMode->click();
  EXPECT_EQ(handler_failure_boxes_shown(), boxes + 1);
  beat(true);
  EXPECT_TRUE(f.has_engine());
  // The box is a top-level window that the test's own window does not take along, so it is found
  // by its object name and closed. The list is a copy, which lets windows close while it is walked
  // through.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("lumoraFailureBox")) w->close();
  }
}

// --- the heartbeat's timing -----------------------------------------------------------------

TEST(HeartbeatTimerTest, BeatsAreArmedJustPastTheNextSecondBoundary) {
  // At 1000 ms the clock is exactly on a boundary, and the delay is a full second, not zero. At
  // 1999 ms a single millisecond is left. The slack comes on top, so that the timer fires just
  // after the boundary and not just before it.
  const struct {
    std::int64_t now_ms;
    int delay;
  } cases[] = {{1000, 1000 + HeartbeatTimer::kSlackMs},
               {1999, 1 + HeartbeatTimer::kSlackMs},
               {1015, 985 + HeartbeatTimer::kSlackMs},
               {1500, 500 + HeartbeatTimer::kSlackMs}};
  for (const auto& c : cases)
    EXPECT_EQ(HeartbeatTimer::delay_to_next_beat(c.now_ms), c.delay) << c.now_ms;
}

// The time comes from a function that the test controls, and deliver() stands for an expiry.
// 5'000'010 and 5'000'999 both lie in second 5000, so the second expiry gives no beat; 5'001'012
// is in the next second and does.
TEST(HeartbeatTimerTest, ATimerFiringEarlyNeverGivesASecondTwice) {
  std::int64_t now_ms = 5'000'010;
  HeartbeatTimer timer(nullptr, [&] { return now_ms; });
  int beats = 0;
  QObject::connect(&timer, &HeartbeatTimer::beat, [&] { ++beats; });
  timer.deliver();
  now_ms = 5'000'999;  // fired a little before the next boundary
  timer.deliver();
  EXPECT_EQ(beats, 1);
  now_ms = 5'001'012;
  timer.deliver();
  EXPECT_EQ(beats, 2);
}

TEST(HeartbeatTimerTest, TheTimerRepeatsWithoutARestartAndIsPutBackWhenOffItsPlace) {
  std::int64_t now_ms = 7'000'400;
  HeartbeatTimer timer(nullptr, [&] { return now_ms; });
  int beats = 0;
  QObject::connect(&timer, &HeartbeatTimer::beat, [&] { ++beats; });
  timer.setEnabled(true);
  EXPECT_EQ(timer.interval_ms(), 600 + HeartbeatTimer::kSlackMs);
  // The first expiry, just past the boundary, turns it into a one-second timer.
  now_ms = 7'001'000 + HeartbeatTimer::kSlackMs;
  timer.deliver();
  EXPECT_EQ(timer.interval_ms(), 1000);
  // Taken after the switch to the one-second interval, so the start that made the switch is not
  // counted as a restart.
  const int starts = timer.starts();
  // A minute of expiries in place (a little late now and then): one beat each, no restart.
  for (int i = 1; i <= 60; ++i) {
    // The lateness runs from 0 to 60 ms and is worked out anew for each expiry, so it does not add
    // up. These small delays must not be enough to restart the timer.
    now_ms = 7'001'000 + i * 1000 + HeartbeatTimer::kSlackMs + (i % 7) * 10;
    timer.deliver();
    ASSERT_EQ(timer.starts(), starts) << "restarted at beat " << i;
  }
  // One beat from the first expiry and sixty from the loop.
  EXPECT_EQ(beats, 61);
  // The rows run on the same timer and build on each other: the second gives no beat because the
  // first has already seen second 7062. The third lies in an earlier second and still gives one,
  // so a clock set back does not silence the timer until it has caught up. Each delay leads to the
  // next boundary: 7'062'700 is 300 ms short of it.
  const struct {
    const char* what;
    std::int64_t at_ms;  // when the expiry comes, after the last in-place second 7'061
    int beats_added;
    int delay;  // the interval the timer is started with
  } off_place[] = {
      {"after a stall, late in the second", 7'062'700, 1, 300 + HeartbeatTimer::kSlackMs},
      {"early, before the boundary of a second already seen", 7'062'990, 0,
       10 + HeartbeatTimer::kSlackMs},
      {"after the wall clock was set back", 6'000'500, 1, 500 + HeartbeatTimer::kSlackMs},
  };
  for (const auto& c : off_place) {
    SCOPED_TRACE(c.what);
    const int before = beats;
    const int starts_before = timer.starts();
    now_ms = c.at_ms;
    timer.deliver();
    EXPECT_EQ(beats, before + c.beats_added);
    EXPECT_EQ(timer.interval_ms(), c.delay);
    // Exactly one restart for an expiry that is out of place, which brings the timer back to just
    // past the boundary.
    EXPECT_EQ(timer.starts(), starts_before + 1);
  }
  timer.setEnabled(false);
  EXPECT_FALSE(timer.running());
}

}  // namespace
}  // namespace lumora::test

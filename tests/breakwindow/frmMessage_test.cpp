/*
 * Drives the break window through whole breaks on a test clock and checks its countdown, texts,
 * layout, ways of ending and effect on the engine's table of breaks. A test opens a break with
 * open(), steps it with tick(), and ends it by running it out or through Cancel, Postpone, close()
 * or unload(). Results are read from the window's own fields, the recorded listener calls, the
 * engine and the engine's debug lines. Window, engine and clock live for a whole test, so
 * last-break texts, colour and flash counter carry over from one break to the next. A step shows
 * the time left before taking a second off, so a break of N seconds ends on step N + 1.
 */
#include "breakwindow/frmMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "qtservices/qt_topmost.h"
#include "test_paths.h"
#include "window_test_world.h"

namespace lumora::test {
namespace {

// Stands in for the main window: counts the ends of breaks and sees the record as it is then.
class EndRecorder final : public BreakEndListener {
 public:
  explicit EndRecorder(const frmMessage& window) : window_(window) {}
  void break_ended() override {
    ++ends;
    // Read inside the call, so a window that reported the end before clearing its flag would be
    // caught here.
    active_at_end = window_.breakActive;
  }
  void break_time_over() override { ++times_over; }
  int ends = 0;
  int times_over = 0;  // breaks whose countdown ran out
  // Starts as true, so the checks for kFlagFalse also fail if the listener was not called.
  std::int16_t active_at_end = kFlagTrue;

 private:
  const frmMessage& window_;
};

// The defaults are a scheduled Micro Pause of 20 seconds with Cancel and no Postpone. Tests fill
// it by position, as in {kRestBreak, 90, false, false}, so the order of the fields matters.
struct BreakRequest {
  std::int16_t type = kMicroPause;
  double seconds = 20;
  bool cancel = true;
  bool manual = false;
  bool postpone = false;
  // How often this break has already been put off; the engine still accepts a postpone at 1 and
  // refuses it at 2.
  int postponed = 0;
};

// The members are built in the order they are declared: the world takes the topmost service, the
// window takes the world's engine and clock, and the listener refers to the window. Reordering
// them would hand out objects that do not exist yet.
class BreakWindowTest : public ::testing::Test {
 protected:
  BreakWindowTest() : world(&topmost), window(engine(), world.clock) {
    // Done in the body because owner is declared after window and exists only once all the members
    // are built.
    window.set_break_end_listener(&owner);
  }

  clsLumora& engine() { return *world.engine; }

  // What the dispatcher does: the request of the break that fell due.
  void open(const BreakRequest& request) {
    // Needs the namespace, because the shorter struct above hides the program's type of the same
    // name.
    lumora::BreakRequest opening;
    opening.breakType = request.type;
    // Minutes since midnight: a break opened at 10:00 starts at 600, which is where the 601 in the
    // expected schedule calls comes from.
    opening.breakStart = engine().oFunctions().f_now2mins();
    opening.secsDuration = request.seconds;
    // The window is expected to show the user's text instead, such as "Time for a Micro Pause", so
    // this one would stand out if it were used.
    opening.strMessage = "engine message";
    opening.cancel = request.cancel;
    opening.breakManual = as_flag(request.manual);
    opening.postpone = request.postpone;
    opening.postponed = request.postponed;
    window.open_break(opening);
  }

  // One second of the clock and one countdown step; answers the caption it showed.
  std::string tick() {
    // The clock moves before the handler runs, so a break that ends on this step is recorded with
    // the new time.
    world.clock.advance(1);
    // Called by hand in place of the QTimer, whose timeout needs a running event loop; an hour's
    // break therefore takes no real hour.
    window.timMessage_Timer();
    return window.windowTitle().toStdString();
  }

  // Runs the full count even if the break ends on the way, so callers check breakActive
  // themselves.
  void tick_times(int count) {
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(world.clock.text());
      tick();
    }
  }

  // The debug lines written since the window opened that concern the end of the break.
  std::vector<std::string> end_lines() const {
    std::vector<std::string> lines;
    for (const auto& line : world.debug_lines()) {
      // rfind with position 0 matches only at the start of the line, so a line that merely
      // contains one of these words is left out.
      if (line.rfind("iMins", 0) == 0 || line.rfind("secs", 0) == 0 ||
          line.rfind("Calling ", 0) == 0)
        lines.push_back(line);
    }
    return lines;
  }

  // Checks the colour twice: what the label really paints with and what the window says it set. An
  // unset colour is neither red nor black here, because message_colour() is then invalid.
  bool message_is(const QColor& colour) const {
    return window.lblMessage->palette().color(QPalette::WindowText) == colour &&
           window.message_colour() == colour;
  }

  QtTopMostService topmost;
  WindowTestWorld world;
  frmMessage window;
  EndRecorder owner{window};
};

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

TEST_F(BreakWindowTest, DesignedControlsAndGeometry) {
  EXPECT_EQ(window.windowTitle(), "Lumora Message");
  // Looking the controls up by name shows that each carries its object name and sits under the
  // window.
  EXPECT_EQ(window.findChild<QLabel*>("lblMessage"), window.lblMessage);
  EXPECT_EQ(window.findChild<QLabel*>("lblPrevious"), window.lblPrevious);
  EXPECT_EQ(window.findChild<QPushButton*>("btnCancel"), window.btnCancel);
  EXPECT_EQ(window.findChild<QTimer*>("timMessage"), window.timMessage);
  EXPECT_EQ(window.lblMessage->text(), "Label1");
  EXPECT_EQ(window.btnCancel->text(), "Cancel");
  EXPECT_TRUE(window.lblMessage->font().bold());
  EXPECT_FALSE(window.timMessage->isActive());
  // Twips to pixels at 15 a pixel.
  EXPECT_EQ(window.lblMessage->geometry(), QRect(8, 8, 257, 25));
  EXPECT_EQ(window.lblPrevious->geometry(), QRect(8, 40, 257, 49));
  EXPECT_EQ(window.btnCancel->geometry(), QRect(198, 6, 65, 25));
  // The tall window: 4035 x 1425 twips of client area and the countdown band under it;
  // fixed size, no maximise button.
  EXPECT_EQ(window.size(), QSize(269, 95 + frmMessage::kCountdownBandPx));
  for (const QWidget* band :
       {static_cast<QWidget*>(window.lblCountdown), static_cast<QWidget*>(window.prgRemaining)}) {
    // The first pixel row under the designed area is 95, since its rows run from 0 to 94.
    EXPECT_GE(band->geometry().top(), 95);
    EXPECT_LE(band->geometry().bottom(), window.height());
  }
  // Equal minimum and maximum sizes are what makes a Qt window impossible to resize.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(BreakWindowTest, TwentySecondMicroPauseCountsDownAndEndsWithoutMovingTheTable) {
  // Taken before the break opens, to compare with the table after it has ended.
  const std::int16_t next_break = engine().next_break_time();
  open({kMicroPause, 20, true, false});
  EXPECT_EQ(window.breakActive, kFlagTrue);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Micro Pause");
  EXPECT_EQ(window.lblMessage->text(), "Time for a Micro Pause");
  EXPECT_EQ(window.timMessage->interval(), 1000);
  EXPECT_TRUE(window.timMessage->isActive());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  std::vector<std::string> captions;
  // The limit of 100 turns a break that never ends into a failed count below instead of an endless
  // loop.
  while (window.breakActive == kFlagTrue && captions.size() < 100) {
    SCOPED_TRACE(world.clock.text());
    captions.push_back(tick());
  }
  // Must stop the test on failure, because the checks below index the captions up to 20.
  ASSERT_EQ(captions.size(), 21u);
  EXPECT_EQ(captions.front(), "Micro Pause 20 seconds remaining");
  EXPECT_EQ(captions[19], "Micro Pause 1 second remaining");
  EXPECT_EQ(captions.back(), "Micro Pause 0 seconds remaining");
  // Step i shows 20 - i: the first shows the full 20 seconds and the twenty-first shows 0 and ends
  // the break.
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(captions[i],
              "Micro Pause " + clsFunctions::f_secs2english(20 - i, false) + " remaining");

  EXPECT_EQ(window.secsActual, 21);
  // The field is back at 0 once the break is over, while the debug line for the same break still
  // reports the 20 it was opened with.
  EXPECT_EQ(window.secsDuration, 0);
  EXPECT_FALSE(window.timMessage->isActive());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(owner.ends, 1);
  EXPECT_EQ(owner.times_over, 1);
  EXPECT_EQ(owner.active_at_end, kFlagFalse);
  EXPECT_EQ(engine().stats_last_micropauseendenglish, "Last Micro Pause ended at 10:00");
  EXPECT_EQ(engine().stats_last_micropauseend, world.clock.now_serial());
  EXPECT_EQ(engine().next_break_time(), next_break);
  // 21 seconds hold no whole minute, so iMinsOver is 0 and no "Calling" line follows: a short
  // pause leaves the table alone.
  EXPECT_EQ(end_lines(), (std::vector<std::string>{"iMinsOver = 0)", "iMinsUnder = -1)",
                                                   "secsActual = 21)", "secsDuration = 20)"}));
}

TEST_F(BreakWindowTest, PostponeClosesTheBreakWithoutCountingItOrMovingTheTable) {
  // The engine raises the planned break first, so it knows the break the window shows.
  engine().break1_postpone = kFlagTrue;
  engine().break2_postpone = kFlagTrue;
  const int due = engine().next_break_time();
  const std::int16_t type = engine().next_break_type();
  // Typing since the last break, so the break is needed.
  engine().stats_last_micropauseend = world.clock.now_serial();
  engine().stats_last_restbreakend = world.clock.now_serial();
  // due counts minutes from midnight, so 625 would become 10:25. The clock runs to one second past
  // that minute, with typing all the way, so that the engine raises the break itself.
  world.tick_until(engine(), {2011, 2, 7, due / 60, due % 60, 1}, always_typing);
  ASSERT_TRUE(engine().raised_break_postponable());
  // Read only after the engine has raised the break, so that the comparison at the end covers the
  // postpone alone.
  const std::int16_t next_break = engine().next_break_time();
  const std::string last_micro = engine().stats_last_micropauseendenglish;
  const std::string last_rest = engine().stats_last_restbreakendenglish;

  open({type, 60, true, false, true});
  EXPECT_TRUE(window.btnPostpone->isVisible());
  EXPECT_EQ(window.btnPostpone->text(), "Postpone 5 minutes");
  // Half a minute into the break, to show that time already spent in it is not counted once it is
  // put off.
  tick_times(30);
  window.btnPostpone->click();

  EXPECT_EQ(window.breakActive, kFlagFalse);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.timMessage->isActive());
  EXPECT_EQ(owner.ends, 1);
  EXPECT_EQ(owner.times_over, 0) << "put off, not taken";
  EXPECT_EQ(owner.active_at_end, kFlagFalse);
  EXPECT_EQ(engine().postponed_break_type(), type);
  EXPECT_EQ(engine().stats_last_micropauseendenglish, last_micro) << "the break was not taken";
  EXPECT_EQ(engine().stats_last_restbreakendenglish, last_rest);
  EXPECT_EQ(engine().next_break_time(), next_break);
  EXPECT_TRUE(end_lines().empty()) << "nothing is pushed or pulled";
}

TEST_F(BreakWindowTest, PostponeIsOfferedOnlyWhereAllowedAndNeverForABreakAskedFor) {
  engine().break1_postpone = kFlagTrue;
  // shown is whether the button is visible after opening; ends is whether pressing it closes the
  // break. The two differ only at the limit, where the button is offered and the engine then
  // refuses.
  struct Case {
    const char* name;
    bool postpone;
    bool manual;
    int postponed;
    bool shown;
    bool ends;
  };
  // The one that is put off comes last: the engine keeps it.
  for (const Case& c : {Case{"not allowed", false, false, 0, false, false},
                        Case{"asked for", true, true, 0, false, false},
                        Case{"refused by the engine at the limit", true, false, 2, true, false},
                        Case{"allowed", true, false, 1, true, true}}) {
    SCOPED_TRACE(c.name);
    open({kMicroPause, 20, true, c.manual, c.postpone, c.postponed});
    EXPECT_EQ(window.btnPostpone->isVisible(), c.shown);
    window.btnPostpone_Click();  // refused where not offered
    EXPECT_EQ(window.breakActive, c.ends ? kFlagFalse : kFlagTrue);
    // Stays kNoBreak through the refused rows, so a refusal leaves nothing behind in the engine.
    EXPECT_EQ(engine().postponed_break_type(), c.ends ? kMicroPause : kNoBreak);
    // A refused postpone leaves the break running, so it has to be cancelled before the next row
    // opens its own.
    if (window.breakActive != kFlagFalse) {
      EXPECT_FALSE(window.btnPostpone->isVisible()) << "a refused postpone takes the button away";
      window.btnCancel_Click();
    }
  }
}

TEST_F(BreakWindowTest, TheCountdownAndTheTimeLeftShowInsideTheWindow) {
  // The countdown is filled in on opening, before any step has run.
  open({kRestBreak, 90, false, false});
  EXPECT_EQ(window.lblCountdown->text(), "1 minute 30 seconds remaining");
  EXPECT_EQ(window.prgRemaining->maximum(), 90);
  EXPECT_EQ(window.prgRemaining->value(), 90);
  EXPECT_TRUE(window.lblCountdown->isVisible());
  EXPECT_TRUE(window.prgRemaining->isVisible());
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(world.clock.text());
    const std::string caption = tick();
    // The same words as the caption, without the break's type; the bar as full as the time left.
    EXPECT_EQ("Rest Break " + window.lblCountdown->text().toStdString(), caption);
    // The bar holds the time shown, not the time left after the step: the first step still has 90,
    // and the thirtieth has 61, which is the 1 minute 1 second below.
    EXPECT_EQ(window.prgRemaining->value(), 90 - i);
  }
  EXPECT_EQ(window.lblCountdown->text(), "1 minute 1 second remaining");
  // Keyboard use fills the bar again at the next step.
  window.secsRemainingReset();
  // The reset alone is not checked on the labels; the next step shows the full 90 again, because
  // it displays before it subtracts.
  tick();
  EXPECT_EQ(window.prgRemaining->value(), 90);
  EXPECT_EQ(window.lblCountdown->text(), "1 minute 30 seconds remaining");
  window.unload();
}

TEST_F(BreakWindowTest, AMinimiseRequestLeavesARunningBreakShown) {
  open({kMicroPause, 20, false, false});
  // Two routes to the same request; std::function is needed because each lambda has a type of its
  // own.
  for (const auto& minimise : std::vector<std::function<void()>>{
           [&] { window.showMinimized(); }, [&] { window.setWindowState(Qt::WindowMinimized); }}) {
    minimise();
    // Lets Qt deliver what the request left in the queue before the state is checked.
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.breakActive, kFlagTrue);
  }
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  tick_times(21);
  EXPECT_EQ(window.breakActive, kFlagFalse);
  // Once the break is over nothing brings the window back.
  window.showMinimized();
  QApplication::processEvents();
  // Hidden or minimised are both accepted; only a window back on the screen fails.
  EXPECT_FALSE(window.isVisible() && !window.isMinimized());
}

TEST_F(BreakWindowTest, FullRestBreakPushesTheRestOfTheDayLater) {
  const std::int16_t next_break = engine().next_break_time();
  // The break starts at minute 600, so the next planned one must lie after it for the shift to
  // show in next_break_time().
  ASSERT_GT(next_break, 600);
  open({kRestBreak, 600, true, false});
  // 600 seconds need 601 steps, the last of which shows 0 and ends the break.
  tick_times(601);
  ASSERT_EQ(window.breakActive, kFlagFalse);
  EXPECT_EQ(engine().next_break_time(), next_break + 10);
  // The 601 in the call is a minute of the day, the one after the start at 600, and not the 601
  // seconds counted; breaks of other lengths insert at 601 too. The 10 is the whole minutes in 601
  // seconds.
  EXPECT_EQ(end_lines(),
            (std::vector<std::string>{"iMinsOver = 10)", "iMinsUnder = -1)", "secsActual = 601)",
                                      "secsDuration = 600)",
                                      "Calling frmStatistics.oUser.schedule_insert (601, 10)"}));
  EXPECT_EQ(engine().stats_last_restbreakendenglish, "Last Rest Break ended at 10:10");
}

TEST_F(BreakWindowTest, KeyboardUseInTheLastSecondRestartsTheCountAndLengthensTheBreak) {
  open({kMicroPause, 60, true, false});
  tick_times(60);
  // The sixtieth step showed 1 second and left 0, but the break ends only on the step after it, so
  // there is still time to reset.
  ASSERT_EQ(window.secsRemaining, 0);
  window.secsRemainingReset();
  EXPECT_TRUE(message_is(kRed));
  EXPECT_EQ(window.secsRemaining, 60);
  // Only the time left starts again; the time spent so far is kept and goes on counting.
  EXPECT_EQ(window.secsActual, 60);
  tick_times(60);
  EXPECT_EQ(window.breakActive, kFlagTrue);
  tick();
  ASSERT_EQ(window.breakActive, kFlagFalse);
  // 60 seconds before the reset and 61 after it. That is 2 whole minutes, so the table moves by 2
  // although the break was set for 1.
  EXPECT_EQ(window.secsActual, 121);
  const auto lines = end_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "iMinsOver = 2)");
  EXPECT_EQ(lines.back(), "Calling frmStatistics.oUser.schedule_insert (601, 2)");
}

TEST_F(BreakWindowTest, CancelAfterHundredSecondsOfARestBreak) {
  struct Case {
    bool manual;
    // How far the next break moves, in minutes. A scheduled break of 600 seconds cancelled after
    // 100 inserts 1 minute and removes 8, so it moves by -7; a break asked for inserts the 1 and
    // removes nothing.
    int table_shift;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{false,
                             1 - 8,
                             {"Calling frmStatistics.oUser.schedule_insert (601, 1)",
                              "Calling frmStatistics.oUser.schedule_remove (8)"}},
                        Case{true, 1, {"Calling frmStatistics.oUser.schedule_insert (601, 1)"}}}) {
    SCOPED_TRACE(c.manual ? "manual" : "scheduled");
    // Each row gets its own engine, clock and window, because the first row has already shifted
    // its table.
    WindowTestWorld fresh(&topmost);
    frmMessage other(*fresh.engine, fresh.clock);
    const std::int16_t next_break = fresh.engine->next_break_time();
    lumora::BreakRequest opening;
    opening.breakType = kRestBreak;
    opening.breakStart = fresh.engine->oFunctions().f_now2mins();
    opening.secsDuration = 600;
    opening.breakManual = as_flag(c.manual);
    other.open_break(opening);
    for (int i = 0; i < 100; ++i) {
      fresh.clock.advance(1);
      other.timMessage_Timer();
    }
    other.btnCancel->click();
    ASSERT_EQ(other.breakActive, kFlagFalse);
    EXPECT_FALSE(other.isVisible());
    // After a shift of -7 the next break must still lie ahead of the clock, or next_break_time()
    // could not be compared with the old time plus the shift.
    ASSERT_GT(next_break + c.table_shift, fresh.engine->oFunctions().f_now2mins());
    EXPECT_EQ(fresh.engine->next_break_time(), next_break + c.table_shift);
    std::vector<std::string> calls;
    for (const auto& line : fresh.debug_lines())
      if (line.rfind("Calling ", 0) == 0) calls.push_back(line);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(fresh.engine->stats_last_restbreakendenglish, "Last Rest Break ended at 10:01");
  }
}

TEST_F(BreakWindowTest, CancelBeforeTheFirstTick) {
  open({kRestBreak, 600, true, false});
  window.btnCancel_Click();
  EXPECT_EQ(window.breakActive, kFlagFalse);
  EXPECT_EQ(owner.ends, 1);
  EXPECT_EQ(owner.times_over, 0) << "cancelled, not taken";
  // No second was counted, so iMinsOver is -1 and nothing is inserted; only the 9 minutes under
  // are removed.
  EXPECT_EQ(end_lines(),
            (std::vector<std::string>{"iMinsOver = -1)", "iMinsUnder = 9)", "secsActual = 0)",
                                      "secsDuration = 600)",
                                      "Calling frmStatistics.oUser.schedule_remove (9)"}));
}

TEST_F(BreakWindowTest, PreviousBreakLineAndHeight) {
  // A row names what it changes from a scheduled break with no earlier break of either kind.
  struct Case {
    const char* name;
    std::int16_t type = kMicroPause;
    bool manual = false;
    std::string micro_text = "";
    std::string rest_text = "";
    std::string line = "";  // empty: the short window
  };
  // Only an earlier break of the same kind gives a line: the first Micro Pause has a Rest Break
  // before it and still opens short. The required minutes appear for the scheduled Micro Pause
  // alone.
  const std::vector<Case> cases = {
      {.name = "scheduled Micro Pause",
       .micro_text = "Last Micro Pause ended at 09:40",
       .line = "Last Micro Pause ended at 09:40. Longest break since then was 3 minutes (2 minutes "
               "required)."},
      {.name = "manual Micro Pause",
       .manual = true,
       .micro_text = "Last Micro Pause ended at 09:40",
       .line = "Last Micro Pause ended at 09:40. Longest break since then was 3 minutes."},
      {.name = "first Micro Pause", .rest_text = "Last Rest Break ended at 09:00"},
      {.name = "Rest Break",
       .type = kRestBreak,
       .rest_text = "Last Rest Break ended at 09:00",
       .line = "Last Rest Break ended at 09:00. Longest break since then was 3 minutes."},
      {.name = "first Rest Break",
       .type = kRestBreak,
       .manual = true,
       .micro_text = "Last Micro Pause ended at 09:40"},
  };
  engine().stats_secs_longestbreakenglish = "3 minutes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both texts are set anew for each row, since the cancel at the end of the row before wrote
    // its own last-break text into the engine.
    engine().stats_last_micropauseendenglish = c.micro_text;
    engine().stats_last_restbreakendenglish = c.rest_text;
    open({c.type, 20, true, c.manual});
    if (c.line.empty()) {
      // The reported height is 480 twips more than the designed client area: 1035 - 480 = 555, or
      // 37 pixels at 15 twips each, and 1905 - 480 = 1425, or 95 pixels.
      EXPECT_EQ(window.window_height_twips(), 1035);
      EXPECT_EQ(window.height(), 37 + frmMessage::kCountdownBandPx);
      // Below the designed area, and hidden from screen readers with its old text.
      EXPECT_GE(window.lblPrevious->geometry().top(), 37);
      // In the short window the countdown moves up to follow the designed area directly, taking
      // the place where the line would be.
      EXPECT_EQ(window.lblCountdown->geometry().top(), 37);
      EXPECT_FALSE(window.lblPrevious->isVisible());
    } else {
      EXPECT_EQ(window.window_height_twips(), 1905);
      EXPECT_EQ(window.height(), 95 + frmMessage::kCountdownBandPx);
      EXPECT_TRUE(window.lblPrevious->isVisible());
      EXPECT_EQ(window.lblPrevious->text().toStdString(), c.line);
    }
    window.btnCancel_Click();
  }
}

// Whether `label` shows all of its text: the text laid out at the label's width, with its
// wrapping, fits the label's contents.
::testing::AssertionResult shows_whole(const QLabel& label) {
  const QRect contents = label.contentsRect();
  // Measured at the label's width with height to spare. Wrapping breaks only between words, so one
  // word longer than the line comes out wider than the contents and fails the width check.
  const QRect needed = label.fontMetrics().boundingRect(
      QRect(0, 0, contents.width(), 100000),
      static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0),
      label.text());
  // The label's own idea of the height, which the font measurement alone would not cover.
  const int wanted = label.heightForWidth(label.width());
  if (needed.width() <= contents.width() && needed.height() <= contents.height() &&
      wanted <= label.height()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << label.objectName().toStdString() << " \"" << label.text().toStdString() << "\" needs "
         << needed.width() << "x" << needed.height() << " (height for width " << wanted << ") in "
         << contents.width() << "x" << contents.height();
}

// Turns a row's name into a file name, "Rest Break of an hour" becoming "Rest-Break-of-an-hour".
// Names that differ only in punctuation would share a file.
std::string file_name_of(const std::string& name) {
  std::string file;
  // The cast keeps characters above 127 from reaching isalnum as negative values, which it does
  // not allow.
  for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  return file;
}

TEST_F(BreakWindowTest, EveryTextShowsWholeAtItsLongestAndTheStripLiesBelowIt) {
  // A row names what it changes from a scheduled Micro Pause of 20 seconds with Cancel, the
  // short window and the test world's message.
  struct Case {
    std::string name;
    std::int16_t type = kMicroPause;
    double seconds = 20;
    bool cancel = true;
    bool manual = false;
    bool postpone = false;
    std::string message = "";     // the user's message; empty: the test world's
    std::string last_break = "";  // the engine's text about the last break; empty: none
    std::string countdown = "";   // the countdown the window opens with
  };
  // The dialog takes messages of up to 30 characters and breaks of up to an hour; the hive
  // may hold longer ones, and the longest rest is at most the two hours of the history.
  const std::string longest_rest = "1 hour 59 minutes 59 seconds";
  // Lengths are chosen for the longest wording and not for the longest time: 3 * 3600 - 1 is 10799
  // seconds, which names hours, minutes and seconds, while a full hour is just "1 hour".
  const std::vector<Case> cases = {
      {.name = "Micro Pause of seconds", .seconds = 59, .countdown = "59 seconds remaining"},
      {.name = "Rest Break of 59 minutes 59 seconds",
       .type = kRestBreak,
       .seconds = 3599,
       .countdown = "59 minutes 59 seconds remaining"},
      {.name = "Rest Break of 4 minutes 31 seconds",
       .type = kRestBreak,
       .seconds = 271,
       .countdown = "4 minutes 31 seconds remaining"},
      {.name = "Rest Break of an hour",
       .type = kRestBreak,
       .seconds = 3600,
       .countdown = "1 hour remaining"},
      {.name = "Rest Break of hours from the hive",
       .type = kRestBreak,
       .seconds = 3 * 3600 - 1,
       .countdown = "2 hours 59 minutes 59 seconds remaining"},
      {.name = "Rest Break of days from the hive",
       .type = kRestBreak,
       .seconds = 2 * 86400 - 1,
       .cancel = false,
       .countdown = "1 day 23 hours 59 minutes 59 seconds remaining"},
      {.name = "Micro Pause of 14 minutes 59 seconds after an earlier one, tall",
       .seconds = 899,
       .message = "Stand up, stretch, look afar.",
       .last_break = "Last Micro Pause check was at 23:59",
       .countdown = "14 minutes 59 seconds remaining"},
      {.name = "manual Micro Pause after an earlier one, tall",
       .seconds = 59,
       .manual = true,
       .last_break = "Last Micro Pause ended at 23:59",
       .countdown = "59 seconds remaining"},
      {.name = "Rest Break after an earlier one, tall, without Cancel",
       .type = kRestBreak,
       .seconds = 3599,
       .cancel = false,
       .message = "Walk about and drink water!!!",
       .last_break = "Last Rest Break check was at 23:59",
       .countdown = "59 minutes 59 seconds remaining"},
      {.name = "the longest message beside Cancel",
       .message = "Wide WWWWWW MMMMMM WWWWW MMMMM",
       .countdown = "20 seconds remaining"},
      {.name = "a message of one long word beside Cancel",
       .message = "Restyourhandsandyourarmsnow!!",
       .countdown = "20 seconds remaining"},
      {.name = "Micro Pause with Postpone, short",
       .postpone = true,
       .message = "Wide WWWWWW MMMMMM WWWWW MMMMM",
       .countdown = "20 seconds remaining"},
      {.name = "Rest Break of hours with Postpone and without Cancel, tall",
       .type = kRestBreak,
       .seconds = 3 * 3600 - 1,
       .cancel = false,
       .postpone = true,
       .message = "Walk about and drink water!!!",
       .last_break = "Last Rest Break check was at 23:59",
       .countdown = "2 hours 59 minutes 59 seconds remaining"},
  };
  const std::filesystem::path artifacts =
      std::filesystem::path(kBinDir).parent_path() / "artifacts";
  std::filesystem::create_directories(artifacts);
  engine().stats_secs_longestbreakenglish = longest_rest;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before opening and for every row, so that a message from an earlier row does not stay in
    // use.
    engine().break1_message(c.message.empty() ? "Time for a Micro Pause" : c.message);
    engine().break2_message(c.message.empty() ? "Time for a Rest Break" : c.message);
    // Only the text of the row's own type is filled; clearing the other also removes what the last
    // cancel recorded.
    engine().stats_last_micropauseendenglish = c.type == kMicroPause ? c.last_break : "";
    engine().stats_last_restbreakendenglish = c.type == kRestBreak ? c.last_break : "";
    open({c.type, c.seconds, c.cancel, c.manual, c.postpone});
    QApplication::processEvents();
    // isHidden() asks whether the control itself was hidden, apart from whether the window is on
    // the screen.
    EXPECT_EQ(!window.btnPostpone->isHidden(), c.postpone);
    EXPECT_EQ(window.lblCountdown->text().toStdString(), c.countdown);
    // The same two heights hold with Postpone shown, so the room for that button is not part of
    // this figure.
    EXPECT_EQ(window.window_height_twips(), c.last_break.empty() ? 1035 : 1905);
    EXPECT_TRUE(window.grab().save(QString::fromStdString(
        (artifacts / ("break-window-" + file_name_of(c.name) + ".png")).string())));

    const QRect inside = window.rect();
    const QRect strip = window.prgRemaining->geometry();
    EXPECT_TRUE(inside.contains(strip)) << "the strip lies outside the window";
    EXPECT_GE(strip.height(), 4);
    for (QLabel* label : {window.lblMessage, window.lblPrevious, window.lblCountdown}) {
      if (label->isHidden()) continue;
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_TRUE(shows_whole(*label));
      EXPECT_TRUE(inside.contains(label->geometry()));
      // The strip is under every text, not over any.
      EXPECT_GT(strip.top(), label->geometry().bottom());
    }
    // The designed area keeps its texts: the countdown comes under the message and the line.
    EXPECT_GT(window.lblCountdown->geometry().top(), window.lblMessage->geometry().bottom());
    if (!window.lblPrevious->isHidden()) {
      EXPECT_GT(window.lblCountdown->geometry().top(), window.lblPrevious->geometry().bottom());
      EXPECT_GT(window.lblPrevious->geometry().top(), window.lblMessage->geometry().bottom());
    }
    // Cancel covers none of the message.
    if (!window.btnCancel->isHidden()) {
      // contentsRect() is in the label's own coordinates and must be moved into the window's. The
      // contents are compared and not the whole label, because in the designed layout the label
      // runs from x 8 to 264 and Cancel from 198 to 262.
      const QRect text = window.lblMessage->contentsRect().translated(window.lblMessage->pos());
      EXPECT_FALSE(text.intersects(window.btnCancel->geometry()))
          << "the message's text runs under Cancel";
    }
    // Postpone shows its whole text inside the window, under every other control.
    if (!window.btnPostpone->isHidden()) {
      const QRect button = window.btnPostpone->geometry();
      EXPECT_TRUE(inside.contains(button)) << "Postpone lies outside the window";
      // Being inside the window is not enough: a button narrower than its size hint would cut off
      // its text.
      EXPECT_GE(button.width(), window.btnPostpone->sizeHint().width());
      EXPECT_GT(button.top(), strip.bottom());
      for (const QWidget* other : std::initializer_list<const QWidget*>{
               window.lblMessage, window.lblPrevious, window.lblCountdown, window.btnCancel}) {
        if (other->isHidden()) continue;
        EXPECT_FALSE(button.intersects(other->geometry()))
            << "Postpone covers " << other->objectName().toStdString();
      }
    }
    // Calls the handler directly, so rows that offer no Cancel button go through it as well.
    window.btnCancel_Click();
  }
}

TEST_F(BreakWindowTest, OtherBreakTypeKeepsTheUserTextAndShowsNoType) {
  open({kMicroPause, 20, true, false});
  window.btnCancel_Click();
  // The Micro Pause before it matters: a type that is neither kind sets no text, so the one from
  // that break is still there.
  open({kNoBreak, 20, true, false});
  EXPECT_EQ(window.strBreakType, "");
  EXPECT_EQ(window.strBreakUser, "Time for a Micro Pause");
  EXPECT_EQ(window.windowTitle(), "");
  EXPECT_EQ(window.window_height_twips(), 1035);
  // The caption is the type, a space and the time left, so with an empty type it starts with the
  // space.
  EXPECT_EQ(tick(), " 20 seconds remaining");
}

TEST_F(BreakWindowTest, MessageColourFollowsTheFlashCounter) {
  open({kMicroPause, 60, true, false});
  // The default colour counts as not black: the counter, starting at 0, turns it black on
  // the fourth tick.
  EXPECT_FALSE(window.message_colour().isValid());
  // Each of these steps only raises the counter, to 3; the colour changes on the step after that.
  tick_times(3);
  EXPECT_FALSE(window.message_colour().isValid());
  tick();
  EXPECT_TRUE(message_is(kBlack));

  // Red from black: red for two ticks, black on the third.
  window.secsRemainingReset();
  // Turning black leaves the counter at 1 and not at 0, so the red phase is one step shorter than
  // the first wait: the steps reach 2 and 3, and the third turns black.
  tick_times(2);
  EXPECT_TRUE(message_is(kRed));
  tick();
  EXPECT_TRUE(message_is(kBlack));

  // A reset while still red does not lengthen the red phase.
  window.secsRemainingReset();
  tick();
  // The text is already red, so this reset fills the countdown again but leaves the counter at 2.
  window.secsRemainingReset();
  tick();
  EXPECT_TRUE(message_is(kRed));
  tick();
  EXPECT_TRUE(message_is(kBlack));

  // The counter survives the end of a break and the next opening.
  window.secsRemainingReset();
  tick();  // counter 2
  window.btnCancel_Click();
  open({kMicroPause, 60, true, false});
  // The red is kept as well as the counter: opening a break does not put the message back to its
  // default colour.
  EXPECT_TRUE(message_is(kRed));
  tick();  // counter 3
  EXPECT_TRUE(message_is(kRed));
  tick();
  EXPECT_TRUE(message_is(kBlack));
}

TEST_F(BreakWindowTest, CloseRequestCancelsWhenCancelIsOfferedAndIsRefusedOtherwise) {
  open({kMicroPause, 20, false, false});
  tick_times(5);
  // close() answers false when the window turns the close event down.
  EXPECT_FALSE(window.close());
  EXPECT_EQ(window.breakActive, kFlagTrue);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.timMessage->isActive());
  EXPECT_EQ(owner.ends, 0);
  // Without Cancel only the countdown ends it.
  tick_times(16);
  EXPECT_EQ(window.breakActive, kFlagFalse);
  EXPECT_EQ(owner.ends, 1);

  open({kMicroPause, 20, true, false});
  tick_times(5);
  window.close();
  EXPECT_EQ(window.breakActive, kFlagFalse);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(owner.ends, 2);
  // The time spent stays readable after the end, here the 5 steps before the close.
  EXPECT_EQ(window.secsActual, 5);
}

TEST_F(BreakWindowTest, UnloadDropsTheBreakWithoutReportingIt) {
  const std::int16_t next_break = engine().next_break_time();
  open({kRestBreak, 600, true, false});
  tick_times(100);
  // At the same point Cancel would have inserted 1 minute and removed 8; unload leaves the table,
  // the listener and the debug lines untouched.
  window.unload();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.timMessage->isActive());
  EXPECT_EQ(owner.ends, 0);
  EXPECT_EQ(engine().next_break_time(), next_break);
  EXPECT_TRUE(end_lines().empty());
}

TEST_F(BreakWindowTest, ScheduleThatCannotMoveStillEndsTheBreak) {
  open({kRestBreak, 600, true, false});
  // Changed after opening, since open() takes the start from the clock.
  window.breakStart = -5;  // an insert point before the table makes the engine refuse
  // 100 seconds hold one whole minute, so there is something to insert and the engine is really
  // asked.
  tick_times(100);
  window.btnCancel_Click();
  EXPECT_EQ(window.breakActive, kFlagFalse);
  EXPECT_FALSE(window.timMessage->isActive());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(owner.ends, 1);
  // The end of the break is recorded even though the table could not be moved.
  EXPECT_EQ(engine().stats_last_restbreakendenglish, "Last Rest Break ended at 10:01");
}

}  // namespace
}  // namespace lumora::test

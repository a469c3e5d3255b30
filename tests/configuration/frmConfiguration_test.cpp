// The configuration dialog on a real engine (real hive files and database in a private
// folder, a fake clock), driven offscreen through its controls and handlers.
#include "configuration/frmConfiguration.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "test_world.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// These texts are compared with the status line as a whole, so a new wording in the dialog needs
// the same change here.
const char* const kFrequencyNumber = "Please enter a numeric value for Micro Pause frequency";
const char* const kFrequencyRange =
    "Micro Pause frequency must be between 2 minutes and 45 minutes";
const char* const kDurationNumber = "Please enter a numeric value for Micro Pause duration";
// One range serves both units. 15 is valid as seconds and as minutes, while 14 seconds and 16
// minutes are refused.
const char* const kDurationRange = "Micro Pause duration must be between 15 seconds and 15 minutes";
const char* const kRestNumber = "Please enter a numeric value for Rest Break duration";
const char* const kRestRange = "Rest Break duration must be between 15 seconds and 60 minutes";
const char* const kMessage1 = "Micro Pause message must be 2 to 30 characters long";
const char* const kMessage2 = "Rest Break message must be 2 to 30 characters long";
const char* const kTimingNumbers = "Please use numeric values for timing parameters.";
// In seconds the limits are 600 and 43200. The time compared with them is (Micro Pause length +
// Micro Pause spacing) times the repeat count.
const char* const kSpacing = "Duraton between rest breaks must be between 10 minutes and 12 hours.";

// Stands in for the main window: records what the dialog asks of it.
class RecordingOwner final : public ConfigurationOwner {
 public:
  RecordingOwner() {
    // A filled pixmap gives the icon an identity of its own, so the opening test can compare cache
    // keys and see that the dialog took this very icon.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    icon = QIcon(red);
  }
  QIcon window_icon() const override { return icon; }
  void lock_for_configuration() override {
    calls.push_back("lock");
    // What the dialog shows when it locks: the lock is its last opening step.
    if (frmConfiguration* open = frmConfiguration::instance()) {
      message_at_lock = open->txtBreak2_Message->text().toStdString();
    }
  }
  void unlock_after_configuration() override { calls.push_back("unlock"); }
  // Errors are kept apart from the lock calls, so a test can demand an exact lock and unlock
  // sequence and still count the reports.
  void report_error(const QString& message) override { errors.push_back(message.toStdString()); }

  QIcon icon;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  std::string message_at_lock;
};

// The shared world, with an engine whose settings were loaded from the empty registry (the
// defaults).
class ConfigurationDialog : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = make_engine(); }

  // The dialog was opened on this engine, so it goes first. A closed dialog is deleted by a posted
  // event, and with no event loop running that event has to be delivered by hand before the engine
  // is reset.
  void TearDown() override {
    frmConfiguration::close_if_open();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
  }

  // The command line is put into the world before the engine is created from it. A second call
  // while the first engine lives gives another one on the same world, which is how the save tests
  // read back what was stored.
  std::unique_ptr<clsLumora> make_engine(const std::string& command_line = "lumora") {
    world_.command_line = command_line;
    auto engine = world_.new_engine();
    engine->settings_load();
    return engine;
  }

  clsLumora& engine() { return *engine_; }
  // While a dialog is open this gives the same one again, so a test that wants freshly loaded
  // values has to close the old one first.
  frmConfiguration& open() { return *frmConfiguration::open(*engine_, owner_, nullptr); }

  // The whole dialog's verdict on its fields, with the status line's look.
  struct Verdict {
    std::string message;
    std::string status;
    bool save_enabled;
  };
  // The order matters: validateAll() sets the status line and the Save button, so both are read
  // after it has run. The message it returns is kept separately to show that the two agree.
  static Verdict verdict(frmConfiguration& d) {
    const std::string message = d.validateAll();
    return {message, d.lblValidation->text().toStdString(), d.cmdOK->isEnabled()};
  }

  // A click sends the clicked signal as a user's choice does; setting the checked state alone
  // would not. Index 0 is Repeating, 1 is Scheduled.
  static void select_mode(frmConfiguration& d, int index) { d.optSchedule[index]->click(); }
  static void pick(frmConfiguration& d, int hour, int minute) {
    d.dtScheduleItemNew->setTime(QTime(hour, minute));
  }
  // Gives the times in list order, which is the order of adding and not of the clock.
  static std::vector<std::string> entries(const frmConfiguration& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.lisSchedule->count(); ++i)
      out.push_back(d.lisSchedule->item(i)->text().toStdString());
    return out;
  }

  test::TestWorld world_;
  RecordingOwner owner_;
  // Declared last and therefore destroyed first, while the world and the owner still exist.
  std::unique_ptr<clsLumora> engine_;
};

// --- layout ---

// A caption may need more than its designed width in the desktop's font: it then grows
// away from its partner control, keeping the designed edge next to it.
enum class Edge { both, left, right };

// One row of the layout table, found by object name. Positions are relative to the control's own
// container, so a control inside fraRepeat or fraSchedule starts near 0.
struct Placed {
  const char* name;
  const char* caption;           // nullptr: not checked
  int left, top, width, height;  // twips
  Edge kept = Edge::both;        // both: exactly the designed box
};

// Twips to pixels, to the nearest pixel (Label12 sits at 730 twips, 48.7 pixels).
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Check boxes, option buttons and push buttons share QAbstractButton, so two casts cover each
// captioned kind. Another widget gives an empty text.
QString caption_of(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

TEST_F(ConfigurationDialog, EveryControlSitsWhereItWasDesignedUnderItsNameAndCaption) {
  // Chosen before the dialog opens, because Repeating mode moves fraRepeat away from the 6480
  // twips that the table expects.
  engine().break2_type(kFixedRestBreaks);
  frmConfiguration& d = open();
  const Placed table[] = {
      {"FramePlus2", "Micro Pauses", 240, 120, 6135, 255, Edge::left},
      {"Label1", "Micro Pause of", 720, 480, 1095, 300, Edge::right},
      {"txtBreak1_Mark_Value", nullptr, 2040, 480, 495, 300},
      {"cmbTimeUnits", nullptr, 2760, 480, 1335, 315},
      {"txtBreak1_Space_Value", nullptr, 4320, 480, 495, 300},
      {"Label4", "minutes apart", 5040, 480, 1095, 300, Edge::left},
      {"Label9", "Message", 720, 960, 1095, 300, Edge::right},
      {"txtBreak1_Message", nullptr, 2040, 960, 2775, 285},
      {"chkBreak1Cancel", "allow cancel", 5040, 960, 1215, 195, Edge::left},
      {"chkBreak1Postpone", "postpone", 5040, 1200, 1215, 195, Edge::left},
      {"FramePlus3", "Rest Breaks", 240, 1440, 6135, 255, Edge::left},
      {"Label3", "Rest Break of", 600, 2040, 1215, 255, Edge::right},
      {"txtBreak2_Mark_Value", nullptr, 2040, 2040, 495, 285},
      {"Label7", "minutes", 2760, 2040, 615, 255, Edge::left},
      {"optSchedule_0", "Repeating", 3840, 2040, 1215, 200, Edge::left},
      {"optSchedule_1", "Scheduled", 5040, 2040, 1095, 200, Edge::left},
      {"fraRepeat", nullptr, 6480, 2520, 5055, 1095},
      {"Label10", "Every", 120, 0, 495, 255, Edge::right},
      {"txtBreak2_Detail_Repeat", nullptr, 840, 0, 495, 285},
      {"Label11", "Micro Pauses", 1560, 0, 1095, 255, Edge::left},
      {"internal_txtBreak2_Detail_Schedule", nullptr, 840, 240, 495, 285},
      {"lblRepeating", nullptr, 840, 600, 2775, 255},
      {"fraSchedule", nullptr, 1920, 2520, 4935, 1335},
      {"Picture1", nullptr, 120, 0, 1335, 615},
      {"btnSchedule_0", "<<", 0, 0, 495, 375},
      {"btnSchedule_1", ">>", 720, 0, 495, 375},
      {"dtScheduleItemNew", nullptr, 120, 720, 1215, 375},
      {"lisSchedule", nullptr, 1560, 0, 2775, 1035},
      {"Label12", "Message", 730, 3960, 1095, 300, Edge::right},
      {"txtBreak2_Message", nullptr, 2040, 3960, 2775, 285},
      {"chkBreak2Cancel", "allow cancel", 5040, 3960, 1215, 195, Edge::left},
      {"chkBreak2Postpone", "postpone", 5040, 4200, 1215, 195, Edge::left},
      {"FramePlus4", "", 240, 4440, 6135, 255},
      {"chkHoldBreaks", "Hold breaks during full-screen programs and do-not-disturb", 360, 4800,
       5895, 255},
      {"chkHoldCalls", "Hold breaks during calls and while the microphone\nor camera is in use",
       360, 5070, 5895, 420, Edge::left},
      {"lblHoldPrograms", "and while these programs run", 600, 5550, 2655, 285, Edge::left},
      {"txtHoldPrograms", nullptr, 3360, 5550, 2895, 285},
      {"chkBreakSound", "Play a sound when a break starts and ends", 360, 5880, 5895, 255},
      {"cmdOK", "Save Settings", 2880, 6240, 1575, 375},
      {"cmdCancel", "Cancel", 4680, 6240, 1575, 375},
      {"lblValidation", nullptr, 360, 6720, 5895, 255},
  };
  for (const Placed& row : table) {
    SCOPED_TRACE(row.name);
    const auto* widget = d.findChild<QWidget*>(QString::fromLatin1(row.name));
    // Stops at a missing name, since the lines below use the pointer.
    ASSERT_NE(widget, nullptr);
    // Each value is rounded on its own, as in 730 twips to 49 pixels and 1095 to 73. Rounding the
    // far edge instead could differ by a pixel.
    const QRect designed(px(row.left), px(row.top), px(row.width), px(row.height));
    const QRect placed = widget->geometry();
    EXPECT_EQ(placed.top(), designed.top());
    EXPECT_EQ(placed.height(), designed.height());
    // The width may grow but not shrink. For a row that keeps both edges, the two edge checks
    // below make it exact.
    EXPECT_GE(placed.width(), designed.width());
    // A caption kept at its right edge grows to the left, so its left edge is free to move. Rows
    // marked left or both must still start at the designed place.
    if (row.kept != Edge::right) {
      EXPECT_EQ(placed.left(), designed.left());
    }
    // The mirror case: a caption kept at its left edge may end further right than designed.
    if (row.kept != Edge::left) {
      EXPECT_EQ(placed.right(), designed.right());
    }
    if (row.caption) {
      EXPECT_EQ(caption_of(widget).toStdString(), row.caption);
    }
  }
  EXPECT_EQ(d.windowTitle().toStdString(), "Lumora Configuration");
  EXPECT_FALSE(d.isModal());
  EXPECT_DOUBLE_EQ(d.font().pointSizeF(), 8.25);
  // The Repeating area starts beyond the right edge of the client area.
  EXPECT_GE(d.fraRepeat->x(), d.width());
  EXPECT_FALSE(d.internal_txtBreak2_Detail_Schedule->isVisible());
  const QPalette summary = d.lblRepeating->palette();
  EXPECT_EQ(summary.color(QPalette::Window), QColor(224, 224, 224));
  EXPECT_EQ(summary.color(QPalette::WindowText), QColor(64, 64, 64));
  // The edit has no text that says what it is for, so it carries the caption of the label before
  // it.
  EXPECT_EQ(d.txtBreak1_Mark_Value->accessibleName().toStdString(), "Micro Pause of");
  // The visible caption is broken over two lines; the accessible name has a blank in place of the
  // line break.
  EXPECT_EQ(d.chkHoldCalls->accessibleName().toStdString(),
            "Hold breaks during calls and while the microphone or camera is in use");
}

// Every control whose caption must show in full: labels, check boxes and option buttons
// with a text.
std::vector<const QWidget*> caption_controls(const frmConfiguration& d) {
  std::vector<const QWidget*> out;
  for (const QWidget* widget : d.findChildren<QWidget*>()) {
    // findChildren() searches all levels, so captions inside the two areas are included. Edits,
    // lists and plain containers drop out here.
    const bool captioned = qobject_cast<const QLabel*>(widget) ||
                           qobject_cast<const QCheckBox*>(widget) ||
                           qobject_cast<const QRadioButton*>(widget);
    if (captioned && !caption_of(widget).isEmpty()) out.push_back(widget);
  }
  return out;
}

// Shown in full: as wide as its text needs and, when shown, inside its container.
void expect_whole_captions(const frmConfiguration& d) {
  for (const QWidget* widget : caption_controls(d)) {
    SCOPED_TRACE(widget->objectName().toStdString());
    // The size hint is the room that the text needs in the font in use, so the check holds for
    // whatever font the desktop provides.
    EXPECT_GE(widget->width(), widget->sizeHint().width());
    EXPECT_GE(widget->x(), 0);
    // The right edge is checked only for controls that would show with the dialog. Those in the
    // hidden area are still held to the width and left edge checks above.
    if (widget->isVisibleTo(&d)) {
      // QRect::right() is the last pixel inside, so in a container 100 wide it may be 99 at most.
      EXPECT_LE(widget->geometry().right(), widget->parentWidget()->width() - 1);
    }
  }
}

TEST_F(ConfigurationDialog, NoCaptionIsCutInEitherMode) {
  for (const int type : {kRepeatingRestBreaks, kFixedRestBreaks}) {
    SCOPED_TRACE(type == kRepeatingRestBreaks ? "Repeating" : "Scheduled");
    engine().break2_type(type);
    frmConfiguration& d = open();
    // Guards the loop inside expect_whole_captions(), which would pass without checking anything
    // if no control were found.
    ASSERT_GE(caption_controls(d).size(), 15u);
    expect_whole_captions(d);
    if (type == kRepeatingRestBreaks) {
      // The longest problem the status line shows, then the maker's name in its own box.
      d.txtBreak2_Detail_Repeat->setText(QStringLiteral("40"));
      EXPECT_EQ(d.lblValidation->text().toStdString(), kSpacing);
      expect_whole_captions(d);
      // From the defaults, 40 repeats make (60 + 1200) * 40 = 50400 seconds, over the 43200
      // allowed, while 10 make 12600 and are valid again.
      d.txtBreak2_Detail_Repeat->setText(QStringLiteral("10"));
      EXPECT_EQ(d.lblValidation->text(), "Quarnel");
      // The long message may have widened the line. Once the text is short it has to be back in
      // its designed box.
      EXPECT_EQ(d.lblValidation->geometry(), QRect(px(360), px(6720), px(5895), px(255)));
    }
    d.cmdCancel_Click();
    // Deletes the closed dialog now, so that the next round does not start with the old one still
    // waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// --- opening ---

TEST_F(ConfigurationDialog, OpeningShowsTheEngineValuesAndLocksLast) {
  engine().break1_space_value(30);
  engine().break1_mark_value(45);
  engine().break1_mark_unit(kUnitSeconds);
  engine().break2_mark_value(7);
  engine().break2_type(kRepeatingRestBreaks);
  engine().break2_space_value(4);
  // The cancel flags are opposite for the two breaks, and so are the postpone flags below. A
  // dialog that mixed up the two breaks' check boxes would fail.
  engine().break1_cancel = kFlagFalse;
  engine().break2_cancel = kFlagTrue;
  engine().break1_postpone = kFlagTrue;
  engine().break2_postpone = kFlagFalse;
  engine().break_hold_quiet(kFlagFalse);
  engine().break_sound(kFlagTrue);
  engine().break1_message("Stretch");
  engine().break2_message("Walk about");
  frmConfiguration& d = open();

  EXPECT_EQ(d.txtBreak1_Space_Value->text(), "30");
  EXPECT_EQ(d.txtBreak1_Mark_Value->text(), "45");
  ASSERT_EQ(d.cmbTimeUnits->count(), 2);
  EXPECT_EQ(d.cmbTimeUnits->itemText(0), "seconds");
  EXPECT_EQ(d.cmbTimeUnits->itemText(1), "minutes");
  EXPECT_EQ(d.cmbTimeUnits->currentText(), "seconds");
  EXPECT_EQ(d.txtBreak2_Mark_Value->text(), "7");
  EXPECT_TRUE(d.optSchedule[0]->isChecked());
  EXPECT_FALSE(d.optSchedule[1]->isChecked());
  EXPECT_EQ(d.txtBreak2_Detail_Repeat->text(), "4");
  EXPECT_FALSE(d.chkBreak1Cancel->isChecked());
  EXPECT_TRUE(d.chkBreak2Cancel->isChecked());
  EXPECT_TRUE(d.chkBreak1Postpone->isChecked());
  EXPECT_FALSE(d.chkBreak2Postpone->isChecked());
  EXPECT_FALSE(d.chkHoldBreaks->isChecked());
  EXPECT_TRUE(d.chkBreakSound->isChecked());
  EXPECT_EQ(d.txtBreak1_Message->text(), "Stretch");
  EXPECT_EQ(d.txtBreak2_Message->text(), "Walk about");
  // Equal cache keys mean that both icons share the same data, not just a similar picture.
  EXPECT_EQ(d.windowIcon().cacheKey(), owner_.icon.cacheKey());

  // Repeating mode: its area moved to 720 twips left of the Scheduled area, which hides.
  EXPECT_TRUE(d.fraRepeat->isVisible());
  EXPECT_EQ(d.fraRepeat->pos(), QPoint(1200 / 15, 2520 / 15));
  EXPECT_FALSE(d.fraSchedule->isVisible());

  // Loaded values were judged: (45 + 30 * 60) * 4 seconds between Rest Breaks.
  EXPECT_EQ(d.lblValidation->text(), "Quarnel");
  EXPECT_TRUE(d.cmdOK->isEnabled());
  // The sum above is 1845 * 4 = 7380 seconds, which is two hours and 180 seconds.
  EXPECT_EQ(d.lblRepeating->text(), "2 hours 3 minutes");

  EXPECT_EQ(owner_.calls, std::vector<std::string>{"lock"});
  // The owner read this text while it was being locked, so the fields were filled before the lock
  // was requested. A lock placed earlier would have recorded another text.
  EXPECT_EQ(owner_.message_at_lock, "Walk about");
}

TEST_F(ConfigurationDialog, OpeningInScheduledModeLeavesTheRepeatingAreaOutOfView) {
  engine().break2_type(kFixedRestBreaks);
  frmConfiguration& d = open();
  EXPECT_TRUE(d.optSchedule[1]->isChecked());
  EXPECT_TRUE(d.fraSchedule->isVisible());
  EXPECT_EQ(d.fraSchedule->pos(), QPoint(1920 / 15, 2520 / 15));
  EXPECT_FALSE(d.fraRepeat->isVisible());
  // 6480 / 15 = 432 pixels, its designed place. In Repeating mode the same area is moved to 80.
  EXPECT_EQ(d.fraRepeat->pos(), QPoint(6480 / 15, 2520 / 15));
}

TEST_F(ConfigurationDialog, OpeningCutsOverLongLoadedMessages) {
  // Forty characters exceed the limit by ten. The cut leaves 30, the longest valid message, so the
  // dialog opens without a problem to show.
  engine().break1_message(std::string(40, 'm'));
  frmConfiguration& d = open();
  EXPECT_EQ(d.txtBreak1_Message->text().toStdString(), std::string(30, 'm'));
  EXPECT_EQ(d.lblValidation->text(), "Quarnel");
}

TEST_F(ConfigurationDialog, AnHourUnitShowsNoChoiceAndIsKeptOnSave) {
  engine().break1_mark_unit(kUnitHours);
  engine().break1_mark_value(20);
  frmConfiguration& d = open();
  // The box offers just seconds (0) and minutes (1), so an hour unit matches neither and nothing
  // is selected.
  EXPECT_EQ(d.cmbTimeUnits->currentIndex(), -1);
  // Without a unit the length reads as seconds: 20 seconds is a valid Micro Pause.
  EXPECT_EQ(d.validateAll(), "");
  d.cmdOK_Click();
  // With nothing selected, Save leaves the engine's unit alone. Writing a default here would
  // silently turn hours into something else.
  EXPECT_EQ(engine().break1_mark_unit(), kUnitHours);
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
}

// --- validation ---

struct Fields {
  const char* label;
  int mode;  // 0 Repeating, 1 Scheduled
  const char* space;
  const char* mark;
  int unit;  // 0 seconds, 1 minutes
  const char* rest;
  const char* repeat;
  const char* message1;
  const char* message2;
  // An empty text stands for a valid row, in which case the status line shows the maker's name and
  // Save is enabled.
  const char* expected;
};

// Defaults every row starts from: 20 minutes apart, 1 minute long, 5 minute Rest Break,
// every 10 Micro Pauses, the two default messages.
const Fields kValidation[] = {
    {"frequency 45", 1, "45", "1", 1, "5", "10", "Micro Pause", "Rest Break", ""},
    {"frequency 46", 1, "46", "1", 1, "5", "10", "Micro Pause", "Rest Break", kFrequencyRange},
    {"frequency 2", 1, "2", "1", 1, "5", "10", "Micro Pause", "Rest Break", ""},
    {"frequency 1.9", 1, "1.9", "1", 1, "5", "10", "Micro Pause", "Rest Break", kFrequencyRange},
    {"frequency text", 1, "abc", "1", 1, "5", "10", "Micro Pause", "Rest Break", kFrequencyNumber},
    {"15 seconds", 1, "20", "15", 0, "5", "10", "Micro Pause", "Rest Break", ""},
    {"14 seconds", 1, "20", "14", 0, "5", "10", "Micro Pause", "Rest Break", kDurationRange},
    {"15 minutes", 1, "20", "15", 1, "5", "10", "Micro Pause", "Rest Break", ""},
    {"16 minutes", 1, "20", "16", 1, "5", "10", "Micro Pause", "Rest Break", kDurationRange},
    {"length text", 1, "20", "x", 1, "5", "10", "Micro Pause", "Rest Break", kDurationNumber},
    {"0.4 minutes are stored as 0", 1, "20", "0.4", 1, "5", "10", "Micro Pause", "Rest Break",
     kDurationRange},
    {"0.6 minutes are stored as 1", 1, "20", "0.6", 1, "5", "10", "Micro Pause", "Rest Break", ""},
    {"rest 0.5", 1, "20", "1", 1, "0.5", "10", "Micro Pause", "Rest Break", kRestRange},
    {"rest 60", 1, "20", "1", 1, "60", "10", "Micro Pause", "Rest Break", ""},
    {"rest 61", 1, "20", "1", 1, "61", "10", "Micro Pause", "Rest Break", kRestRange},
    {"rest text", 1, "20", "1", 1, "", "10", "Micro Pause", "Rest Break", kRestNumber},
    {"message of 1", 1, "20", "1", 1, "5", "10", "M", "Rest Break", kMessage1},
    {"empty message", 1, "20", "1", 1, "5", "10", "", "Rest Break", kMessage1},
    {"message of 2", 1, "20", "1", 1, "5", "10", "Hi", "Rest Break", ""},
    {"message of 30", 1, "20", "1", 1, "5", "10", "abcdefghijklmnopqrstuvwxyz1234", "Rest Break",
     ""},
    {"rest message of 1", 1, "20", "1", 1, "5", "10", "Micro Pause", "R", kMessage2},
    {"the later check wins", 1, "abc", "1", 1, "0", "10", "Micro Pause", "Rest Break", kRestRange},
    {"both messages short", 1, "20", "1", 1, "5", "10", "M", "R", kMessage2},
    {"repeating 12200 seconds", 0, "20", "20", 0, "5", "10", "Micro Pause", "Rest Break", ""},
    {"repeat 0.5", 0, "20", "1", 1, "5", "0.5", "Micro Pause", "Rest Break", kSpacing},
    {"repeat 36 over 12 hours", 0, "20", "20", 0, "5", "36", "Micro Pause", "Rest Break", kSpacing},
    {"repeat 35.5 stored as 36", 0, "20", "15", 0, "5", "35.5", "Micro Pause", "Rest Break",
     kSpacing},
    {"repeat text, repeating", 0, "20", "1", 1, "5", "x", "Micro Pause", "Rest Break",
     kTimingNumbers},
    {"repeat text, scheduled", 1, "20", "1", 1, "5", "x", "Micro Pause", "Rest Break", ""},
    {"earlier checks beat the repeat", 0, "46", "1", 1, "5", "x", "Micro Pause", "Rest Break",
     kFrequencyRange},
};

// Some rows show that the stored whole number is judged. With 15 seconds, a repeat of 35.5 would
// give 1215 * 35.5 = 43132.5 seconds, inside the limit, but it is stored as 36 and 43740 is too
// long. Likewise 0.5 would give 630 seconds, but it is stored as 0. The frequency 1.9 is refused
// although the nearest whole number is 2.
TEST_F(ConfigurationDialog, ValidationFindsTheOneProblemToShow) {
  frmConfiguration& d = open();
  for (const Fields& row : kValidation) {
    SCOPED_TRACE(row.label);
    // The same dialog serves all the rows, so each row sets the mode, the unit and all six texts.
    // A field left out would keep the value of the row before.
    select_mode(d, row.mode);
    d.cmbTimeUnits->setCurrentIndex(row.unit);
    d.txtBreak1_Space_Value->setText(QString::fromUtf8(row.space));
    d.txtBreak1_Mark_Value->setText(QString::fromUtf8(row.mark));
    d.txtBreak2_Mark_Value->setText(QString::fromUtf8(row.rest));
    d.txtBreak2_Detail_Repeat->setText(QString::fromUtf8(row.repeat));
    d.txtBreak1_Message->setText(QString::fromUtf8(row.message1));
    d.txtBreak2_Message->setText(QString::fromUtf8(row.message2));
    // When several fields are wrong, the last of the frequency, length, rest and message checks
    // gives the text. The repeat is reported only if those found nothing.
    const Verdict v = verdict(d);
    EXPECT_EQ(v.message, row.expected);
    // The first character tells an empty expectation from a message, as it is the terminating zero
    // when the row is valid.
    EXPECT_EQ(v.status, *row.expected ? row.expected : "Quarnel");
    EXPECT_EQ(v.save_enabled, !*row.expected);
  }
}

TEST_F(ConfigurationDialog, TheStatusLineHasTwoLooks) {
  frmConfiguration& d = open();
  select_mode(d, 0);
  d.cmbTimeUnits->setCurrentIndex(0);
  d.txtBreak1_Mark_Value->setText("20");
  d.txtBreak1_Space_Value->setText("20");
  d.txtBreak2_Detail_Repeat->setText("10");
  // (20 + 20 * 60) * 10 = 12200 seconds, worded without its seconds.
  EXPECT_EQ(d.lblRepeating->text(), "3 hours 23 minutes");
  EXPECT_EQ(d.lblValidation->text(), "Quarnel");
  EXPECT_TRUE(d.lblValidation->alignment() & Qt::AlignRight);
  EXPECT_EQ(d.lblValidation->palette().color(QPalette::WindowText), QColor(100, 100, 100));
  // The valid look takes the dialog's own background, so the line does not stand out until there
  // is a problem.
  EXPECT_EQ(d.lblValidation->palette().color(QPalette::Window),
            d.palette().color(QPalette::Window));

  // One minute over the limit is enough to switch the look, with no call to validateAll() here: a
  // changed text is judged at once.
  d.txtBreak1_Space_Value->setText("46");
  EXPECT_EQ(d.lblValidation->text().toStdString(), kFrequencyRange);
  EXPECT_TRUE(d.lblValidation->alignment() & Qt::AlignLeft);
  EXPECT_EQ(d.lblValidation->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(d.lblValidation->palette().color(QPalette::Window), QColor(255, 255, 192));
  // While a problem is shown there is no time to sum up, so the summary is emptied too.
  EXPECT_EQ(d.lblRepeating->text(), "");
  EXPECT_FALSE(d.cmdOK->isEnabled());

  // Scheduled mode leaves the summary as it was.
  d.txtBreak1_Space_Value->setText("20");
  EXPECT_EQ(d.lblRepeating->text(), "3 hours 23 minutes");
  select_mode(d, 1);
  d.txtBreak1_Space_Value->setText("46");
  d.txtBreak1_Space_Value->setText("30");
  // In Repeating mode a spacing of 30 would give (20 + 1800) * 10 = 18200 seconds, or 5 hours 3
  // minutes. The summary stays empty instead, though the fields are valid.
  EXPECT_EQ(d.lblRepeating->text(), "");
  EXPECT_EQ(d.lblValidation->text(), "Quarnel");
}

// What a screen reader is told: the name of a label as its accessibility interface gives it.
std::string accessible_name(QLabel* label) {
  // The question goes through the accessibility interface because it uses the label's text when no
  // accessible name is set. Reading the accessibleName property would miss that case.
  return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
}

TEST_F(ConfigurationDialog, AScreenReaderHearsTheSummaryAndTheStatusLineWithTheirValues) {
  frmConfiguration& d = open();
  select_mode(d, 0);
  d.cmbTimeUnits->setCurrentIndex(0);
  d.txtBreak1_Mark_Value->setText("20");
  d.txtBreak1_Space_Value->setText("20");
  d.txtBreak2_Detail_Repeat->setText("10");
  // The summary's visible text is a bare time, so its name says what is measured and then the
  // value.
  EXPECT_EQ(accessible_name(d.lblRepeating), "Time between Rest Breaks: 3 hours 23 minutes");
  EXPECT_EQ(accessible_name(d.lblValidation), "Quarnel");

  d.txtBreak1_Space_Value->setText("46");
  EXPECT_EQ(accessible_name(d.lblValidation), kFrequencyRange);
  // With the summary empty, the name keeps its first part and drops the colon along with the
  // value.
  EXPECT_EQ(accessible_name(d.lblRepeating), "Time between Rest Breaks");
}

TEST_F(ConfigurationDialog, TypingPastTheLimitCutsTheText) {
  frmConfiguration& d = open();
  struct Row {
    QLineEdit* edit;
    int longest;
  };
  for (const Row& row : {Row{d.txtBreak1_Space_Value, 6}, Row{d.txtBreak1_Mark_Value, 6},
                         Row{d.txtBreak2_Mark_Value, 6}, Row{d.txtBreak2_Detail_Repeat, 6},
                         Row{d.txtBreak1_Message, 30}, Row{d.txtBreak2_Message, 30}}) {
    SCOPED_TRACE(row.edit->objectName().toStdString());
    // Fills the field exactly to its limit, which must be accepted whole; the one character
    // inserted next is the first too many.
    row.edit->setText(QString(row.longest, QLatin1Char('1')));
    // Moves the cursor to the end without selecting anything, so the insert adds to the text and
    // does not replace it.
    row.edit->end(false);
    row.edit->insert(QStringLiteral("9"));
    EXPECT_EQ(row.edit->text(), QString(row.longest, QLatin1Char('1')));
  }
  // The loop left numbers such as 111111 behind, far out of range. These fields need valid values
  // again, or the status check below would report them.
  for (QLineEdit* edit : {d.txtBreak1_Space_Value, d.txtBreak2_Mark_Value, d.txtBreak1_Mark_Value,
                          d.txtBreak2_Detail_Repeat}) {
    edit->setText("10");
  }
  // Characters, not bytes.
  d.txtBreak2_Message->setText(QString(31, QChar(0x00E4)));
  EXPECT_EQ(d.txtBreak2_Message->text(), QString(30, QChar(0x00E4)));
  EXPECT_EQ(d.lblValidation->text().toStdString(), "Quarnel");
  // The hidden schedule text is no field of the user's and is never cut.
  d.showSchedule("600,900,570");
  d.tidyFields();
  EXPECT_EQ(d.internal_txtBreak2_Detail_Schedule->text(), "600,900,570");
}

TEST_F(ConfigurationDialog, TheRepeatCountIsShownInItsShortestForm) {
  frmConfiguration& d = open();
  select_mode(d, 0);
  // A text set by the program is put into its shortest form at once. Typing is different: there
  // the text stays as typed until the user leaves the field or saves.
  d.txtBreak2_Detail_Repeat->setText("010.50");
  EXPECT_EQ(d.txtBreak2_Detail_Repeat->text(), "10.5");
  // In Scheduled mode the repeat is not looked at.
  select_mode(d, 1);
  d.txtBreak2_Detail_Repeat->setText("007");
  EXPECT_EQ(d.txtBreak2_Detail_Repeat->text(), "007");
}

// --- typing key by key ---

// Types the text one key at a time, as a user does, and checks after every key that the
// field holds exactly what was typed so far with the cursor at its end.
void type_key_by_key(QLineEdit* edit, const QString& text) {
  for (int i = 0; i < text.size(); ++i) {
    QTest::keyClicks(edit, text.mid(i, 1));
    // Rewriting the text during typing would break the input. If "2." became "2" at once, the next
    // key would make "25" where the user meant "2.5".
    EXPECT_EQ(edit->text(), text.left(i + 1)) << "after typing " << text.left(i + 1).toStdString();
    // A handler that set the text again could also move the cursor, and the next key would then
    // land in the wrong place.
    EXPECT_EQ(edit->cursorPosition(), i + 1);
  }
}

// The typed table names its fields by text because it exists before any dialog does. An unknown
// name gives null, so the caller checks the result.
QLineEdit* field_named(frmConfiguration& d, const char* name) {
  return d.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// One number typed into one field, with the other fields at their defaults. It is checked while
// the dialog is open and again after Save.
struct Typed {
  const char* field;
  const char* text;
  const char* status;                         // "" when valid
  const char* summary;                        // lblRepeating
  // A pointer to the engine's getter, so that one loop can read four different settings. Null
  // marks a row that Save has to refuse.
  std::int32_t (clsLumora::*stored)() const;  // the value Save writes, when valid
};

// From the defaults (20 minutes apart, 1 minute long, 5 minute Rest Break, every 10 Micro
// Pauses), in Repeating mode.
const Typed kTyped[] = {
    // (60 + 20 * 60) * 2.5 seconds
    {"txtBreak2_Detail_Repeat", "2.5", "", "52 minutes", &clsLumora::break2_space_value},
    {"txtBreak2_Detail_Repeat", "0.5", kSpacing, "", nullptr},
    // (60 + 2.5 * 60) * 10
    {"txtBreak1_Space_Value", "2.5", "", "35 minutes", &clsLumora::break1_space_value},
    {"txtBreak1_Space_Value", "0.5", kFrequencyRange, "", nullptr},
    // (2.5 * 60 + 20 * 60) * 10
    {"txtBreak1_Mark_Value", "2.5", "", "3 hours 45 minutes", &clsLumora::break1_mark_value},
    {"txtBreak1_Mark_Value", "0.5", kDurationRange, "", nullptr},
    {"txtBreak2_Mark_Value", "2.5", "", "3 hours 30 minutes", &clsLumora::break2_mark_value},
    {"txtBreak2_Mark_Value", "0.5", kRestRange, "", nullptr},
};

TEST_F(ConfigurationDialog, ANumberTypedKeyByKeyStaysAsTypedAndSaveStoresItsWholeNumber) {
  for (const Typed& row : kTyped) {
    SCOPED_TRACE(std::string(row.field) + " " + row.text);
    // The defaults again: an earlier row saved its own value.
    engine().break1_space_value(20);
    engine().break1_mark_value(1);
    engine().break1_mark_unit(kUnitMinutes);
    engine().break2_mark_value(5);
    engine().break2_space_value(10);
    frmConfiguration& d = open();
    select_mode(d, 0);
    QLineEdit* edit = field_named(d, row.field);
    ASSERT_NE(edit, nullptr);
    // Empties the field first, as type_key_by_key() expects the text to hold nothing but what it
    // has typed.
    edit->clear();
    type_key_by_key(edit, QString::fromLatin1(row.text));
    EXPECT_EQ(edit->text(), row.text);
    EXPECT_EQ(d.lblValidation->text().toStdString(), *row.status ? row.status : "Quarnel");
    EXPECT_EQ(d.cmdOK->isEnabled(), !*row.status);
    // The summary works with the number as typed, not with the one that will be stored. A repeat
    // of 2.5 gives 1260 * 2.5 = 3150 seconds, shown as 52 minutes; the stored 2 would give 42.
    EXPECT_EQ(d.lblRepeating->text().toStdString(), row.summary);

    // A click on a disabled button does nothing, so for a refused row the dialog stays open with
    // its text unchanged.
    d.cmdOK->click();
    if (row.stored != nullptr) {
      EXPECT_EQ(frmConfiguration::instance(), nullptr);
      EXPECT_EQ((engine().*row.stored)(), 2);  // 2.5, halves to the even neighbour
    } else {
      EXPECT_EQ(frmConfiguration::instance(), &d);
      EXPECT_EQ(edit->text(), row.text);
      // The refused row is still open. Without closing it, open() would return the same dialog and
      // the next row would not see the restored defaults.
      d.cmdCancel_Click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ConfigurationDialog, AnUnfinishedRepeatIsJudgedAsTypedAndTidiedWhenTheUserLeavesIt) {
  struct Row {
    const char* typed;
    const char* status;
    const char* left;  // the text once the user leaves the field
  };
  // The rows hold texts that are not finished numbers or not in their shortest form. "2." already
  // reads as 2 and "1e1" as 10, while "-" and "1e" are no numbers and stay as typed even when the
  // field is left.
  for (const Row& row :
       {Row{"2.", "", "2"}, Row{"0.", kSpacing, "0"}, Row{"-", kTimingNumbers, "-"},
        Row{"1e", kTimingNumbers, "1e"}, Row{"1e1", "", "10"}, Row{"07.50", "", "7.5"}}) {
    SCOPED_TRACE(row.typed);
    frmConfiguration& d = open();
    select_mode(d, 0);
    d.txtBreak2_Detail_Repeat->clear();
    type_key_by_key(d.txtBreak2_Detail_Repeat, QString::fromLatin1(row.typed));
    EXPECT_EQ(d.lblValidation->text().toStdString(), *row.status ? row.status : "Quarnel");
    EXPECT_EQ(d.cmdOK->isEnabled(), !*row.status);
    // Leaving the field, here by Tab to the next one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.txtBreak2_Detail_Repeat->setFocus();
    QTest::keyClick(d.txtBreak2_Detail_Repeat, Qt::Key_Tab);
    EXPECT_EQ(d.txtBreak2_Detail_Repeat->text(), row.left);
    // Tidying changes how the number is written and not what it is, so the verdict is the same as
    // before.
    EXPECT_EQ(d.lblValidation->text().toStdString(), *row.status ? row.status : "Quarnel");
    d.cmdCancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ConfigurationDialog, SaveTidiesARepeatStillBeingTyped) {
  frmConfiguration& d = open();
  select_mode(d, 0);
  d.txtBreak2_Detail_Repeat->clear();
  type_key_by_key(d.txtBreak2_Detail_Repeat, QStringLiteral("03.50"));
  // The handler is called directly, so the focus does not move and leaving the field cannot have
  // tidied the text. Save has to do it.
  d.cmdOK_Click();
  // The dialog is closed by now, but its deletion waits for an event that has not been delivered,
  // so its fields can still be read.
  EXPECT_EQ(d.txtBreak2_Detail_Repeat->text(), "3.5");
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_EQ(engine().break2_space_value(), 4);
}

// --- save and cancel ---

TEST_F(ConfigurationDialog, SaveStoresWholeNumbersHalvesToEven) {
  struct Row {
    const char* repeat;
    std::int32_t stored;
  };
  // The first two rows together pin the rule: rounding halves up would make 2.5 into 3, and
  // cutting off the fraction would make 3.5 into 3.
  for (const Row& row : {Row{"2.5", 2}, Row{"3.5", 4}, Row{"1.4", 1}}) {
    SCOPED_TRACE(row.repeat);
    frmConfiguration& d = open();
    select_mode(d, 0);
    d.txtBreak2_Detail_Repeat->setText(QString::fromUtf8(row.repeat));
    ASSERT_EQ(d.validateAll(), "");
    d.cmdOK->click();
    EXPECT_EQ(frmConfiguration::instance(), nullptr);
    EXPECT_EQ(engine().break2_space_value(), row.stored);
  }
}

TEST_F(ConfigurationDialog, SaveWritesEveryFieldStoresThemAndRecomputes) {
  frmConfiguration& d = open();
  select_mode(d, 0);
  // The three halves round in both directions: 44.5 goes down to 44, while 15.5 and 5.5 go up to
  // 16 and 6.
  d.txtBreak1_Space_Value->setText("44.5");
  d.cmbTimeUnits->setCurrentIndex(0);
  d.txtBreak1_Mark_Value->setText("15.5");
  d.txtBreak2_Mark_Value->setText("5.5");
  d.txtBreak2_Detail_Repeat->setText("3");
  // Each check box either starts unticked and is ticked, or is unticked here. The exception is the
  // first postpone box, which shows that an untouched value is saved as well.
  d.chkBreak1Cancel->setChecked(false);
  d.chkBreak2Cancel->setChecked(false);
  EXPECT_TRUE(d.chkBreak1Postpone->isChecked()) << "ticked by default";
  d.chkBreak2Postpone->setChecked(false);
  EXPECT_TRUE(d.chkHoldBreaks->isChecked()) << "ticked by default";
  d.chkHoldBreaks->setChecked(false);
  EXPECT_FALSE(d.chkBreakSound->isChecked()) << "off by default";
  d.chkBreakSound->setChecked(true);
  // The letter outside ASCII checks the text conversion twice, on the way into the engine and
  // through the store.
  d.txtBreak1_Message->setText(QString::fromUtf8("Schultern lockern \u00e4"));
  d.txtBreak2_Message->setText("Walk about");
  d.cmdOK->click();

  ASSERT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_EQ(engine().break1_space_value(), 44);
  EXPECT_EQ(engine().break1_mark_value(), 16);
  EXPECT_EQ(engine().break1_mark_unit(), kUnitSeconds);
  EXPECT_EQ(engine().break2_mark_value(), 6);
  EXPECT_EQ(engine().break2_type(), kRepeatingRestBreaks);
  EXPECT_EQ(engine().break2_space_value(), 3);
  EXPECT_EQ(engine().break1_cancel, kFlagFalse);
  EXPECT_EQ(engine().break2_cancel, kFlagFalse);
  EXPECT_EQ(engine().break1_postpone, kFlagTrue);
  EXPECT_EQ(engine().break2_postpone, kFlagFalse);
  EXPECT_EQ(engine().break_hold_quiet(), kFlagFalse);
  EXPECT_EQ(engine().break_sound(), kFlagTrue);
  EXPECT_EQ(engine().break1_message(), "Schultern lockern \u00e4");
  EXPECT_EQ(engine().break2_message(), "Walk about");
  // Recomputed...
  EXPECT_EQ(engine().break1_mark_seconds(), 16);
  EXPECT_EQ(engine().break2_mark_seconds(), 360);
  EXPECT_EQ(engine().break1_space_seconds(), 44 * 60);
  // ...and stored: a fresh engine loads the same values.
  const auto again = make_engine();
  EXPECT_EQ(again->break1_space_value(), 44);
  EXPECT_EQ(again->break1_mark_value(), 16);
  EXPECT_EQ(again->break1_mark_unit(), kUnitSeconds);
  EXPECT_EQ(again->break2_space_value(), 3);
  EXPECT_EQ(again->break1_cancel, kFlagFalse);
  EXPECT_EQ(again->break1_postpone, kFlagTrue);
  EXPECT_EQ(again->break2_postpone, kFlagFalse);
  EXPECT_EQ(again->break_hold_quiet(), kFlagFalse);
  EXPECT_EQ(again->break_sound(), kFlagTrue);
  EXPECT_EQ(again->break1_message(), "Schultern lockern \u00e4");
  // Exactly one unlock, although Save did several things before the dialog closed.
  EXPECT_EQ(owner_.calls, (std::vector<std::string>{"lock", "unlock"}));
}

TEST_F(ConfigurationDialog, TheCallSettingsShowTheirValuesAndSaveTheProgramsTidied) {
  struct Row {
    bool hold_calls;
    const char* stored;  // break_hold_programs before
    const char* typed;   // nullptr: left as loaded
    const char* saved;
  };
  // The second row is the tidying case: blanks around names go, empty items go, and the rest is
  // joined with a comma and a blank. Null leaves the field alone, while an empty text clears the
  // stored list.
  const Row rows[] = {
      {true, "", nullptr, ""},
      {true, "zoom", " zoom ,, obs,teams ,", "zoom, obs, teams"},
      {false, "zoom, obs", nullptr, "zoom, obs"},
      {true, "zoom", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    engine().break_hold_calls(as_flag(row.hold_calls));
    engine().break_hold_programs(row.stored);
    frmConfiguration& d = open();
    EXPECT_EQ(d.chkHoldCalls->isChecked(), row.hold_calls);
    EXPECT_EQ(d.txtHoldPrograms->text().toStdString(), row.stored);
    // The programs count only for breaks held during calls.
    EXPECT_EQ(d.txtHoldPrograms->isEnabled(), row.hold_calls);
    // Flips the box both ways to see the program field follow each change, and ends on the row's
    // own value so that Save stores what the row expects.
    d.chkHoldCalls->setChecked(!row.hold_calls);
    EXPECT_EQ(d.txtHoldPrograms->isEnabled(), !row.hold_calls);
    d.chkHoldCalls->setChecked(row.hold_calls);
    if (row.typed) d.txtHoldPrograms->setText(QString::fromUtf8(row.typed));
    EXPECT_EQ(d.validateAll(), "") << "no program list is a problem";
    d.cmdOK->click();
    ASSERT_EQ(frmConfiguration::instance(), nullptr);
    EXPECT_EQ(engine().break_hold_calls(), as_flag(row.hold_calls));
    // In the third row the field was disabled during Save. Its list is kept all the same, so
    // switching the call setting off loses no programs.
    EXPECT_EQ(engine().break_hold_programs(), row.saved);
    const auto again = make_engine();
    EXPECT_EQ(again->break_hold_calls(), as_flag(row.hold_calls));
    EXPECT_EQ(again->break_hold_programs(), row.saved);
  }
}

TEST_F(ConfigurationDialog, TheCallRowsCoverNothingAndAreCoveredByNothing) {
  frmConfiguration& d = open();
  // The casts give the three pointers one common type, which a braced list in a range loop needs.
  for (const QWidget* added :
       {static_cast<QWidget*>(d.chkHoldCalls), static_cast<QWidget*>(d.lblHoldPrograms),
        static_cast<QWidget*>(d.txtHoldPrograms)}) {
    SCOPED_TRACE(added->objectName().toStdString());
    EXPECT_TRUE(d.rect().contains(added->geometry()));
    // Only direct children are compared, because a geometry is relative to the parent. Rectangles
    // from two different containers would say nothing about overlap.
    for (const QWidget* other : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Hidden controls may share a place, as one area does when the other mode is in use.
      if (other == added || !other->isVisibleTo(&d)) continue;
      EXPECT_FALSE(other->geometry().intersects(added->geometry()))
          << other->objectName().toStdString();
    }
  }
  // A long list stays whole: the edit holds far more than the numbers beside it.
  const QString many = QStringLiteral("zoom, obs, teams, skypeforlinux, discord, slack, webex");
  // Well beyond the 30 characters of a message, so this field must not fall under either of the
  // limits used for the other edits.
  d.txtHoldPrograms->setText(many);
  d.tidyFields();
  EXPECT_EQ(d.txtHoldPrograms->text(), many);
}

TEST_F(ConfigurationDialog, SaveInScheduledModeKeepsTheRepeatAndIgnoresItsText) {
  engine().break2_type(kFixedRestBreaks);
  engine().break2_space_value(10);
  frmConfiguration& d = open();
  pick(d, 9, 30);
  // Button 1 adds the picker's time to the end of the list. 9:30 is stored as minutes after
  // midnight: 9 * 60 + 30 = 570.
  d.btnSchedule[1]->click();
  // The repeat is neither judged nor written in Scheduled mode, so even a text that is no number
  // must not stop the save.
  d.txtBreak2_Detail_Repeat->setText("x");
  ASSERT_EQ(d.validateAll(), "");
  d.cmdOK->click();
  EXPECT_EQ(engine().break2_type(), kFixedRestBreaks);
  EXPECT_EQ(engine().break2_space_value(), 10);
  EXPECT_EQ(engine().break2_schedule(), "570,600,900");  // the engine keeps its own order
}

TEST_F(ConfigurationDialog, SaveInRepeatingModeKeepsTheScheduleThoughTheListWasEdited) {
  engine().break2_type(kFixedRestBreaks);
  frmConfiguration& d = open();
  pick(d, 9, 30);
  d.btnSchedule[1]->click();
  select_mode(d, 0);
  select_mode(d, 1);
  // Switching to Repeating and back keeps the edit in the dialog, still in the order of adding.
  EXPECT_EQ(d.schedule_text(), "600,900,570");
  EXPECT_EQ(entries(d), (std::vector<std::string>{"10:00 am ", "3:00 pm ", "9:30 am "}));
  select_mode(d, 0);
  d.cmdOK->click();
  EXPECT_EQ(engine().break2_type(), kRepeatingRestBreaks);
  // Saved in Repeating mode, the added 570 is dropped and the engine keeps the schedule it had.
  // Saved in Scheduled mode, the same edit would be stored.
  EXPECT_EQ(engine().break2_schedule(), "600,900");
}

TEST_F(ConfigurationDialog, AnInvalidSaveOrACancelWritesNothing) {
  frmConfiguration& d = open();
  d.txtBreak1_Space_Value->setText("46");
  d.txtBreak1_Message->setText("Changed");
  d.cmdOK_Click();  // the button is disabled; the handler itself refuses too
  EXPECT_EQ(frmConfiguration::instance(), &d);
  EXPECT_EQ(engine().break1_space_value(), 20);
  // The message was valid by itself. One bad field blocks the whole save, so no part of the
  // changes reaches the engine.
  EXPECT_EQ(engine().break1_message(), "Micro Pause");

  // Now the fields are valid and Save would work, so it is Cancel alone that keeps the values out.
  d.txtBreak1_Space_Value->setText("30");
  d.cmdCancel->click();
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_EQ(engine().break1_space_value(), 20);
  EXPECT_EQ(engine().break1_message(), "Micro Pause");
  // The refused save left the dialog open and therefore did not unlock; the single unlock comes
  // from Cancel.
  EXPECT_EQ(owner_.calls, (std::vector<std::string>{"lock", "unlock"}));
}

TEST_F(ConfigurationDialog, SaveLogsAndStoresBeforeItRecomputes) {
  engine_.reset();
  // The steps are read from the debug log, so the engine is replaced by one started with the debug
  // switch.
  engine_ = make_engine(std::string("lumora ") + kDebugSwitch);
  frmConfiguration& d = open();
  d.txtBreak1_Space_Value->setText("25");
  d.cmdOK->click();
  ASSERT_EQ(frmConfiguration::instance(), nullptr);
  SQLite::Database db(world_.live_database().string());
  // Selects the log from the last click on Save onwards. Taking one off the highest id and asking
  // for larger ones includes the click's own row. If no click was logged, the inner query is null
  // and no row matches.
  SQLite::Statement lines(
      db,
      "SELECT debug_data FROM tbl_debug WHERE AutoID > "
      "(SELECT max(AutoID) FROM tbl_debug WHERE debug_data = 'cmdOK_Click()') - 1 "
      "ORDER BY AutoID");
  std::vector<std::string> seen;
  while (lines.executeStep()) {
    const std::string line = lines.getColumn(0).getString();
    // Other lines may be logged in between. Only these three are kept, as their order is what
    // counts: the settings are stored first and recomputed afterwards.
    if (line == "cmdOK_Click()" || line == "settings_save()" || line == "settings_change()")
      seen.push_back(line);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"cmdOK_Click()", "settings_save()", "settings_change()"}));
}

TEST_F(ConfigurationDialog, AStoreThatRefusesIsReportedAndTheEngineStillRecomputes) {
  // An ordinary file where a folder would be needed. No path below it can be created, so the store
  // has to fail on any system.
  const fs::path blocked = world_.root / "blocked";
  { std::ofstream(blocked) << "x"; }
  frmConfiguration& d = open();
  // Redirected after opening, so the dialog loads normally and only the save meets the blocked
  // path.
  world_.folder.hives().system = blocked / "system.reg";
  d.cmbTimeUnits->setCurrentIndex(0);
  d.txtBreak1_Mark_Value->setText("30");
  d.cmdOK->click();
  ASSERT_EQ(owner_.errors.size(), 1u);
  // Looks for a part of the message, so the rest of the text may differ.
  EXPECT_NE(owner_.errors[0].find("Could not open/create registry section"), std::string::npos);
  EXPECT_EQ(frmConfiguration::instance(), &d);  // left open: nothing claims success
  // The refused store did not stop the recomputing: the engine already works with the new 30
  // seconds.
  EXPECT_EQ(engine().break1_mark_seconds(), 30);
}

// --- the lock of the main window and the tray, and a break meanwhile ---

TEST_F(ConfigurationDialog, AtMostOneDialogAndEveryCloseUnlocksOnce) {
  frmConfiguration& first = open();
  // The second opening returns the dialog that is there, and the next line shows that it does not
  // lock again.
  EXPECT_EQ(&open(), &first);
  EXPECT_EQ(owner_.calls, std::vector<std::string>{"lock"});

  first.close();  // the title bar's close box
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_EQ(owner_.calls, (std::vector<std::string>{"lock", "unlock"}));
  // Set after the close, while the object still exists. It turns null when the object is
  // destroyed, which shows that closing really deletes the dialog once the event arrives.
  QPointer<frmConfiguration> gone(&first);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());

  // A new opening reads the engine afresh.
  engine().break1_message("Fresh");
  frmConfiguration& second = open();
  EXPECT_EQ(second.txtBreak1_Message->text(), "Fresh");
  frmConfiguration::close_if_open();
  // The second call finds no dialog and must not unlock again, as the list of calls shows.
  frmConfiguration::close_if_open();
  EXPECT_EQ(owner_.calls, (std::vector<std::string>{"lock", "unlock", "lock", "unlock"}));
}

TEST_F(ConfigurationDialog, ABreakLocksSaveUntilItEndsWhateverIsTyped) {
  EXPECT_EQ(frmConfiguration::instance(), nullptr);  // a break with no dialog creates none
  frmConfiguration& d = open();
  ASSERT_TRUE(d.cmdOK->isEnabled());

  frmConfiguration::instance()->set_save_enabled(false);  // the break starts
  EXPECT_FALSE(d.cmdOK->isEnabled());
  // A changed text starts a new validation, which finds the fields valid and would normally enable
  // Save. The lock of the running break has to win.
  d.txtBreak1_Message->setText("Still valid");
  EXPECT_EQ(d.lblValidation->text(), "Quarnel");
  EXPECT_FALSE(d.cmdOK->isEnabled());

  frmConfiguration::instance()->set_save_enabled(true);  // the break ends
  EXPECT_TRUE(d.cmdOK->isEnabled());

  // The end of a break enables Save whatever the fields hold, but Save still checks them.
  d.set_save_enabled(false);
  d.txtBreak1_Message->setText("M");
  d.set_save_enabled(true);
  EXPECT_TRUE(d.cmdOK->isEnabled());
  // The click reaches the handler because the button is enabled. The handler validates, refuses
  // the message of one character and disables the button again.
  d.cmdOK->click();
  EXPECT_EQ(frmConfiguration::instance(), &d);
  EXPECT_FALSE(d.cmdOK->isEnabled());
  EXPECT_EQ(engine().break1_message(), "Micro Pause");
}

// --- the schedule editor ---

TEST_F(ConfigurationDialog, ThePickerIsA12HourClockHalfAnHourAhead) {
  struct Row {
    int hour, minute;
    QTime expected;
  };
  // The second row crosses midnight, 23:45 becoming 0:15, and the third passes noon.
  for (const Row& row :
       {Row{9, 0, QTime(9, 30)}, Row{23, 45, QTime(0, 15)}, Row{11, 40, QTime(12, 10)}}) {
    SCOPED_TRACE(row.hour * 100 + row.minute);
    // The clock also gets 20 seconds. The expected times have none, so the picker must drop them
    // and not show 9:30:20.
    world_.clock.set_time(row.hour, row.minute, 20);
    // The picker's time is set when the dialog opens, so each row opens a new one after the clock
    // was changed.
    frmConfiguration& d = open();
    EXPECT_EQ(d.dtScheduleItemNew->time(), row.expected);
    EXPECT_EQ(d.dtScheduleItemNew->displayFormat(), "h:mm AP");
    EXPECT_EQ(d.dtScheduleItemNew->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    frmConfiguration::close_if_open();
  }
}

// One action in the schedule editor. Hour and minute matter only for adding, the entry only for
// removing.
struct Edit {
  char op;  // '+' add the picker's time, '-' remove the entry with this text, '0' remove with
            // nothing selected
  int hour = 0, minute = 0;
  // Compared exactly with the text in the list, including the blank at its end.
  const char* entry = "";
};

// A stored schedule, the actions done on it and the result in both forms: the text of minutes and
// the entries shown.
struct EditorCase {
  const char* label;
  const char* stored;
  std::vector<Edit> edits;
  const char* text;
  std::vector<std::string> shown;
};

TEST_F(ConfigurationDialog, TheEditorAddsAndRemovesTimesAsText) {
  // The rules in these rows: a new time goes to the end, a time already present is not added
  // twice, and the last remaining time cannot be removed. Times count in minutes after midnight,
  // so 750 is 12:30 pm. The hour after midnight is shown as 0, so 15 reads 0:15 am.
  const EditorCase cases[] = {
      {"stored list", "600,900", {}, "600,900", {"10:00 am ", "3:00 pm "}},
      {"blanks around the items", " 600 , 900 ", {}, "600,900", {"10:00 am ", "3:00 pm "}},
      {"add 9:30", "600,900", {{'+', 9, 30}}, "600,900,570", {"10:00 am ", "3:00 pm ", "9:30 am "}},
      {"add 10:00 again",
       "600,900",
       {{'+', 9, 30}, {'+', 10, 0}},
       "600,900,570",
       {"10:00 am ", "3:00 pm ", "9:30 am "}},
      {"remove 3:00 pm",
       "600,900",
       {{'+', 9, 30}, {'-', 0, 0, "3:00 pm "}},
       "600,570",
       {"10:00 am ", "9:30 am "}},
      {"the last time stays", "600", {{'-', 0, 0, "10:00 am "}}, "600", {"10:00 am "}},
      {"nothing selected", "600,900", {{'0'}}, "600,900", {"10:00 am ", "3:00 pm "}},
      {"from empty", "", {{'+', 0, 5}}, "5", {"0:05 am "}},
      {"noon", "", {{'+', 12, 0}}, "720", {"12:00 pm "}},
      {"quarter past midnight", "15,750", {{'-', 0, 0, "0:15 am "}}, "750", {"12:30 pm "}},
      {"half past noon", "15,750", {{'-', 0, 0, "12:30 pm "}}, "15", {"0:15 am "}},
      {"remove then add back",
       "600,900",
       {{'-', 0, 0, "10:00 am "}, {'+', 10, 0}},
       "900,600",
       {"3:00 pm ", "10:00 am "}},
  };
  for (const EditorCase& c : cases) {
    SCOPED_TRACE(c.label);
    engine().break2_type(kFixedRestBreaks);
    engine().break2_schedule(c.stored);
    frmConfiguration& d = open();
    for (const Edit& edit : c.edits) {
      if (edit.op == '+') {
        pick(d, edit.hour, edit.minute);
        d.btnSchedule[1]->click();
      } else {
        // Both the selection and the current row are cleared, so that case '0' really presses the
        // button with nothing chosen and '-' starts from a known state.
        d.lisSchedule->clearSelection();
        d.lisSchedule->setCurrentRow(-1);
        if (edit.op == '-') {
          const auto found =
              d.lisSchedule->findItems(QString::fromUtf8(edit.entry), Qt::MatchExactly);
          // Exactly one match makes sure the intended entry exists and is the one removed.
          ASSERT_EQ(found.size(), 1);
          d.lisSchedule->setCurrentItem(found[0]);
        }
        // Button 0 removes, the counterpart of button 1.
        d.btnSchedule[0]->click();
      }
    }
    // The same schedule is held in three places: the text asked for here, the hidden edit and the
    // visible list. After each case they have to agree.
    EXPECT_EQ(d.schedule_text(), c.text);
    EXPECT_EQ(d.internal_txtBreak2_Detail_Schedule->text().toStdString(), c.text);
    EXPECT_EQ(entries(d), c.shown);
    frmConfiguration::close_if_open();
  }
}

TEST_F(ConfigurationDialog, UnreadableItemsOfAScheduleAreSkipped) {
  frmConfiguration& d = open();
  d.showSchedule("600,, abc ,9 00,1e9,");
  // A blank inside a number is ignored, so "9 00" reads as 900 and shows 3:00 pm. The empty items,
  // the word and "1e9" give no entry.
  EXPECT_EQ(entries(d), (std::vector<std::string>{"10:00 am ", "3:00 pm "}));
  // The hidden text keeps what it was given, unreadable items included; skipping them affects just
  // the list.
  EXPECT_EQ(d.internal_txtBreak2_Detail_Schedule->text(), "600,, abc ,9 00,1e9,");
}

TEST_F(ConfigurationDialog, NoMoreTimesThanTheEngineKeeps) {
  std::string stored;
  // Builds a list filled to the limit with different times, 0, 1, 2 and so on, with a comma before
  // each but the first.
  for (int minute = 0; minute < frmConfiguration::kMostScheduleTimes; ++minute) {
    stored += (minute ? "," : "") + std::to_string(minute);
  }
  engine().break2_type(kFixedRestBreaks);
  engine().break2_schedule(stored);
  frmConfiguration& d = open();
  EXPECT_FALSE(d.btnSchedule[1]->isEnabled());
  pick(d, 12, 0);
  // Called directly because the disabled button would swallow a click. The handler has to refuse
  // by itself, which the unchanged text shows.
  d.btnSchedule_Click(1);
  EXPECT_EQ(d.schedule_text(), stored);
  d.cmdOK->click();  // the engine takes the full list
  EXPECT_EQ(frmConfiguration::instance(), nullptr);
  EXPECT_EQ(engine().break2_schedule(), stored);
  EXPECT_TRUE(owner_.errors.empty());

  // With one removed there is room again.
  frmConfiguration& again = open();
  // The new dialog loaded the full list from the engine. Removing its first time brings the count
  // below the limit, and the add button is enabled again.
  again.lisSchedule->setCurrentRow(0);
  again.btnSchedule[0]->click();
  EXPECT_TRUE(again.btnSchedule[1]->isEnabled());
}

}  // namespace
}  // namespace lumora

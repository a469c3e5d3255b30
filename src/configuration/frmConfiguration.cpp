/*
 * Runs the single settings dialog: it loads the user's break settings into fields, judges them on
 * each edit and hands them back on Save. The constructor only builds and wires the widgets; open()
 * then runs the opening steps, which load the values and lock the owner. Edits to the timing and
 * message fields flow through tidyFields() to validateAll() and show_status(), which decides
 * whether Save is available. The fixed times live in scheduleText_, which showSchedule() mirrors
 * into the list and into a hidden field that storeSettings() reads. Save, Cancel and the window's
 * close button all end in finish_closing(), which releases the owner once and schedules the
 * deletion.
 */
#include "configuration/frmConfiguration.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTime>
#include <QTimeEdit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

#include "configuration/caption_fit.h"
#include "i18n/words.h"
#include "persistence/clsLogWriter.h"
#include "platform/quiet_programs.h"
#include "util/numeric.h"
#include "util/twips.h"

namespace lumora {

// A QPointer turns null by itself when its dialog is deleted, so open() and instance() cannot
// return a dangling pointer.
QPointer<frmConfiguration> frmConfiguration::open_dialog_;

namespace {

// Outer size the dialog is designed for, and the room a fixed dialog border and title bar
// take of it, so that the client area ends where the Repeating area starts out of view.
constexpr int kOuterWidthTwips = 6600;
constexpr int kOuterHeightTwips = 7540;  // with the rows of the hold, call and sound settings
constexpr int kBorderWidthTwips = 120;
constexpr int kBorderHeightTwips = 390;

// Lengths in characters. tidyFields() cuts the number and message fields to the first two; the
// program list's limit is set on its edit.
constexpr int kNumberLength = 6;
constexpr int kMessageLength = 30;
constexpr int kProgramListLength = 200;
constexpr double kLongestRestBreakSpacing = 43200;  // seconds: 12 hours

// The status line takes the first colour as its fill while a problem stands and the second as its
// text colour when there is none. The other two colour the Repeating summary.
const QColor kProblemBackground(255, 255, 192);
const QColor kMakerText(100, 100, 100);
const QColor kSummaryBackground(224, 224, 224);
const QColor kSummaryText(64, 64, 64);

// The least room left of the buttons when they widen.
constexpr int kButtonMarginTwips = 240;
// Where a schedule list item keeps its time as the English list gives it.
constexpr int kEnglishTimeRole = Qt::UserRole + 1;
// The units' places in cmbTimeUnits.
constexpr int kSecondsChoice = 0;
constexpr int kMinutesChoice = 1;
const char* const kMaker = "Quarnel";

int px(int twips) { return twips_to_pixels(twips); }

// Takes twips and gives pixels. Boxes are relative to the parent widget, so a child of fraRepeat
// or fraSchedule is placed within that area and moves with it.
QRect designed_box(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

void place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(designed_box(left, top, width, height));
}

// The two lines whose texts change while the dialog is open, refitted to each new text.
QRect status_line_box() { return designed_box(360, 6720, 5895, 255); }
// Lies in the coordinates of fraRepeat, the summary's parent, while the status line's box lies in
// those of the dialog. Each refit starts from these designed boxes and not from the label's
// current geometry.
QRect summary_line_box() { return designed_box(840, 600, 2775, 255); }

// The parent passed in owns the new widget, so the raw pointers kept by the dialog need no delete.
template <typename W>
W* make(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* widget = new W(parent);
  widget->setObjectName(QString::fromLatin1(name));
  place(widget, left, top, width, height);
  return widget;
}

// This overload takes a box already in pixels; the one below takes twips and converts them.
// Passing twips here would place the label far outside the dialog.
QLabel* make_label(QWidget* parent, const char* name, const QString& caption, const QRect& box,
                   bool right_aligned = false) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(box);
  label->setAlignment((right_aligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return label;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& caption, int left, int top,
                   int width, int height, bool right_aligned = false) {
  return make_label(parent, name, caption, designed_box(left, top, width, height), right_aligned);
}

QLineEdit* make_text(QWidget* parent, const char* name, const QString& accessible, int left,
                     int top, int width, int height) {
  auto* text = make<QLineEdit>(parent, name, left, top, width, height);
  text->setAccessibleName(accessible);
  return text;
}

// The Repeating summary has no caption of its own: a screen reader hears what it sums up
// and the value ("Time between Rest Breaks: 1 hour 20 minutes"), renamed with each value.
void name_after_value(QLabel& summary) {
  const QString what = frmConfiguration::tr("Time between Rest Breaks");
  // The two-argument arg() fills both places in one pass, so a percent sign inside the value is
  // not taken for another placeholder.
  summary.setAccessibleName(
      summary.text().isEmpty() ? what : frmConfiguration::tr("%1: %2").arg(what, summary.text()));
}

// A section header standing in for a framed heading: its caption over a thin rule.
QLabel* make_header(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height) {
  auto* header = make_label(parent, name, caption, left, top, width, height);
  header->setStyleSheet(
      QStringLiteral("QLabel { font-weight: bold; border-bottom: 1px solid palette(mid); }"));
  return header;
}

std::string text_of(const QLineEdit* edit) { return edit->text().toStdString(); }

std::string std_text(const QString& text) { return text.toStdString(); }

// The first `count` characters (code points) of the text.
QString first_characters(const QString& text, int count) {
  // Counting in UCS-4 makes a character outside the basic plane, such as an emoji, count as one
  // and keeps a cut from splitting its surrogate pair.
  const QList<uint> points = text.toUcs4();
  if (points.size() <= count) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), count);
}

bool starts_with_ci(const QString& text, const QString& prefix) {
  return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The text with every blank removed.
std::string without_blanks(const std::string& text) {
  std::string out;
  for (const char c : text)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// The minutes of a schedule text, walked from left to right at its commas. An item that is
// empty or not a 16-bit number is skipped: the editor itself never writes one.
std::vector<std::int16_t> schedule_minutes(const std::string& schedule) {
  // The added comma closes the last item, so the loop needs no special case for it: "480, 600"
  // becomes "480, 600," and yields 480 and 600. A text that is empty after trimming gives no
  // items.
  std::string s = trim(schedule) + ",";
  if (s == ",") s.clear();
  std::vector<std::int16_t> minutes;
  std::size_t start = 0;
  for (std::size_t comma = s.find(','); comma != std::string::npos; comma = s.find(',', start)) {
    const std::string item = without_blanks(s.substr(start, comma - start));
    start = comma + 1;
    if (!is_numeric(item)) continue;
    try {
      minutes.push_back(to_int16(item));
    } catch (const ConversionError&) {
      // too large for a minute of the day: skipped like any other unreadable item
    }
  }
  return minutes;
}

// The text with a leading and a trailing comma, for whole-item searches.
std::string with_edge_commas(const std::string& text) {
  // With commas at both ends, a search for ",80," cannot match inside ",480,". An empty text
  // becomes a single comma, which serves as both edges.
  std::string s = trim(text);
  if (s.empty() || s.front() != ',') s.insert(s.begin(), ',');
  if (s.back() != ',') s += ',';
  return s;
}

// Takes at most one comma from each end. A lone comma becomes the empty text, because the second
// test looks at what the first has left.
std::string without_edge_commas(std::string s) {
  if (!s.empty() && s.front() == ',') s.erase(s.begin());
  if (!s.empty() && s.back() == ',') s.pop_back();
  return s;
}

// The search resumes after the inserted text, so the loop ends even if the replacement contains
// the text sought. The text sought must not be empty, as an empty one is found at every position.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A validated text as the whole number the engine stores.
std::int32_t whole_number(const QLineEdit* edit) {
  // Rounds where a plain cast would cut off the fraction. The text must already have passed
  // validation, since nothing here checks that it is a number or that it fits.
  return static_cast<std::int32_t>(round_half_even(to_number(text_of(edit))));
}

}  // namespace

void ConfigurationOwner::report_error(const QString& message) {
  // The message goes to the error stream first, because the box below blocks until the user
  // dismisses it.
  std::cerr << "lumora: " << message.toStdString() << '\n';
  QMessageBox::warning(nullptr, QStringLiteral("Lumora"), message);
}

// --- the one dialog ---

frmConfiguration* frmConfiguration::open(clsLumora& oUser, ConfigurationOwner& owner,
                                         QWidget* parent) {
  frmConfiguration* dialog = open_dialog_.data();
  // The user and owner arguments count only when a dialog is created. If one is already open, it
  // keeps the objects it was built with and the values typed so far, and is just brought to the
  // front.
  if (dialog == nullptr) {
    dialog = new frmConfiguration(oUser, owner, parent);
    open_dialog_ = dialog;
    // Loading happens before show(), so the user does not see empty fields. The owner is locked in
    // here as well, once per dialog and not once per call of open().
    dialog->run_opening_steps();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = dialog->frameGeometry();
      // Centred only on creation: a dialog that is already open stays where the user has moved it.
      frame.moveCenter(screen->availableGeometry().center());
      dialog->move(frame.topLeft());
    }
  }
  // Clears just the minimized bit and leaves the other window states as they are.
  dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

frmConfiguration* frmConfiguration::instance() { return open_dialog_.data(); }

void frmConfiguration::close_if_open() {
  // Goes through Cancel and not a plain delete, so nothing is stored and the owner is unlocked on
  // the way out.
  if (frmConfiguration* dialog = open_dialog_.data()) dialog->cmdCancel_Click();
}

// Keeps references to the user and the owner, so both must outlive the dialog. No setting is read
// here; the fields stay empty until run_opening_steps().
frmConfiguration::frmConfiguration(clsLumora& oUser, ConfigurationOwner& owner, QWidget* parent)
    : QDialog(parent), oUser_(oUser), owner_(owner) {
  setObjectName(QStringLiteral("frmConfiguration"));
  setWindowTitle(tr("Lumora Configuration"));
  // With the customize hint, only the listed title bar parts are asked for, which leaves out the
  // minimize and maximize buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(false);
  // Set before the controls are built: they inherit this font, and the caption and button fitting
  // at the end of build_controls() must measure with it.
  QFont font = QApplication::font();
  font.setPointSizeF(8.25);
  setFont(font);
  build_controls();
  connect_handlers();
}

frmConfiguration::~frmConfiguration() = default;

void frmConfiguration::build_controls() {
  FramePlus2 = make_header(this, "FramePlus2", tr("Micro Pauses"), 240, 120, 6135, 255);
  Label1 = make_label(this, "Label1", tr("Micro Pause of"), 720, 480, 1095, 300, true);
  txtBreak1_Mark_Value =
      make_text(this, "txtBreak1_Mark_Value", tr("Micro Pause of"), 2040, 480, 495, 300);
  cmbTimeUnits = make<QComboBox>(this, "cmbTimeUnits", 2760, 480, 1335, 315);
  cmbTimeUnits->setAccessibleName(tr("Micro Pause length unit"));
  txtBreak1_Space_Value = make_text(this, "txtBreak1_Space_Value",
                                    tr("Minutes between Micro Pauses"), 4320, 480, 495, 300);
  Label4 = make_label(this, "Label4", tr("minutes apart"), 5040, 480, 1095, 300);
  Label9 = make_label(this, "Label9", tr("Message"), 720, 960, 1095, 300, true);
  txtBreak1_Message =
      make_text(this, "txtBreak1_Message", tr("Micro Pause message"), 2040, 960, 2775, 285);
  chkBreak1Cancel = make<QCheckBox>(this, "chkBreak1Cancel", 5040, 960, 1215, 195);
  chkBreak1Cancel->setText(tr("allow cancel"));
  chkBreak1Cancel->setAccessibleName(tr("Allow cancelling a Micro Pause"));
  // Under its cancel box, in the room left above the next section.
  chkBreak1Postpone = make<QCheckBox>(this, "chkBreak1Postpone", 5040, 1200, 1215, 195);
  chkBreak1Postpone->setText(tr("postpone"));
  chkBreak1Postpone->setAccessibleName(tr("Allow postponing a Micro Pause"));
  chkBreak1Postpone->setToolTip(chkBreak1Postpone->accessibleName());

  FramePlus3 = make_header(this, "FramePlus3", tr("Rest Breaks"), 240, 1440, 6135, 255);
  Label3 = make_label(this, "Label3", tr("Rest Break of"), 600, 2040, 1215, 255, true);
  txtBreak2_Mark_Value = make_text(this, "txtBreak2_Mark_Value", tr("Rest Break of, in minutes"),
                                   2040, 2040, 495, 285);
  Label7 = make_label(this, "Label7", tr("minutes"), 2760, 2040, 615, 255);
  optSchedule[0] = make<QRadioButton>(this, "optSchedule_0", 3840, 2040, 1215, 200);
  optSchedule[0]->setText(tr("Repeating"));
  optSchedule[0]->setAccessibleName(tr("Repeating Rest Breaks"));
  optSchedule[1] = make<QRadioButton>(this, "optSchedule_1", 5040, 2040, 1095, 200);
  optSchedule[1]->setText(tr("Scheduled"));
  optSchedule[1]->setAccessibleName(tr("Rest Breaks at fixed times"));
  auto* modes = new QButtonGroup(this);
  // The group ids equal the positions in optSchedule: 0 is Repeating and 1 is Scheduled, the same
  // indexes the click handlers pass on.
  modes->addButton(optSchedule[0], 0);
  modes->addButton(optSchedule[1], 1);
  optSchedule[1]->setChecked(true);

  // Parked just beyond the right edge of the client area. optSchedule_Click() moves it into view
  // when Repeating is chosen.
  fraRepeat = make<QWidget>(this, "fraRepeat", 6480, 2520, 5055, 1095);
  Label10 = make_label(fraRepeat, "Label10", tr("Every"), 120, 0, 495, 255, true);
  txtBreak2_Detail_Repeat = make_text(fraRepeat, "txtBreak2_Detail_Repeat",
                                      tr("Micro Pauses between Rest Breaks"), 840, 0, 495, 285);
  Label11 = make_label(fraRepeat, "Label11", tr("Micro Pauses"), 1560, 0, 1095, 255);
  // Never shown: it carries the schedule text from showSchedule() to storeSettings(). Its name
  // does not begin with "txt", which keeps tidyFields() from cutting it.
  internal_txtBreak2_Detail_Schedule =
      make<QLineEdit>(fraRepeat, "internal_txtBreak2_Detail_Schedule", 840, 240, 495, 285);
  internal_txtBreak2_Detail_Schedule->setVisible(false);
  lblRepeating = make_label(fraRepeat, "lblRepeating", QString(), summary_line_box());
  name_after_value(*lblRepeating);
  // A label normally lets its parent show through; without this the background colour set in the
  // palette would not be painted.
  lblRepeating->setAutoFillBackground(true);
  QPalette summary = lblRepeating->palette();
  summary.setColor(QPalette::Window, kSummaryBackground);
  summary.setColor(QPalette::WindowText, kSummaryText);
  lblRepeating->setPalette(summary);

  fraSchedule = make<QWidget>(this, "fraSchedule", 1920, 2520, 4935, 1335);
  Picture1 = make<QWidget>(fraSchedule, "Picture1", 120, 0, 1335, 615);
  btnSchedule[0] = make<QPushButton>(Picture1, "btnSchedule_0", 0, 0, 495, 375);
  btnSchedule[0]->setText(QStringLiteral("<<"));
  btnSchedule[0]->setAccessibleName(tr("Remove the selected time"));
  btnSchedule[1] = make<QPushButton>(Picture1, "btnSchedule_1", 720, 0, 495, 375);
  btnSchedule[1]->setText(QStringLiteral(">>"));
  btnSchedule[1]->setAccessibleName(tr("Add the time"));
  dtScheduleItemNew = make<QTimeEdit>(fraSchedule, "dtScheduleItemNew", 120, 720, 1215, 375);
  dtScheduleItemNew->setAccessibleName(tr("New Rest Break time"));
  lisSchedule = make<QListWidget>(fraSchedule, "lisSchedule", 1560, 0, 2775, 1035);
  lisSchedule->setAccessibleName(tr("Rest Break times"));
  // The engine's fixed times: the list is in their order, never sorted here.
  lisSchedule->setSortingEnabled(false);

  Label12 = make_label(this, "Label12", tr("Message"), 730, 3960, 1095, 300, true);
  txtBreak2_Message =
      make_text(this, "txtBreak2_Message", tr("Rest Break message"), 2040, 3960, 2775, 285);
  chkBreak2Cancel = make<QCheckBox>(this, "chkBreak2Cancel", 5040, 3960, 1215, 195);
  chkBreak2Cancel->setText(tr("allow cancel"));
  chkBreak2Cancel->setAccessibleName(tr("Allow cancelling a Rest Break"));
  chkBreak2Postpone = make<QCheckBox>(this, "chkBreak2Postpone", 5040, 4200, 1215, 195);
  chkBreak2Postpone->setText(tr("postpone"));
  chkBreak2Postpone->setAccessibleName(tr("Allow postponing a Rest Break"));
  chkBreak2Postpone->setToolTip(chkBreak2Postpone->accessibleName());

  FramePlus4 = make_header(this, "FramePlus4", QString(), 240, 4440, 6135, 255);
  chkHoldBreaks = make<QCheckBox>(this, "chkHoldBreaks", 360, 4800, 5895, 255);
  chkHoldBreaks->setText(tr("Hold breaks during full-screen programs and do-not-disturb"));
  chkHoldBreaks->setAccessibleName(chkHoldBreaks->text());
  // On two lines: on one it would widen the dialog over the Repeating area parked beside it.
  chkHoldCalls = make<QCheckBox>(this, "chkHoldCalls", 360, 5070, 5895, 420);
  chkHoldCalls->setAccessibleName(
      tr("Hold breaks during calls and while the microphone or camera is in use"));
  chkHoldCalls->setText(
      tr("Hold breaks during calls and while the microphone\nor camera is in use"));
  lblHoldPrograms = make_label(this, "lblHoldPrograms", "", 600, 5550, 2655, 285);
  lblHoldPrograms->setText(tr("and while these programs run"));
  txtHoldPrograms = make<QLineEdit>(this, "txtHoldPrograms", 3360, 5550, 2895, 285);
  txtHoldPrograms->setAccessibleName(tr("Programs during which breaks wait"));
  txtHoldPrograms->setPlaceholderText(tr("for example zoom, obs, teams"));
  txtHoldPrograms->setToolTip(tr("Program names, separated by commas"));
  // The edit enforces this limit itself, for typed text and for text set by code, which is why
  // tidyFields() can leave this field alone.
  txtHoldPrograms->setMaxLength(kProgramListLength);
  chkBreakSound = make<QCheckBox>(this, "chkBreakSound", 360, 5880, 5895, 255);
  chkBreakSound->setText(tr("Play a sound when a break starts and ends"));
  chkBreakSound->setAccessibleName(chkBreakSound->text());
  cmdOK = make<QPushButton>(this, "cmdOK", 2880, 6240, 1575, 375);
  cmdOK->setText(tr("Save Settings"));
  // Enter in a field triggers Save, but only while the button is enabled, so a standing problem
  // blocks this route too.
  cmdOK->setDefault(true);
  cmdCancel = make<QPushButton>(this, "cmdCancel", 4680, 6240, 1575, 375);
  cmdCancel->setText(tr("Cancel"));
  // Keeps Cancel from taking over the default role from Save when it receives the focus.
  cmdCancel->setAutoDefault(false);
  lblValidation = make_label(this, "lblValidation", QString(), status_line_box());
  lblValidation->setAutoFillBackground(true);

  // A buddy ties a caption to its field, for keyboard shortcuts in the caption and for screen
  // readers.
  Label1->setBuddy(txtBreak1_Mark_Value);
  Label9->setBuddy(txtBreak1_Message);
  Label3->setBuddy(txtBreak2_Mark_Value);
  Label10->setBuddy(txtBreak2_Detail_Repeat);
  Label12->setBuddy(txtBreak2_Message);
  lblHoldPrograms->setBuddy(txtHoldPrograms);

  // The width comes to 6600 - 120 = 6480 twips, exactly the left edge of the parked fraRepeat.
  // Both numbers go through the same conversion, so no strip of that area shows at the edge.
  setFixedSize(px(kOuterWidthTwips - kBorderWidthTwips),
               px(kOuterHeightTwips - kBorderHeightTwips));
  // The design was drawn for a narrower font than most desktops use.
  fit_captions(*this);
  fit_buttons();
}

// Runs after the captions are set, because it measures them. If Cancel needs 30 pixels more and
// Save 20, Cancel's left edge moves 30 to the left, Save's right edge also 30 and its left edge
// 50, so the gap between them stays. Neither button is narrowed in this step.
void frmConfiguration::fit_buttons() {
  // Save and Cancel sit at the right; a longer language's captions widen them to the left,
  // Cancel keeping its right edge and Save moving left with it.
  const int cancel_wider = std::max(0, cmdCancel->sizeHint().width() - cmdCancel->width());
  cmdCancel->setGeometry(cmdCancel->geometry().adjusted(-cancel_wider, 0, 0, 0));
  const int save_wider = std::max(0, cmdOK->sizeHint().width() - cmdOK->width());
  cmdOK->setGeometry(cmdOK->geometry().adjusted(-cancel_wider - save_wider, 0, -cancel_wider, 0));
  for (QPushButton* button : {cmdOK, cmdCancel}) {
    // Moving the button keeps its width, so one pushed past the left margin comes back in whole.
    if (button->x() < px(kButtonMarginTwips)) button->move(px(kButtonMarginTwips), button->y());
    shrink_to_fit(*button);
  }
}

void frmConfiguration::connect_handlers() {
  // The program list is left out on purpose: it is not judged, so a change to it need not start a
  // validation.
  for (QLineEdit* edit : {txtBreak1_Space_Value, txtBreak1_Mark_Value, txtBreak1_Message,
                          txtBreak2_Mark_Value, txtBreak2_Detail_Repeat, txtBreak2_Message}) {
    // Qt announces a user's edit before the change itself, so the field is known to be
    // in the user's hands by the time tidyFields judges it.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { being_typed_ = edit; });
    connect(edit, &QLineEdit::textChanged, this, [this] { tidyFields(); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { finish_typing(edit); });
  }
  connect(cmbTimeUnits, &QComboBox::currentIndexChanged, this, [this] { tidyFields(); });
  // The activated signal also comes when the user picks the unit that is already chosen, where the
  // index does not change.
  connect(cmbTimeUnits, &QComboBox::activated, this, [this] { tidyFields(); });
  for (int index = 0; index < 2; ++index) {
    // The clicked signal comes from the user and not from setChecked(), so code that picks a mode
    // must switch the areas itself, as run_opening_steps() does.
    connect(optSchedule[index], &QRadioButton::clicked, this,
            [this, index] { optSchedule_Click(index); });
    connect(btnSchedule[index], &QPushButton::clicked, this,
            [this, index] { btnSchedule_Click(index); });
  }
  // The programs count only for breaks held during calls.
  connect(chkHoldCalls, &QCheckBox::toggled, this, [this](bool on) {
    lblHoldPrograms->setEnabled(on);
    txtHoldPrograms->setEnabled(on);
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The handlers are already connected, so setting these texts starts validations while other fields
// are still empty. Their results are passing ones; the tidyFields() near the end gives the one
// that counts.
void frmConfiguration::run_opening_steps() {
  setWindowIcon(owner_.window_icon());
  // The order must match kSecondsChoice and kMinutesChoice, since loading, validation and storing
  // all go by the index. Both entries must exist before an index is chosen below.
  cmbTimeUnits->addItem(tr("seconds"));
  cmbTimeUnits->addItem(tr("minutes"));
  txtBreak1_Space_Value->setText(QString::number(oUser_.break1_space_value()));
  txtBreak1_Mark_Value->setText(QString::number(oUser_.break1_mark_value()));
  switch (oUser_.break1_mark_unit()) {
    case kUnitSeconds:
      cmbTimeUnits->setCurrentIndex(kSecondsChoice);
      break;
    case kUnitMinutes:
      cmbTimeUnits->setCurrentIndex(kMinutesChoice);
      break;
    default:
      // With no choice shown, storeSettings() writes neither unit, so the stored unit stays as it
      // was unless the user picks one.
      cmbTimeUnits->setCurrentIndex(-1);
      break;  // hours: no choice shown
  }
  txtBreak2_Mark_Value->setText(QString::number(oUser_.break2_mark_value()));
  if (oUser_.break2_type() == kRepeatingRestBreaks) {
    optSchedule[0]->setChecked(true);
    optSchedule_Click(0);
  } else {
    // Scheduled, the initial choice: the Repeating area stays out of view, and hidden so
    // that neither the keyboard nor a screen reader reaches it.
    optSchedule[1]->setChecked(true);
    fraRepeat->setVisible(false);
  }
  txtBreak2_Detail_Repeat->setText(QString::number(oUser_.break2_space_value()));
  // Any value other than kFlagFalse counts as set.
  chkBreak1Cancel->setChecked(oUser_.break1_cancel != kFlagFalse);
  chkBreak2Cancel->setChecked(oUser_.break2_cancel != kFlagFalse);
  chkBreak1Postpone->setChecked(oUser_.break1_postpone != kFlagFalse);
  chkBreak2Postpone->setChecked(oUser_.break2_postpone != kFlagFalse);
  chkHoldBreaks->setChecked(oUser_.break_hold_quiet() != kFlagFalse);
  chkBreakSound->setChecked(oUser_.break_sound() != kFlagFalse);
  chkHoldCalls->setChecked(oUser_.break_hold_calls() != kFlagFalse);
  txtHoldPrograms->setText(QString::fromStdString(oUser_.break_hold_programs()));
  // Set directly because the toggled handler stays silent when the loaded value equals the box's
  // initial unchecked state.
  txtHoldPrograms->setEnabled(chkHoldCalls->isChecked());
  lblHoldPrograms->setEnabled(chkHoldCalls->isChecked());
  prepare_schedule_editor();
  txtBreak1_Message->setText(QString::fromStdString(oUser_.break1_message()));
  txtBreak2_Message->setText(QString::fromStdString(oUser_.break2_message()));
  // A text set to what it already held is no edit; make sure the loaded values are judged.
  tidyFields();
  // Paired with the single unlock in finish_closing(). It comes last, so a failure while loading
  // does not leave the owner locked.
  owner_.lock_for_configuration();
}

// --- tidying and validation ---

void frmConfiguration::tidyFields() {
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    const QString name = edit->objectName();
    // The program list is no number and no message: its length is the edit's own limit.
    if (!starts_with_ci(name, QStringLiteral("txt")) || edit == txtHoldPrograms) continue;
    const int longest = name.contains(QStringLiteral("message"), Qt::CaseInsensitive)
                            ? kMessageLength
                            : kNumberLength;
    const QString cut = first_characters(edit->text(), longest);
    if (cut != edit->text()) edit->setText(cut);
  }
  validateAll();
}

// Gives seconds for a length in the chosen unit: 1.5 becomes 90 with minutes and stays 1.5 with
// seconds. Having no unit chosen counts as seconds.
double frmConfiguration::micro_pause_seconds(double length) const {
  return cmbTimeUnits->currentIndex() == kMinutesChoice ? length * 60 : length;
}

// Returns the problem to show, or an empty text if there is none, and updates the status line and
// Save to match. Each failing check overwrites the message before it, so of several problems the
// last one checked is shown.
std::string frmConfiguration::validateAll() {
  std::string message;

  const std::optional<double> frequency = parse_number(text_of(txtBreak1_Space_Value));
  if (!frequency) {
    message = std_text(tr("Please enter a numeric value for Micro Pause frequency"));
  } else if (*frequency < 2 || *frequency > 45) {
    message = std_text(tr("Micro Pause frequency must be between 2 minutes and 45 minutes"));
  }

  const std::optional<double> length = parse_number(text_of(txtBreak1_Mark_Value));
  if (!length) {
    message = std_text(tr("Please enter a numeric value for Micro Pause duration"));
  } else {
    const double seconds = micro_pause_seconds(*length);
    // The whole number that will be stored matters too: 0.4 minutes is 24 seconds but is
    // stored as 0 minutes, a Micro Pause of no length at all.
    const double stored_seconds = micro_pause_seconds(round_half_even(*length));
    // Both the typed and the stored length must fit. For example, 0.6 minutes is 36 seconds and is
    // stored as 1 minute, or 60 seconds, so it passes; 14.6 seconds fails as typed although it
    // would be stored as 15.
    if (seconds < 15 || seconds > 900 || stored_seconds < 15 || stored_seconds > 900) {
      message = std_text(tr("Micro Pause duration must be between 15 seconds and 15 minutes"));
    }
  }

  const std::optional<double> rest = parse_number(text_of(txtBreak2_Mark_Value));
  if (!rest) {
    message = std_text(tr("Please enter a numeric value for Rest Break duration"));
  } else if (*rest < 1 || *rest > 60) {
    message = std_text(tr("Rest Break duration must be between 15 seconds and 60 minutes"));
  }

  if (!clsFunctions::f_isalpha(text_of(txtBreak1_Message), 2, kMessageLength)) {
    message = std_text(tr("Micro Pause message must be 2 to 30 characters long"));
  }
  if (!clsFunctions::f_isalpha(text_of(txtBreak2_Message), 2, kMessageLength)) {
    message = std_text(tr("Rest Break message must be 2 to 30 characters long"));
  }

  const bool scheduled = optSchedule[1]->isChecked();
  if (!scheduled) {
    // Called even when a problem is already known, because it also tidies the repeat count. Its
    // own message is used only if the checks above found nothing.
    const std::string repeating = validateRepeating();
    if (message.empty()) message = repeating;
  }

  // Must come before the summary is written, since show_status() clears the summary when there is
  // a problem.
  show_status(message);
  if (message.empty() && !scheduled) {
    // An empty message means that all three texts are numbers, so they can be converted. A pause
    // of 30 seconds every 10 minutes with a count of 6 gives (30 + 600) * 6 = 3780 seconds, or 1
    // hour 3 minutes.
    const double interval = (micro_pause_seconds(to_number(text_of(txtBreak1_Mark_Value))) +
                             to_number(text_of(txtBreak1_Space_Value)) * 60) *
                            to_number(text_of(txtBreak2_Detail_Repeat));
    lblRepeating->setText(words::duration(interval, true));
    name_after_value(*lblRepeating);
    fit_caption(*lblRepeating, summary_line_box());
  }
  return message;
}

// Checks the spacing between Rest Breaks and returns a problem or an empty text. It may also
// rewrite the count field to its plain number form, so calling it can change what the user sees.
std::string frmConfiguration::validateRepeating() {
  for (const QLineEdit* edit : {txtBreak1_Space_Value, txtBreak2_Detail_Repeat,
                                txtBreak1_Mark_Value, txtBreak2_Mark_Value}) {
    // Guards the conversions below, which need numbers in these fields.
    if (!is_numeric(text_of(edit)))
      return std_text(tr("Please use numeric values for timing parameters."));
  }
  // Not under the user's cursor: "2." is on its way to "2.5" and is judged as it stands.
  if (being_typed_ != txtBreak2_Detail_Repeat) {
    const QString shortest =
        QString::fromStdString(number_text(to_number(text_of(txtBreak2_Detail_Repeat))));
    // This setText() starts a nested validation through textChanged. Rewriting only when the text
    // differs is what ends that chain.
    if (shortest != txtBreak2_Detail_Repeat->text()) txtBreak2_Detail_Repeat->setText(shortest);
  }

  const auto length =
      static_cast<float>(micro_pause_seconds(to_number(text_of(txtBreak1_Mark_Value))));
  const float cycle =
      length + static_cast<float>(to_number(text_of(txtBreak1_Space_Value))) * 60.0f;
  const auto repeat = to_number(text_of(txtBreak2_Detail_Repeat));
  // A count below 1 makes the interval shorter than one cycle, which is how the lower limit is
  // tested below.
  const float interval = static_cast<float>(repeat) * cycle;
  // The count is stored as a whole number, so the stored spacing must keep the limit too.
  const float stored_interval = static_cast<float>(round_half_even(repeat)) * cycle;
  // With a cycle of 630 seconds, a count of 68.57 gives about 43199 seconds and would pass as
  // typed, but it is stored as 69, which gives 43470 and is over 43200. That is why both are
  // compared.
  if (interval > kLongestRestBreakSpacing || interval < cycle ||
      stored_interval > kLongestRestBreakSpacing) {
    return std_text(tr("Duraton between rest breaks must be between 10 minutes and 12 hours."));
  }
  return {};
}

void frmConfiguration::finish_typing(const QLineEdit* edit) {
  // The signal also comes when a field merely loses the focus. Without an edit by the user in this
  // field there is nothing to settle.
  if (being_typed_ != edit) return;
  being_typed_ = nullptr;
  tidyFields();
}

// Sets the status line and Save together. An empty message means that all is well: the line then
// shows the maker's name at the right on the dialog's own background.
void frmConfiguration::show_status(const std::string& message) {
  QPalette look = lblValidation->palette();
  if (!message.empty()) {
    lblValidation->setText(QString::fromStdString(message));
    lblValidation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    look.setColor(QPalette::Window, kProblemBackground);
    look.setColor(QPalette::WindowText, QColor(0, 0, 0));
    cmdOK->setEnabled(false);
    // A spacing worked out from earlier values must not stay beside a problem, so the summary and
    // its spoken name are emptied together.
    lblRepeating->clear();
    name_after_value(*lblRepeating);
    fit_caption(*lblRepeating, summary_line_box());
  } else {
    lblValidation->setText(QString::fromLatin1(kMaker));
    lblValidation->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look.setColor(QPalette::Window, palette().color(QPalette::Window));
    look.setColor(QPalette::WindowText, kMakerText);
    // A running break keeps Save locked; its end enables it again.
    cmdOK->setEnabled(!break_running_);
  }
  lblValidation->setPalette(look);
  fit_caption(*lblValidation, status_line_box());
}

// --- save, cancel and closing ---

void frmConfiguration::cmdOK_Click() {
  oUser_.oLogWriter().writeData("cmdOK_Click()");
  being_typed_ = nullptr;  // saving ends the typing: the fields are tidied as they are judged
  // Judged afresh because clearing being_typed_ lets the repeat count be rewritten to its final
  // form before it is stored.
  if (!validateAll().empty()) return;
  try {
    storeSettings();
  } catch (const std::exception& failure) {
    owner_.report_error(
        tr("The settings could not be stored: %1").arg(QString::fromUtf8(failure.what())));
    // The dialog stays open with the user's entries in place, so Save can be tried again.
    return;
  }
  accept();
}

// Expects validated fields, as cmdOK_Click() ensures. Throws what settings_save() throws, but only
// after the new values have been set and settings_change() has run.
void frmConfiguration::storeSettings() {
  // Only the chosen mode's value is written. The repeat count is not validated while Scheduled is
  // chosen, so it must not be converted then.
  if (optSchedule[0]->isChecked()) {
    oUser_.break2_type(kRepeatingRestBreaks);
    oUser_.break2_space_value(whole_number(txtBreak2_Detail_Repeat));
  }
  if (optSchedule[1]->isChecked()) {
    oUser_.break2_type(kFixedRestBreaks);
    oUser_.break2_schedule(text_of(internal_txtBreak2_Detail_Schedule));
  }
  oUser_.break1_mark_value(whole_number(txtBreak1_Mark_Value));
  if (cmbTimeUnits->currentIndex() == kSecondsChoice) oUser_.break1_mark_unit(kUnitSeconds);
  if (cmbTimeUnits->currentIndex() == kMinutesChoice) oUser_.break1_mark_unit(kUnitMinutes);
  oUser_.break1_space_value(whole_number(txtBreak1_Space_Value));
  oUser_.break2_mark_value(whole_number(txtBreak2_Mark_Value));
  oUser_.break1_cancel = as_flag(chkBreak1Cancel->isChecked());
  oUser_.break2_cancel = as_flag(chkBreak2Cancel->isChecked());
  oUser_.break1_postpone = as_flag(chkBreak1Postpone->isChecked());
  oUser_.break2_postpone = as_flag(chkBreak2Postpone->isChecked());
  oUser_.break_hold_quiet(as_flag(chkHoldBreaks->isChecked()));
  oUser_.break_sound(as_flag(chkBreakSound->isChecked()));
  oUser_.break_hold_calls(as_flag(chkHoldCalls->isChecked()));
  // Split into names and joined again, so the stored text is built from the parsed list and not
  // from the raw entry.
  oUser_.break_hold_programs(listed_programs_text(listed_program_names(text_of(txtHoldPrograms))));
  oUser_.break1_message(text_of(txtBreak1_Message));
  oUser_.break2_message(text_of(txtBreak2_Message));
  // The new values are the engine's now, stored or not: recompute even when the store
  // refuses (the caller then reports the refusal), so the day's breaks follow them.
  std::exception_ptr refusal;
  try {
    oUser_.settings_save();
  } catch (...) {
    refusal = std::current_exception();
  }
  oUser_.settings_change();
  if (refusal) std::rethrow_exception(refusal);
}

void frmConfiguration::cmdCancel_Click() { reject(); }

void frmConfiguration::set_save_enabled(bool enabled) {
  // Remembered because later edits call show_status(), which would otherwise enable Save again
  // while a break is running.
  break_running_ = !enabled;
  cmdOK->setEnabled(enabled);
}

void frmConfiguration::closeEvent(QCloseEvent* event) {
  // For a visible dialog, Qt's own handler calls reject(), which already reaches finish_closing()
  // through done(). The call below then finds closed_ set and does nothing.
  QDialog::closeEvent(event);
  if (event->isAccepted()) finish_closing();
}

// Save, Cancel and Escape all pass through here, by way of accept() or reject().
void frmConfiguration::done(int result) {
  QDialog::done(result);
  finish_closing();
}

void frmConfiguration::finish_closing() {
  // More than one route can lead here for a single closing. Without this guard the owner would be
  // unlocked twice.
  if (closed_) return;
  closed_ = true;
  // Cleared at once and not left to the deletion, which comes later: an open() in between must
  // build a new dialog and not return this one.
  if (open_dialog_ == this) open_dialog_.clear();
  hide();
  owner_.unlock_after_configuration();
  // The deletion waits for the event loop, because this runs inside the dialog's own handlers,
  // which still use the object when they return.
  deleteLater();
}

// --- the schedule editor ---

void frmConfiguration::prepare_schedule_editor() {
  // The user's own clock where the locale is not English.
  dtScheduleItemNew->setDisplayFormat(words::fixed_formats()
                                          ? QStringLiteral("h:mm AP")
                                          : QLocale().timeFormat(QLocale::ShortFormat));
  dtScheduleItemNew->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // Proposes a time half an hour ahead, wrapped at midnight: at 23:45, 1425 + 30 = 1455 becomes
  // 15, or 0:15. Unwrapped, it would give hour 24, which is not a valid QTime.
  const int soon = (oUser_.oFunctions().f_now2mins() + 30) % kMinutesPerDay;
  dtScheduleItemNew->setTime(QTime(soon / 60, soon % 60));

  // Rebuilt from the parsed minutes, so "480, x,600" becomes "480,600". The searches in
  // btnSchedule_Click() compare whole items between commas and would miss one with a blank in it.
  scheduleText_.clear();
  for (const std::int16_t minute : schedule_minutes(oUser_.break2_schedule())) {
    if (!scheduleText_.empty()) scheduleText_ += ',';
    scheduleText_ += std::to_string(minute);
  }
  showSchedule(scheduleText_);
}

// Redraws the list from the text, so the two cannot drift apart. Clearing the list also drops the
// selection.
void frmConfiguration::showSchedule(const std::string& schedule) {
  lisSchedule->clear();
  for (const std::int16_t minute : schedule_minutes(schedule)) {
    // The English text is kept beside the one shown: a removal reads the time back from it.
    auto* item = new QListWidgetItem(words::schedule_time(minute) + QLatin1Char(' '), lisSchedule);
    item->setData(kEnglishTimeRole,
                  QString::fromStdString(clsFunctions::f_mins2time(minute, true) + " "));
  }
  // This hidden field is what storeSettings() saves, so a change to the schedule counts only once
  // it has been shown here.
  internal_txtBreak2_Detail_Schedule->setText(QString::fromStdString(schedule));
  // The engine keeps at most this many fixed times.
  btnSchedule[1]->setEnabled(lisSchedule->count() < kMostScheduleTimes);
}

void frmConfiguration::optSchedule_Click(int /*index*/) {
  if (optSchedule[0]->isChecked()) {
    // Worked out from fraSchedule, which does not move, so repeated clicks give the same place:
    // 1920 - 720 = 1200 twips from the left.
    fraRepeat->move(fraSchedule->x() - px(720), fraRepeat->y());
    fraRepeat->setVisible(true);
    fraSchedule->setVisible(false);
  } else {
    fraRepeat->setVisible(false);
    fraSchedule->setVisible(true);
  }
  // The Repeating checks apply in one mode only, so switching can raise or remove a problem
  // without any text having changed.
  tidyFields();
}

// Index 1 adds the picked time and index 0 removes the selected one. Both edit scheduleText_ and
// then redraw from it.
void frmConfiguration::btnSchedule_Click(int index) {
  if (index == 1) {
    if (lisSchedule->count() >= kMostScheduleTimes) return;
    const QTime picked = dtScheduleItemNew->time();
    const std::string minute = std::to_string(picked.hour() * 60 + picked.minute());
    // Adding 720 to "480,600" goes through ",480,600," to ",480,600,720" and, without the edge
    // commas, to "480,600,720". A time already present is not added again, and a new one goes to
    // the end.
    std::string s = with_edge_commas(scheduleText_);
    if (s.find("," + minute + ",") == std::string::npos) s += minute;
    scheduleText_ = without_edge_commas(s);
  } else {
    const QListWidgetItem* selected = lisSchedule->currentItem();
    // Needs an item that is current and also selected, and refuses to take the last time left in
    // the list.
    if (selected == nullptr || !selected->isSelected() || lisSchedule->count() < 2) return;
    // Read from the English text, since the one on display follows the user's locale and may have
    // no "pm" to go by.
    const std::string entry = trim(selected->data(kEnglishTimeRole).toString().toStdString());
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) return;
    const std::size_t blank = entry.find(' ', colon + 1);
    const std::optional<double> hour_value = parse_number(entry.substr(0, colon));
    // The minutes run from the colon to the next blank: in "2:05 pm" the colon is at 1 and the
    // blank at 4, so two characters, "05", are taken.
    const std::optional<double> minute_value = parse_number(entry.substr(
        colon + 1, blank == std::string::npos ? std::string::npos : blank - colon - 1));
    if (!hour_value || !minute_value) return;
    auto hour = static_cast<long>(round_half_even(*hour_value));
    // Afternoon hours move to the 24-hour clock, so 2 pm becomes 14. The test against 12 keeps 12
    // pm, noon, from becoming 24.
    if (entry.find("pm") != std::string::npos && hour < 12) hour += 12;
    // For "2:05 pm" this is 14 * 60 + 5 = 845, searched for as ",845,". Replacing it with one
    // comma turns ",480,845,1020," into ",480,1020,".
    const std::string token =
        "," + std::to_string(hour * 60 + static_cast<long>(round_half_even(*minute_value))) + ",";
    std::string s = with_edge_commas(scheduleText_);
    if (s.find(token) != std::string::npos) {
      replace_all(s, token, ",");
      replace_all(s, ",,", ",");
    }
    scheduleText_ = without_edge_commas(s);
  }
  showSchedule(scheduleText_);
}

}  // namespace lumora

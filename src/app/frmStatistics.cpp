#include "app/frmStatistics.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <iostream>

#include "app/handler_errors.h"
#include "app/shutdown_signals.h"
#include "app/heartbeat_timer.h"
#include "app/history_view.h"
#include "app/taskbar_hint.h"
#include "app/usage_strip.h"
#include "lumora_version.h"
#include "persistence/clsLogWriter.h"
#include "persistence/clsRegistry.h"
#include "persistence/usage_database.h"
#include "util/numeric.h"
#include "util/twips.h"

namespace lumora {
namespace {

constexpr int kPages = 5;
constexpr const char* kMakerAddress = kHomepage;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kFirstMinutesAfterStart = 300.0;

// Whether the seconds no beat saw (a sleep, a stopped process, a busy moment) held a second
// 10: the minute views, and the tray with them, then still show the moment before it. Making
// up only that update keeps it once a minute when a fast or loaded clock skips beats.
bool missed_minute_update(int second, long long unseen_seconds) {
  const int since_second_10 = (second + 60 - 10) % 60;
  return since_second_10 > 0 && unseen_seconds >= since_second_10;
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A value label's text is its accessible name; QLabel does not announce a new text, so a
// screen reader is told of it here.
void show_value(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  QAccessibleEvent changed(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

// The page is refreshed every second but its texts seldom change: a label that already
// shows the text is left alone, without a conversion or an allocation.
void show_text(QLabel* label, const std::string& text) {
  if (QAnyStringView::equal(label->text(), QUtf8StringView(text.data(), text.size()))) return;
  show_value(label, qs(text));
}

// Rectangle of a control designed at left, top, width, height in twips.
QRect twips_rect(int left, int top, int width, int height) {
  return {frmStatistics::twips_to_px(left), frmStatistics::twips_to_px(top),
          frmStatistics::twips_to_px(width), frmStatistics::twips_to_px(height)};
}

QLabel* make_label(const QString& caption, const char* name, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  return label;
}

// A value label: empty at design, written at run time. Its caption labels it (the buddy
// relation) while its own text stays its accessible name, so a screen reader hears the
// value, and each new text is announced (QLabel does so while no fixed name is set).
QLabel* make_value(const char* name, QLabel* described_by, QWidget* parent) {
  QLabel* value = make_label(QString(), name, parent);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  if (described_by) described_by->setBuddy(value);
  return value;
}

QGroupBox* make_page(const QString& caption, const char* name, QWidget* parent) {
  auto* page = new QGroupBox(caption, parent);
  page->setObjectName(QString::fromLatin1(name));
  page->setAccessibleName(caption);
  return page;
}

// The decorative picture of the About page: a small globe.
QPixmap draw_world(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF globe(2, 2, size - 4, size - 4);
  painter.setPen(QPen(QColor(31, 90, 166), 1.5));
  painter.setBrush(QColor(214, 232, 248));
  painter.drawEllipse(globe);
  painter.setBrush(Qt::NoBrush);
  for (const double share : {0.25, 0.5}) {
    painter.drawEllipse(globe.adjusted(globe.width() * share / 2, 0, -globe.width() * share / 2, 0));
    painter.drawLine(QPointF(globe.left(), globe.center().y() - globe.height() * share / 2),
                     QPointF(globe.right(), globe.center().y() - globe.height() * share / 2));
  }
  painter.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
  painter.drawLine(QPointF(globe.left(), globe.center().y() + globe.height() / 4),
                   QPointF(globe.right(), globe.center().y() + globe.height() / 4));
  return picture;
}

QString two_digits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

// ---------------------------------------------------------------------------------------
// LinkLabel

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QLabel::linkActivated, this, [this] { click(); });
  setCaption(caption);
}

void LinkLabel::setCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  render();
}

void LinkLabel::click() {
  if (isEnabled()) emit clicked();
}

void LinkLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) render();
}

void LinkLabel::render() {
  // A disabled link is shown as plain grey text: a blue underlined text that does nothing
  // would mislead.
  if (isEnabled()) {
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(caption_.toHtmlEscaped()));
  } else {
    setText(caption_.toHtmlEscaped());
  }
}

// ---------------------------------------------------------------------------------------
// Construction and layout

frmStatistics::frmStatistics(Options options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      options_(std::move(options)) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(QStringLiteral("Lumora"));
  setAccessibleName(QStringLiteral("Lumora"));
  QFont font = this->font();
  font.setPointSizeF(8.25);
  setFont(font);
  tray_available_ = options_.tray_available.value_or(frmMenu::available());
  timSecond = new HeartbeatTimer(this);
  timSecond->setObjectName(QStringLiteral("timSecond"));
  connect(timSecond, &HeartbeatTimer::beat, this, &frmStatistics::timSecond_Timer);
  setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, kWindowHeightTwips));
}

frmStatistics::~frmStatistics() { Form_Unload(); }

int frmStatistics::twips_to_px(int twips) {
  return twips_to_pixels(twips);
}

QSize frmStatistics::client_size_for_outer_twips(int width_twips, int height_twips) {
  return {twips_to_px(width_twips) - 2 * kDesignBorderPx,
          twips_to_px(height_twips) - 2 * kDesignBorderPx - kDesignCaptionPx};
}

void frmStatistics::build_controls() {
  build_page_bar();
  fpConfigure = make_page(QStringLiteral("Configure"), "fpConfigure", this);
  fpNext = make_page(QStringLiteral("Next Message"), "fpNext", this);
  fpUsage = make_page(QStringLiteral("Keyboard Usage Today"), "fpUsage", this);
  fpHelp = make_page(QStringLiteral("Online Help"), "fpHelp", this);
  fpAbout = make_page(QStringLiteral("About Lumora"), "fpAbout", this);
  fpDebug = make_page(QStringLiteral("Debugging"), "fpDebug", this);
  fpQuarnel = make_page(QStringLiteral("Quarnel"), "fpQuarnel", this);
  fpQuarnel->setFlat(true);
  build_configure_page();
  build_next_page();
  build_usage_page();
  build_help_page();
  build_about_page();
  build_debug_page();
  place_top_level_controls();
  normal_text_colour_ = lblLongestUsage->palette().color(QPalette::WindowText);
}

void frmStatistics::build_page_bar() {
  tbMenu = new QToolBar(this);
  tbMenu->setObjectName(QStringLiteral("tbMenu"));
  tbMenu->setAccessibleName(QStringLiteral("Pages"));
  tbMenu->setOrientation(Qt::Vertical);
  tbMenu->setMovable(false);
  tbMenu->setFloatable(false);
  tbMenu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbMenu->setIconSize(QSize(16, 16));
  auto* group = new QActionGroup(tbMenu);
  group->setExclusive(true);
  const struct {
    const char* caption;
    QStyle::StandardPixmap image;
  } buttons[kPages] = {
      {"Configure  ", QStyle::SP_FileDialogDetailedView},
      {"Next Message  ", QStyle::SP_MessageBoxInformation},
      {"Keyboard Usage  ", QStyle::SP_ComputerIcon},
      {"Help  ", QStyle::SP_DialogHelpButton},
      {"About  ", QStyle::SP_FileDialogInfoView},
  };
  for (int i = 0; i < kPages; ++i) {
    QAction* action = tbMenu->addAction(style()->standardIcon(buttons[i].image),
                                        QString::fromLatin1(buttons[i].caption));
    const QString key = QStringLiteral("btnKey%1").arg(i + 1);
    action->setObjectName(key);
    action->setCheckable(true);
    group->addAction(action);
    if (QWidget* button = tbMenu->widgetForAction(action)) {
      button->setObjectName(key);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    btnKey[i] = action;
    connect(action, &QAction::triggered, this, [this, i] { guarded("page bar", [&] { tbMenu_ButtonClick(i + 1); }); });
  }
}

void frmStatistics::build_configure_page() {
  auto* grid = new QGridLayout(fpConfigure);
  btnPreventMode = new QPushButton(QStringLiteral("Preventative Mode"), fpConfigure);
  btnPreventMode->setObjectName(QStringLiteral("btnPreventMode"));
  btnAnalysisMode = new QPushButton(QStringLiteral("Analysis Mode"), fpConfigure);
  btnAnalysisMode->setObjectName(QStringLiteral("btnAnalysisMode"));
  for (QPushButton* button : {btnPreventMode, btnAnalysisMode}) {
    button->setCheckable(true);
    button->setMinimumWidth(128);
    button->setMinimumHeight(30);
  }
  lblPreventLbl = make_label(QStringLiteral("Show micro pause and rest break messages on high keyboard usage.  "
                                            "Includes analysis features."),
                             "lblPreventLbl", fpConfigure);
  lblAnalyseLbl = make_label(
      QStringLiteral("Monitor my keyboard usage for optional analysis online.  See Keyboard Usage."),
      "lblAnalyseLbl", fpConfigure);
  lblModeSelected = make_label(QString(), "lblModeSelected", fpConfigure);
  hConfigure = new LinkLabel(QStringLiteral("Configure Messages."), fpConfigure);
  hConfigure->setObjectName(QStringLiteral("hConfigure"));
  lblNoTray = make_label(QStringLiteral("No notification area was found, so this window stays open."),
                         "lblNoTray", fpConfigure);
  lblNoTray->setVisible(!tray_available_);
  lblActivityNotice = make_label(qs(options_.activity_notice), "lblActivityNotice", fpConfigure);
  lblActivityNotice->setVisible(!options_.activity_notice.empty());
  grid->addWidget(btnPreventMode, 0, 0, Qt::AlignTop);
  grid->addWidget(lblPreventLbl, 0, 1);
  grid->addWidget(btnAnalysisMode, 1, 0, Qt::AlignTop);
  grid->addWidget(lblAnalyseLbl, 1, 1);
  grid->addWidget(lblModeSelected, 2, 0, 1, 2);
  grid->addWidget(hConfigure, 3, 0, 1, 2);
  grid->addWidget(lblNoTray, 4, 0, 1, 2);
  grid->addWidget(lblActivityNotice, 5, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
  // A click, the space bar and a screen reader's toggle action all change the checked
  // state: each such change is the user's switch of the mode. The program's own marking of
  // the selected button sends no signal.
  connect(btnPreventMode, &QPushButton::toggled, this, [this] {
    guarded("Preventative Mode", [&] { btnPreventMode_Click(); });
    show_mode_on_buttons();
  });
  connect(btnAnalysisMode, &QPushButton::toggled, this, [this] {
    guarded("Analysis Mode", [&] { btnAnalysisMode_Click(); });
    show_mode_on_buttons();
  });
  connect(hConfigure, &LinkLabel::clicked, this,
          [this] { open_link(hConfigure, [&] { hConfigure_Click(); }); });
}

void frmStatistics::build_next_page() {
  auto* grid = new QGridLayout(fpNext);
  lblNextTypeLbl = make_label(QStringLiteral("Next message "), "lblNextTypeLbl", fpNext);
  lblNextType = make_value("lblNextType", lblNextTypeLbl, fpNext);
  lblNextRequiredLbl = make_label(QStringLiteral("Next message required "), "lblNextRequiredLbl", fpNext);
  lblNextRequired = make_value("lblNextRequired", lblNextRequiredLbl, fpNext);
  lblCurrentBreakLbl = make_label(QStringLiteral("Break from keyboard since last message check"),
                                  "lblCurrentBreakLbl", fpNext);
  lblCurrentBreak = make_value("lblCurrentBreak", lblCurrentBreakLbl, fpNext);
  lblAvoidLbl = make_label(QStringLiteral("Break required to prevent next message "), "lblAvoidLbl", fpNext);
  lblAvoid = make_value("lblAvoid", lblAvoidLbl, fpNext);
  lblInputProblem = make_label(QString(), "lblInputProblem", fpNext);
  lblInputProblem->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
  if (!options_.input_problem.empty()) {
    lblInputProblem->setText(qs(options_.input_problem));
  } else {
    lblInputProblem->setVisible(false);
  }
  const QLabel* pairs[][2] = {{lblNextTypeLbl, lblNextType},
                              {lblNextRequiredLbl, lblNextRequired},
                              {lblCurrentBreakLbl, lblCurrentBreak},
                              {lblAvoidLbl, lblAvoid}};
  int row = 0;
  for (const auto& pair : pairs) {
    auto* caption = const_cast<QLabel*>(pair[0]);
    caption->setFixedWidth(150);
    grid->addWidget(caption, row, 0, Qt::AlignTop);
    grid->addWidget(const_cast<QLabel*>(pair[1]), row, 1, Qt::AlignTop);
    ++row;
  }
  grid->addWidget(lblInputProblem, row, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row + 1, 1);
}

void frmStatistics::build_usage_page() {
  auto* grid = new QGridLayout(fpUsage);
  lblStatic4 = make_label(QStringLiteral("Total usage"), "lblStatic_4", fpUsage);
  lblUsageToday = make_value("lblUsageToday", lblStatic4, fpUsage);
  lblLongestUsageLbl2 = make_label(QStringLiteral("Longest continuous usage"), "lblLongestUsageLbl_2", fpUsage);
  lblLongestUsage = make_value("lblLongestUsage", lblLongestUsageLbl2, fpUsage);
  lblThreshold14 = make_label(QStringLiteral("Daily keyboard limit hh:mm "), "lblThreshold_14", fpUsage);
  dtUsageDaily = new QTimeEdit(fpUsage);
  dtUsageDaily->setObjectName(QStringLiteral("dtUsageDaily"));
  dtUsageDaily->setDisplayFormat(QStringLiteral("HH:mm"));
  dtUsageDaily->setCalendarPopup(false);
  dtUsageDaily->setAccessibleName(QStringLiteral("Daily keyboard limit"));
  dtUsageDaily->setMaximumWidth(80);
  lblThreshold14->setBuddy(dtUsageDaily);
  picUsagePattern = new UsageStrip(fpUsage);
  picUsagePattern->setObjectName(QStringLiteral("picUsagePattern"));
  auto* strip_caption = make_label(QStringLiteral("Today, 00:00 to 24:00"), "lblUsagePattern", fpUsage);
  hInternet = new LinkLabel(QStringLiteral("Online Reporting"), fpUsage);
  hInternet->setObjectName(QStringLiteral("hInternet"));
  lblNextInternetUpdate = make_label(QString(), "lblNextInternetUpdate", fpUsage);
  hHistory = new LinkLabel(QStringLiteral("History..."), fpUsage);
  hHistory->setObjectName(QStringLiteral("hHistory"));
  for (QLabel* caption : {lblStatic4, lblLongestUsageLbl2, lblThreshold14}) caption->setFixedWidth(150);
  grid->addWidget(lblStatic4, 0, 0);
  grid->addWidget(lblUsageToday, 0, 1);
  grid->addWidget(lblLongestUsageLbl2, 1, 0);
  grid->addWidget(lblLongestUsage, 1, 1);
  grid->addWidget(lblThreshold14, 2, 0);
  grid->addWidget(dtUsageDaily, 2, 1, Qt::AlignLeft);
  grid->addWidget(strip_caption, 3, 0);
  grid->addWidget(picUsagePattern, 3, 1);
  grid->addWidget(hInternet, 4, 0, Qt::AlignTop);
  grid->addWidget(lblNextInternetUpdate, 4, 1, Qt::AlignTop);
  grid->addWidget(hHistory, 5, 0, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
  connect(hHistory, &LinkLabel::clicked, this, [this] { open_link(hHistory, [&] { hHistory_Click(); }); });
  connect(dtUsageDaily, &QTimeEdit::timeChanged, this,
          [this] { guarded("daily keyboard limit", [&] { dtUsageDaily_Change(); }); });
  connect(hInternet, &LinkLabel::clicked, this, [this] { open_link(hInternet, [&] { hInternet_Click(); }); });
}

void frmStatistics::build_help_page() {
  auto* column = new QVBoxLayout(fpHelp);
  lblHelpGeneral = make_label(QStringLiteral("To view online help in your web browser please click the link below."),
                              "lblHelpGeneral", fpHelp);
  hOnlineHelp = new LinkLabel(QStringLiteral("Online Help"), fpHelp);
  hOnlineHelp->setObjectName(QStringLiteral("hOnlineHelp"));
  Label2 = make_label(QString(), "Label2", fpHelp);
  column->addWidget(lblHelpGeneral);
  column->addWidget(hOnlineHelp);
  column->addWidget(Label2);
  column->addStretch(1);
  connect(hOnlineHelp, &LinkLabel::clicked, this, [this] { open_link(hOnlineHelp, [&] { open_help_page(); }); });
}

void frmStatistics::build_about_page() {
  auto* grid = new QGridLayout(fpAbout);
  lblAboutVersion = make_label(QString(), "lblAboutVersion", fpAbout);
  QFont bold = lblAboutVersion->font();
  bold.setBold(true);
  lblAboutVersion->setFont(bold);
  hNewerVersions = new LinkLabel(QStringLiteral("Check for Newer Versions of Lumora"), fpAbout);
  hNewerVersions->setObjectName(QStringLiteral("hNewerVersions"));
  picWorld = new QLabel(fpAbout);
  picWorld->setObjectName(QStringLiteral("picWorld"));
  picWorld->setPixmap(draw_world(56));
  picWorld->setFixedSize(56, 56);
  picWorld->setAccessibleName(QStringLiteral("A globe"));
  lblAboutNZ = make_label(QStringLiteral("Made for the Linux desktop.  %1").arg(QString::fromLatin1(kMakerAddress)),
                          "lblAboutNZ", fpAbout);
  hQuarnel = new LinkLabel(QStringLiteral("Quarnel"), fpAbout);
  hQuarnel->setObjectName(QStringLiteral("hQuarnel"));
  hQuarnel->url = kMakerAddress;
  grid->addWidget(lblAboutVersion, 0, 0, 1, 2);
  grid->addWidget(picWorld, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(lblAboutNZ, 1, 1);
  grid->addWidget(hQuarnel, 2, 1, Qt::AlignTop);
  grid->addWidget(hNewerVersions, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
  connect(hNewerVersions, &LinkLabel::clicked, this, [this] { open_link(hNewerVersions, {}); });
  connect(hQuarnel, &LinkLabel::clicked, this, [this] { open_link(hQuarnel, {}); });
}

void frmStatistics::build_debug_page() {
  auto* grid = new QGridLayout(fpDebug);
  Command1 = new QPushButton(QStringLiteral("U"), fpDebug);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAccessibleName(QStringLiteral("Show the usage pattern"));
  Command3 = new QPushButton(QStringLiteral("S"), fpDebug);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setAccessibleName(QStringLiteral("Show the schedule"));
  for (QPushButton* button : {Command1, Command3}) button->setFixedWidth(28);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lblDebugPattern = make_label(QString(), "lblDebugPattern", fpDebug);
  lblDebugSchedule = make_label(QString(), "lblDebugSchedule", fpDebug);
  auto* listings = new QWidget(fpDebug);
  auto* listing_column = new QVBoxLayout(listings);
  listing_column->setContentsMargins(0, 0, 0, 0);
  for (QLabel* listing : {lblDebugPattern, lblDebugSchedule}) {
    listing->setFont(fixed);
    listing->setWordWrap(false);
    listing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    listing->setTextInteractionFlags(Qt::TextSelectableByMouse);
    listing_column->addWidget(listing);
  }
  lblDebugSchedule->setVisible(false);
  auto* scroller = new QScrollArea(fpDebug);
  scroller->setWidget(listings);
  scroller->setWidgetResizable(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  // Fixed captions of the design that nothing writes.
  const struct {
    const char* name;
    const char* caption;
  } fixed_captions[] = {{"lblStatic_0", "secsNextBreak"},
                        {"lblStatic_1", "usage_due"},
                        {"lblStatic_5", "thisBreak::ContBreak"},
                        {"lblStatic_6", "secsSinceLastBreak"}};
  const char* test_names[] = {"lblTest_0", "lblTest_1", "lblTest_5", "lblTest_6"};
  for (int i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    QLabel* caption = make_label(QString::fromLatin1(fixed_captions[i].caption), fixed_captions[i].name, fpDebug);
    caption->setWordWrap(false);
    row->addWidget(caption);
    row->addWidget(make_label(QStringLiteral("Label1"), test_names[i], fpDebug));
    buttons->addLayout(row);
  }
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 0);
  grid->addWidget(scroller, 0, 1);
  grid->setColumnStretch(1, 1);
  connect(Command1, &QPushButton::clicked, this, [this] { guarded("U", [&] { Command1_Click(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { guarded("S", [&] { Command3_Click(); }); });
}

void frmStatistics::place_top_level_controls() {
  // The page bar holds its five buttons one under the other; the design gave it the
  // height of one row, which the bar grew to fit its buttons.
  const QRect bar = twips_rect(240, 195, 1680, 675);
  tbMenu->setGeometry(bar.left(), bar.top(), bar.width(),
                      std::max(bar.height(), tbMenu->sizeHint().height()));
  fpConfigure->setGeometry(twips_rect(1920, 180, 6240, 3135));
  fpNext->setGeometry(twips_rect(1920, 3960, 6240, 3135));
  fpUsage->setGeometry(twips_rect(8400, 120, 6240, 3135));
  fpHelp->setGeometry(twips_rect(1920, 7320, 6240, 3135));
  fpAbout->setGeometry(twips_rect(8400, 3960, 6240, 3135));
  fpDebug->setGeometry(twips_rect(120, 3960, 1575, 975));
  fpQuarnel->setGeometry(twips_rect(240, 3360, 7815, 255));
}

void frmStatistics::apply_debug_layout(bool debug) {
  if (debug) {
    const QRect area = fpConfigure->geometry();
    const int height_twips = fpConfigure->height() * kTwipsPerPixel + kDebugExtraHeightTwips;
    setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, height_twips));
    fpDebug->setGeometry(area.left(), area.top() + area.height() + twips_to_px(kDebugGapTwips), area.width(),
                         area.height());
    fpDebug->setVisible(true);
    fpDebug->raise();
  } else {
    fpDebug->setVisible(false);
    fpDebug->setEnabled(false);
    setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, kWindowHeightTwips));
  }
}

// ---------------------------------------------------------------------------------------
// Start-up

void frmStatistics::Show() {
  Form_Load();
  if (!starts_hidden_) show_main_window();
}

void frmStatistics::Form_Load() {
  timSecond->setEnabled(false);
  oUser_ = std::make_unique<clsLumora>(*options_.services);
  // From here a signal has a day's row to save: it goes through the orderly shutdown.
  ShutdownSignals::set_exit_at_once(false);
  oUser_->set_listener(this);
  oUser_->settings_load();
  // The icon is in place before the tray takes it, so the notification area never shows
  // an empty icon for a moment.
  // Without a notification area the icon waits: making it would settle Qt's tray check.
  frmMenu_ = std::make_unique<frmMenu>(
      *oUser_, *this, nullptr, tray_available_ ? frmMenu::IconWhen::now : frmMenu::IconWhen::when_tray_appears);
  frmMenu_->BalloonTitle("Lumora");
  frmMenu_->ToolTip("Lumora");
  setWindowIcon(frmMenu_->picIcons[frmMenu::kIdleIcon]);
  frmMenu_->ShellTrayModifyIcon();
  GUI_BreaksEnableDisable(oUser_->breaks_enabled() != 0);
  usage_over_limit_ = false;
  // Without a notification area nothing could bring a hidden window back.
  starts_hidden_ = oUser_->application_first == 0 && tray_available_;
  if (built_) show_engine_state();
  GUI_1minuteUpdate();
  // The rest texts change every second of rest; only a window on the screen needs them.
  oUser_->set_rest_texts_wanted(isVisible());
  timSecond->setEnabled(true);
}

void frmStatistics::setVisible(bool visible) {
  if (visible) ensure_built();
  QWidget::setVisible(visible);
}

void frmStatistics::ensure_built() {
  if (built_) return;
  built_ = true;
  build_controls();
  show_engine_state();
}

void frmStatistics::show_engine_state() {
  if (!oUser_) return;
  apply_debug_layout(oUser_->LM_DEBUG != 0);
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  lblAboutVersion->setText(
      qs(version_text(program.toStdString(), kVersionMajor, kVersionMinor, kVersionRevision)));
  show_mode_in_controls(oUser_->breaks_enabled() != 0);
  set_up_help_links();
  show_usage_colour();
  set_up_views_at_load();
  for (QGroupBox* page : {fpNext, fpUsage, fpAbout, fpHelp}) page->move(fpConfigure->pos());
  tbMenu_ButtonClick(1);
  if (break_active()) show_break_lock(true);
  if (configuration_locked_) show_configuration_lock(true);
}

void frmStatistics::set_up_help_links() {
  const std::string query = "?id=lumora&v1=" + std::to_string(kVersionMajor) + "&v2=" +
                            std::to_string(kVersionMinor) + "&v3=" + std::to_string(kVersionRevision);
  // An empty address would send the browser to "http://?id=...".
  const bool newer_versions = !oUser_->web_URL_newer_versions.empty();
  hNewerVersions->url = newer_versions ? oUser_->web_URL_newer_versions + query : std::string();
  hNewerVersions->setVisible(newer_versions);
  if (!oUser_->web_URL_online_help.empty()) {
    hOnlineHelp->url = oUser_->web_URL_online_help + query;
    hOnlineHelp->setEnabled(true);
  } else {
    hOnlineHelp->url.clear();
    hOnlineHelp->setEnabled(!options_.help_page.empty());
  }
}

void frmStatistics::open_help_page() {
  if (!hOnlineHelp->url.empty() || options_.help_page.empty()) return;
  // A local file is handed to the opener as it is: the browser rule that puts "http://"
  // in front of an address is for web addresses.
  const QUrl page = QUrl::fromLocalFile(QString::fromStdString(options_.help_page.string()));
  if (options_.services->shell.open_address(page.toString(QUrl::FullyEncoded).toStdString()) <= 32) {
    report_handler_failure("Online Help", "the help page " + options_.help_page.string() + " could not be opened");
  }
}

void frmStatistics::set_up_views_at_load() {
  set_up_usage_picker();
  if (const auto number = parse_number(oUser_->name_internet)) {
    hInternet->setCaption(*number > 0 ? QStringLiteral("Online Reporting") : QStringLiteral("Free Online Tools"));
  }
}

void frmStatistics::set_up_usage_picker() {
  // Showing the stored limit is not a change by the user: nothing is saved for it.
  const QSignalBlocker quiet(dtUsageDaily);
  const int threshold = oUser_->usage_threshold;
  const int hours = static_cast<int>(std::floor(threshold / 60.0));
  const int minutes = threshold - hours * 60;
  dtUsageDaily->setTime(QTime(((hours % 24) + 24) % 24, minutes));
}

std::string frmStatistics::version_text(const std::string& program_file_name, int major, int minor,
                                        int revision) {
  std::string text = program_file_name + " " + std::to_string(major) + "." + std::to_string(minor) + "." +
                     std::to_string(revision);
  const std::string from = "lumora";
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size())) {
    text.replace(at, from.size(), "Lumora");
  }
  return text;
}

// ---------------------------------------------------------------------------------------
// The heartbeat

void frmStatistics::timSecond_Timer() {
  if (!oUser_) return;
  guarded("heartbeat", [&] {
    const Clock& clock = options_.services->clock;
    const bool keyboardUsage = oUser_->oFunctions().f_inputcheck();
    show_input_line();
    oUser_->settings_tick(as_flag(keyboardUsage));
    if (!tray_available_) look_for_late_tray();
    const int second = clock.now().second;
    if (second == 10 || missed_minute_update(second, oUser_->tick_gap_seconds())) GUI_1minuteUpdate();
    if (oUser_->breaks_enabled() != 0) {
      if (!break_active()) {
        if (views_visible()) refresh_next_message_page();
        one_minute_warning();
      } else if (keyboardUsage) {
        frmMessage_->secsRemainingReset();
      }
    }
    if (oUser_->LM_DEBUG != 0 && built_) debug_heartbeat_extras();
  });
}

// The key-state source may lose its desktop service while running, and find it again.
void frmStatistics::show_input_line() {
  if (!views_visible()) return;
  const std::string interruption = options_.services->keys.interruption();
  const std::string& line = interruption.empty() ? options_.input_problem : interruption;
  show_text(lblInputProblem, line);
  lblInputProblem->setVisible(!line.empty());
}

void frmStatistics::refresh_next_message_page() {
  const clsLumora& engine = *oUser_;
  std::string next = engine.stats_next_breaktypeenglish + " of " + engine.stats_next_breakdurationenglish +
                     " at " + engine.stats_next_breakdueenglish;
  if (engine.stats_next_breaktype == kMicroPause && !engine.stats_last_micropauseendenglish.empty()) {
    next += "\n" + engine.stats_last_micropauseendenglish;
  } else if (engine.stats_next_breaktype == kRestBreak && !engine.stats_last_restbreakendenglish.empty()) {
    next += "\n" + engine.stats_last_restbreakendenglish;
  }
  show_text(lblNextType, next);
  show_text(lblNextRequired, engine.stats_next_breakrequiredenglish);
  show_text(lblCurrentBreak, "Currently " + engine.stats_secs_currentbreakenglish + "\nLongest " +
                                 engine.stats_secs_longestbreakenglish);
  show_text(lblAvoid, "Minimum of " + engine.stats_secs_nextbreakthresholdenglish);
}

void frmStatistics::one_minute_warning() {
  if (options_.services->clock.now().second != 0) return;
  const auto minutes_left =
      static_cast<std::int16_t>(oUser_->stats_next_breakdue - oUser_->oFunctions().f_now2mins());
  if (minutes_left != 1 || oUser_->stats_next_breakrequired == 0) return;
  frmMenu_->BalloonMessage("Break of " + oUser_->stats_next_breakdurationenglish + " due in 1 minute.");
  frmMenu_->BalloonShow();
}

void frmStatistics::debug_heartbeat_extras() {
  const LocalTime now = options_.services->clock.now();
  if (oUser_->breaks_enabled() != 0) {
    setWindowTitle(QStringLiteral("Statistics %1 : %2 . %3")
                       .arg(two_digits(now.hour), two_digits(now.minute), two_digits(now.second)));
    const std::string pattern = oUser_->usage_get_pattern();
    std::string lines;
    for (std::size_t offset = 0; offset + 60 <= pattern.size() && offset <= 1380; offset += 60) {
      lines += pattern.substr(offset, 60) + "\n";
    }
    lblDebugPattern->setText(qs(lines));
  } else {
    lblDebugPattern->clear();
  }
  if (options_.services->clock.now().second == 1) {
    oUser_->oLogWriter().writeData("Heartbeat :: Second( Now ) = 1");
  }
}

// ---------------------------------------------------------------------------------------
// The minute views and the mode

void frmStatistics::GUI_1minuteUpdate() {
  if (!oUser_) return;
  clsLumora& engine = *oUser_;
  const std::int16_t total = engine.usage_get_daily(1);
  if (total > engine.usage_threshold) usage_over_limit_ = true;
  if (frmMenu_) frmMenu_->ToolTip(tray_tool_tip(engine));
  // The history is a window of its own, which may be open while this one is hidden.
  if (history_) history_->refresh_live();
  if (!views_visible()) return;
  if (const auto number = parse_number(engine.name_internet)) {
    if (*number > 0) {
      const long long update_minute = static_cast<long long>(round_half_even(*number)) % 60;
      const Clock& clock = options_.services->clock;
      const long long now = clock.now().minute;
      long long wait = now <= update_minute ? update_minute - now : update_minute + 60 - now;
      const double seconds_running = (clock.now_serial() - engine.application_started) * kSecondsPerDay;
      if (seconds_running < kFirstMinutesAfterStart && now > update_minute - 10) wait = update_minute + 60 - now;
      const long long shown = wait + 1;
      show_value(lblNextInternetUpdate, shown == 1 ? QStringLiteral("Next update in 1 minute")
                                                   : QStringLiteral("Next update in %1 minutes").arg(shown));
    } else {
      show_value(lblNextInternetUpdate, QStringLiteral("To acquire online tools click the link to the left"));
    }
  }
  const std::int32_t total_seconds = static_cast<std::int32_t>(total) * 60;
  const std::int32_t longest_seconds = static_cast<std::int32_t>(engine.usage_get_daily(4)) * 60;
  show_value(lblUsageToday, qs(clsFunctions::f_secs2english(total_seconds, true)));
  show_value(lblLongestUsage, qs(clsFunctions::f_secs2english(longest_seconds, false)));
  show_usage_colour();
  picUsagePattern->set_pattern(engine.usage_get_pattern());
}

std::string frmStatistics::tray_tool_tip(const clsLumora& engine) {
  if (engine.quiet_until() != 0) {
    const LocalTime ends = from_serial_date(engine.quiet_until());
    return "Lumora: Quiet until " + clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(ends.hour * 60 + ends.minute));
  }
  if (engine.breaks_enabled() == 0 || engine.stats_next_breaktypeenglish.empty() ||
      engine.stats_next_breakdueenglish.empty()) {
    return "Lumora";
  }
  return "Lumora: " + engine.stats_next_breaktypeenglish + " at " + engine.stats_next_breakdueenglish;
}

void frmStatistics::GUI_BreaksEnableDisable(bool bEnable) {
  clsLumora& engine = *oUser_;
  if (!bEnable) frmConfiguration::close_if_open();
  engine.breaks_enabled(bEnable ? kFlagTrue : kFlagFalse);
  if (built_) show_mode_in_controls(bEnable);
  if (frmMenu_) {
    QString caption = frmMenu_->popUpMenuEnableDisable->text();
    if (bEnable) {
      caption.replace(QStringLiteral("Preventative"), QStringLiteral("Analysis"));
      caption.replace(QStringLiteral("AnalysisAnalysis"), QStringLiteral("Analysis"));
    } else {
      caption.replace(QStringLiteral("Analysis"), QStringLiteral("Preventative"));
      caption.replace(QStringLiteral("PreventativePreventative"), QStringLiteral("Preventative"));
    }
    frmMenu_->popUpMenuEnableDisable->setText(caption);
    for (QAction* item :
         {frmMenu_->popUpMenuMicroPauseNow, frmMenu_->popUpMenuRestBreakNow, frmMenu_->popUpMenuLumoraConfigure}) {
      item->setEnabled(bEnable);
    }
    frmMenu_->ToolTip(tray_tool_tip(engine));
  }
  engine.settings_save();
}

void frmStatistics::show_mode_in_controls(bool preventative) {
  hConfigure->setEnabled(preventative);
  set_mode_button_selected(btnPreventMode, preventative);
  set_mode_button_selected(btnAnalysisMode, !preventative);
  lblPreventLbl->setEnabled(preventative);
  lblAnalyseLbl->setEnabled(!preventative);
  show_value(lblModeSelected, preventative ? QStringLiteral("Preventative mode is active.")
                                           : QStringLiteral("Analysis mode is active."));
  fpNext->setEnabled(preventative);
}

void frmStatistics::show_usage_colour() {
  QPalette palette = lblUsageToday->palette();
  palette.setColor(QPalette::WindowText, usage_over_limit_ ? QColor(255, 0, 0) : normal_text_colour_);
  lblUsageToday->setPalette(palette);
}

void frmStatistics::set_mode_button_selected(QPushButton* button, bool selected) {
  // The selected mode reads as a pressed, bold button with a tick; the other as a plain one.
  {
    const QSignalBlocker no_switch(button);
    button->setChecked(selected);
  }
  QFont font = button->font();
  font.setBold(selected);
  button->setFont(font);
  button->setIcon(selected ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
  button->setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
}

void frmStatistics::show_mode_on_buttons() {
  // Also after a switch that failed half-way, the buttons show the mode the program is in.
  if (!oUser_ || !built_) return;
  const bool preventative = oUser_->breaks_enabled() != 0;
  set_mode_button_selected(btnPreventMode, preventative);
  set_mode_button_selected(btnAnalysisMode, !preventative);
}

void frmStatistics::btnPreventMode_Click() { GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0); }
void frmStatistics::btnAnalysisMode_Click() { GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0); }
void frmStatistics::toggle_mode() {
  guarded("mode", [&] { GUI_BreaksEnableDisable(oUser_->breaks_enabled() == 0); });
}

void frmStatistics::quit_program() {
  QMetaObject::invokeMethod(this, [this] { request_shutdown(); }, Qt::QueuedConnection);
}

void frmStatistics::tbMenu_ButtonClick(int index) {
  QGroupBox* pages[kPages] = {fpConfigure, fpNext, fpUsage, fpHelp, fpAbout};
  for (QGroupBox* page : {fpConfigure, fpNext, fpUsage, fpAbout, fpHelp}) page->setVisible(false);
  if (index < 1 || index > kPages) return;
  pages[index - 1]->setVisible(true);
  btnKey[index - 1]->setChecked(true);
}

QGroupBox* frmStatistics::visible_page() const {
  for (QGroupBox* page : {fpConfigure, fpNext, fpUsage, fpHelp, fpAbout}) {
    if (!page->isHidden()) return page;
  }
  return nullptr;
}

void frmStatistics::dtUsageDaily_Change() {
  const QTime picked = dtUsageDaily->time();
  oUser_->usage_threshold = static_cast<std::int16_t>(picked.hour() * 60 + picked.minute());
  oUser_->settings_save();
}

void frmStatistics::Command1_Click() {
  lblDebugPattern->setVisible(true);
  lblDebugSchedule->setVisible(false);
}

void frmStatistics::Command3_Click() {
  lblDebugPattern->setVisible(false);
  lblDebugSchedule->setVisible(true);
}

void frmStatistics::hHistory_Click() {
  if (!oUser_) return;
  if (!history_) {
    HistoryView::Source source;
    source.database = options_.services->application_folder / std::string(kLiveDatabaseName);
    source.machine = oUser_->name_machine;
    source.user = oUser_->name_logon;
    source.live = [this] {
      const LocalTime now = options_.services->clock.now();
      return LiveDay{{now.year, now.month, now.day}, oUser_->usage_get_pattern(), oUser_->usage_threshold};
    };
    // A window of its own: a year of days needs more room than the pages have.
    history_ = std::make_unique<HistoryView>(std::move(source), this);
    history_->setWindowIcon(windowIcon());
  }
  history_->show();
  history_->raise();
  history_->activateWindow();
}

QColor frmStatistics::usage_today_colour() const { return lblUsageToday->palette().color(QPalette::WindowText); }

void frmStatistics::hConfigure_Click() {
  // The tray menu calls this outside any guard of its own.
  guarded("Configure Messages", [&] {
    if (oUser_) frmConfiguration::open(*oUser_, *this, this);
  });
}

void frmStatistics::lock_for_configuration() {
  configuration_locked_ = true;
  if (built_) show_configuration_lock(true);
  if (!frmMenu_) return;
  for (QAction* item : {frmMenu_->popUpMenuEnableDisable, frmMenu_->popUpMenuLumora,
                        frmMenu_->popUpMenuLumoraConfigure}) {
    item->setEnabled(false);
  }
}

void frmStatistics::unlock_after_configuration() {
  configuration_locked_ = false;
  if (built_) show_configuration_lock(false);
  if (!frmMenu_) return;
  for (QAction* item : {frmMenu_->popUpMenuEnableDisable, frmMenu_->popUpMenuLumora,
                        frmMenu_->popUpMenuLumoraConfigure}) {
    item->setEnabled(true);
  }
}

void frmStatistics::show_configuration_lock(bool locked) {
  btnAnalysisMode->setEnabled(!locked);
  btnPreventMode->setEnabled(!locked);
}

void frmStatistics::open_link(LinkLabel* link, const std::function<void()>& click_handler) {
  guarded(link->objectName().toStdString(), [&] {
    if (click_handler) click_handler();
    if (!link->url.empty() && oUser_) oUser_->oFunctions().f_openbrowser(link->url);
  });
}

// ---------------------------------------------------------------------------------------
// The break dispatch

void frmStatistics::breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                             const std::string& breakMessage, const std::int16_t& breakCancel,
                             const std::int16_t& breakManual) {
  oUser_breakDue(breakType, breakDuration, breakMessage, breakCancel, breakManual);
}

void frmStatistics::oUser_breakDue(std::int16_t breakType, std::int32_t breakDuration,
                                   const std::string& breakMessage, std::int16_t breakCancel,
                                   std::int16_t breakManual) {
  if (break_active()) return;
  if (built_) show_break_lock(true);
  setWindowIcon(frmMenu_->picIcons[frmMenu::kBreakIcon]);
  for (QAction* item : {frmMenu_->popUpMenuMicroPauseNow, frmMenu_->popUpMenuRestBreakNow,
                        frmMenu_->popUpMenuEnableDisable, frmMenu_->popUpMenuLumora,
                        frmMenu_->popUpMenuLumoraConfigure}) {
    item->setEnabled(false);
  }
  frmMenu_->ShellTrayModifyIcon();
  // A dialog that is not open is not created here.
  if (frmConfiguration* dialog = frmConfiguration::instance()) dialog->set_save_enabled(false);
  if (!frmMessage_) {
    frmMessage_ = std::make_unique<frmMessage>(*oUser_, options_.services->clock);
    frmMessage_->set_break_end_listener(this);
  }
  frmMessage& window = *frmMessage_;
  window.breakStart = oUser_->oFunctions().f_now2mins();
  window.breakType = breakType;
  window.secsDuration = static_cast<double>(breakDuration);
  window.strMessage = breakMessage;
  window.btnCancel->setVisible(breakCancel != 0);
  window.breakManual = breakManual;
  window.open_break();
}

void frmStatistics::show_break_lock(bool locked) {
  for (QWidget* control : std::initializer_list<QWidget*>{btnAnalysisMode, btnPreventMode, fpNext, hConfigure}) {
    control->setEnabled(!locked);
  }
}

void frmStatistics::break_ended() {
  if (built_) show_break_lock(false);
  setWindowIcon(frmMenu_->picIcons[frmMenu::kIdleIcon]);
  if (frmConfiguration* dialog = frmConfiguration::instance()) dialog->set_save_enabled(true);
  set_tray_break_items_enabled(true);
  frmMenu_->ShellTrayModifyIcon();
}

void frmStatistics::look_for_late_tray() {
  // Asking costs a round trip to the display server, so not every second.
  constexpr int kHeartbeatsBetweenLooks = 5;
  if (++heartbeats_without_tray_ % kHeartbeatsBetweenLooks != 0) return;
  const bool found = options_.tray_probe ? options_.tray_probe() : frmMenu::available();
  if (!found) return;
  tray_available_ = true;
  if (built_) lblNoTray->setVisible(false);
  if (frmMenu_) frmMenu_->ShellTrayAttach();
  if (isVisible()) set_skip_taskbar_hint(this);
}

void frmStatistics::set_tray_break_items_enabled(bool enabled) {
  for (QAction* item : {frmMenu_->popUpMenuMicroPauseNow, frmMenu_->popUpMenuRestBreakNow,
                        frmMenu_->popUpMenuEnableDisable, frmMenu_->popUpMenuLumora,
                        frmMenu_->popUpMenuLumoraConfigure}) {
    item->setEnabled(enabled);
  }
}

void frmStatistics::oUser_NewDay() {
  usage_over_limit_ = false;
  if (built_) show_usage_colour();
}

void frmStatistics::GUI_MicroPauseNow() {
  guarded("Micro Pause Now", [&] { oUser_->schedule_temporary(oUser_->oFunctions().f_now2mins(), kMicroPause); });
}

void frmStatistics::GUI_RestBreakNow() {
  guarded("Rest Break Now", [&] { oUser_->schedule_temporary(oUser_->oFunctions().f_now2mins(), kRestBreak); });
}

void frmStatistics::toggle_quiet() {
  guarded("Quiet for 1 hour", [&] {
    constexpr long kQuietSeconds = 3600;
    if (oUser_->quiet_until() != 0) {
      oUser_->quiet_end();
    } else {
      oUser_->quiet_for(kQuietSeconds);
    }
    show_quiet_in_tray();
  });
}

void frmStatistics::quietEnded() { show_quiet_in_tray(); }

void frmStatistics::show_quiet_in_tray() {
  if (!frmMenu_) return;
  frmMenu_->show_quiet(oUser_->quiet_until() != 0);
  frmMenu_->ToolTip(tray_tool_tip(*oUser_));
}

void frmStatistics::hide_balloon_tip() {
  if (frmMenu_) frmMenu_->ShellTrayHideBalloonTip();
}

bool frmStatistics::debug_schedule_visible() const { return built_ && !lblDebugSchedule->isHidden(); }

void frmStatistics::show_debug_schedule(const std::string& text) {
  if (built_) lblDebugSchedule->setText(qs(text));
}

// ---------------------------------------------------------------------------------------
// Showing, hiding and shutdown

void frmStatistics::show_main_window() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void frmStatistics::showEvent(QShowEvent* event) {
  // With a tray the window never has a task-bar button; without one the task bar is the
  // way back to a minimised window.
  if (tray_available_) set_skip_taskbar_hint(this);
  QWidget::showEvent(event);
  // The labels were left alone while hidden: they catch up before the window is seen.
  if (!oUser_ || event->spontaneous()) return;
  oUser_->set_rest_texts_wanted(true);
  show_input_line();
  if (oUser_->breaks_enabled() != 0 && !break_active()) refresh_next_message_page();
  GUI_1minuteUpdate();
}

void frmStatistics::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (oUser_ && !event->spontaneous()) oUser_->set_rest_texts_wanted(false);
}

void frmStatistics::closeEvent(QCloseEvent* event) {
  if (!closing_for_shutdown_) {
    // The user's close box (every close the program did not ask for itself): hide, or,
    // with nowhere to come back from, minimise.
    event->ignore();
    if (tray_available_) {
      hide();
    } else {
      showMinimized();
    }
    return;
  }
  event->accept();
  Form_Unload();
}

void frmStatistics::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Hidden once the state change is over: showMinimized() shows the window again right
  // after telling it of the new state.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_available_) {
    QMetaObject::invokeMethod(
        this, [this] { if (isMinimized()) hide(); }, Qt::QueuedConnection);
  }
}

void frmStatistics::request_shutdown() {
  closing_for_shutdown_ = true;
  close();
  Form_Unload();  // a close of a window that was never shown may not reach closeEvent
}

void frmStatistics::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  timSecond->setEnabled(false);
  try {
    frmConfiguration::close_if_open();
    history_.reset();  // it reads the engine
    frmMenu_.reset();
    if (frmMessage_) frmMessage_->unload();
    frmMessage_.reset();
    oUser_.reset();
  } catch (const std::exception& error) {
    report_handler_failure("shutdown", error.what());
  }
  emit unloaded_signal();
}

void frmStatistics::save_before_sleep() {
  if (oUser_) oUser_->usage_save_now();
}

void frmStatistics::release_engine_at_exit() {
  if (unloaded_) return;
  unloaded_ = true;
  try {
    oUser_.reset();
  } catch (const std::exception& error) {
    std::cerr << "lumora: the day's usage could not be saved at exit: " << error.what() << std::endl;
  }
}

void frmStatistics::guarded(const std::string& where, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RegistryError& error) {
    // The file and the reason (a full disk, a read-only folder) say what the user can mend.
    if (!error.notice_key().empty()) {
      // The store has said in words what failed; shown now, and once per file and kind.
      std::cerr << "lumora: " << where << ": " << error.what() << std::endl;
      show_user_notice(error.notice_key(), error.detail());
      return;
    }
    const std::string detail = error.detail().empty() ? "" : ": " + error.detail();
    report_handler_failure(where, error.what() + detail);
  } catch (const std::exception& error) {
    report_handler_failure(where, error.what());
  } catch (...) {
    report_handler_failure(where, "an unknown failure");
  }
}

}  // namespace lumora

/*
 * Builds the widgets of a fixed-size window whose design is measured in twips, and switches
 * between its pages. build_controls makes the page bar and the group boxes, fills each box through
 * its own builder and puts everything at its designed place, so it has to run before the other
 * methods that touch the controls. There the pages still lie apart; stack_pages moves them onto
 * the Configure page and tbMenu_ButtonClick leaves one of them showing. apply_debug_layout sets
 * the window size outright, while grow_pages_to_their_texts adds to the size it finds, so the
 * growth belongs after it.
 */
#include "app/statistics_pages.h"

#include <QActionGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimeEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/link_label.h"
#include "app/usage_strip.h"
#include "i18n/words.h"
#include "lumora_version.h"
#include "util/twips.h"

namespace lumora {
namespace {

// The number of page buttons and of the pages they open. The debug page and the Quarnel strip are
// not counted, as no button leads to them.
constexpr int kPages = 5;
constexpr const char* kMakerAddress = kHomepage;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Rectangle of a control designed at left, top, width, height in twips.
QRect twips_rect(int left, int top, int width, int height) {
  return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
          twips_to_pixels(height)};
}

// Word wrap makes the label's height depend on its width, which is why set_caption_width and
// grow_pages_to_their_texts both ask for the height at a given width.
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

// The captions' column is 150 pixels wide as designed; a longer language's caption may take
// more, up to half the page, where a word of it would not fit.
void set_caption_width(QLabel& caption) {
  constexpr int kDesigned = 150;
  constexpr int kWidest = 208;
  if (words::english_interface()) {
    caption.setFixedWidth(kDesigned);
    return;
  }
  // The style may change the font when it polishes the label, so this comes before the words are
  // measured.
  caption.ensurePolished();
  int widest_word = 0;
  for (const QString& word : caption.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest_word = std::max(widest_word, caption.fontMetrics().horizontalAdvance(word));
  // The 4 pixels are slack beside the widest word. With no margin, a widest word of 160 pixels
  // gives 164, one of 100 stays at the designed 150, and one of 230 is held at 208.
  caption.setFixedWidth(std::clamp(widest_word + 2 * caption.margin() + 4, kDesigned, kWidest));
  // The grid does not ask a caption beside a field for the height of its lines.
  caption.ensurePolished();
  caption.setMinimumHeight(caption.heightForWidth(caption.width()));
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
  // Each share draws one narrower ellipse as a meridian and one parallel above the middle. For a
  // size of 56 the globe is 52 wide: a share of 0.25 cuts 6.5 pixels from either side and leaves
  // an ellipse 39 wide, and 0.5 cuts 13 and leaves 26.
  for (const double share : {0.25, 0.5}) {
    painter.drawEllipse(
        globe.adjusted(globe.width() * share / 2, 0, -globe.width() * share / 2, 0));
    painter.drawLine(QPointF(globe.left(), globe.center().y() - globe.height() * share / 2),
                     QPointF(globe.right(), globe.center().y() - globe.height() * share / 2));
  }
  painter.drawLine(QPointF(globe.left(), globe.center().y()),
                   QPointF(globe.right(), globe.center().y()));
  painter.drawLine(QPointF(globe.left(), globe.center().y() + globe.height() / 4),
                   QPointF(globe.right(), globe.center().y() + globe.height() / 4));
  return picture;
}

}  // namespace

// Only the size is set here; the controls come into being with build_controls.
StatisticsPages::StatisticsPages(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, kWindowHeightTwips));
}

int StatisticsPages::twips_to_px(int twips) { return twips_to_pixels(twips); }

// The design measures the window with its frame, while Qt's fixed size is the area inside it. The
// border is therefore taken off on both sides, and the caption once from the height.
QSize StatisticsPages::client_size_for_outer_twips(int width_twips, int height_twips) {
  return {twips_to_px(width_twips) - 2 * kDesignBorderPx,
          twips_to_px(height_twips) - 2 * kDesignBorderPx - kDesignCaptionPx};
}

// The boxes are made first because each builder uses its box as the parent of its controls.
// Placing comes last, since the height of the page bar depends on the buttons it already holds.
void StatisticsPages::build_controls(const BuildTexts& texts) {
  build_page_bar();
  fpConfigure = make_page(tr("Configure"), "fpConfigure", this);
  fpNext = make_page(tr("Next Message"), "fpNext", this);
  fpUsage = make_page(tr("Keyboard Usage Today"), "fpUsage", this);
  fpHelp = make_page(tr("Online Help"), "fpHelp", this);
  fpAbout = make_page(tr("About Lumora"), "fpAbout", this);
  fpDebug = make_page(tr("Debugging"), "fpDebug", this);
  fpQuarnel = make_page(QStringLiteral("Quarnel"), "fpQuarnel", this);
  fpQuarnel->setFlat(true);
  build_configure_page(texts);
  build_next_page(texts);
  build_usage_page();
  build_help_page();
  build_about_page();
  build_debug_page();
  place_top_level_controls();
}

void StatisticsPages::build_page_bar() {
  tbMenu = new QToolBar(this);
  tbMenu->setObjectName(QStringLiteral("tbMenu"));
  tbMenu->setAccessibleName(tr("Pages"));
  tbMenu->setOrientation(Qt::Vertical);
  tbMenu->setMovable(false);
  tbMenu->setFloatable(false);
  tbMenu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbMenu->setIconSize(QSize(16, 16));
  // The exclusive group releases the previous button when another is checked; tbMenu_ButtonClick
  // relies on this and checks only the new one.
  auto* group = new QActionGroup(tbMenu);
  group->setExclusive(true);
  // The order of the rows is the order of the pages: row i becomes btnKey[i] and opens page i + 1.
  // A row moved here needs the same move in the page arrays of tbMenu_ButtonClick and
  // grow_pages_to_their_texts. QT_TR_NOOP only marks the captions for translation; tr() in the
  // loop below translates them.
  const struct {
    const char* caption;
    QStyle::StandardPixmap image;
  } buttons[kPages] = {
      {QT_TR_NOOP("Configure"), QStyle::SP_FileDialogDetailedView},
      {QT_TR_NOOP("Next Message"), QStyle::SP_MessageBoxInformation},
      {QT_TR_NOOP("Keyboard Usage"), QStyle::SP_ComputerIcon},
      {QT_TR_NOOP("Help"), QStyle::SP_DialogHelpButton},
      {QT_TR_NOOP("About"), QStyle::SP_FileDialogInfoView},
  };
  for (int i = 0; i < kPages; ++i) {
    QAction* action = tbMenu->addAction(style()->standardIcon(buttons[i].image),
                                        tr(buttons[i].caption) + QStringLiteral("  "));
    const QString key = QStringLiteral("btnKey%1").arg(i + 1);
    action->setObjectName(key);
    action->setCheckable(true);
    group->addAction(action);
    // The bar makes a tool button for the action, and only that button has a size policy.
    // Expanding lets it fill the width of the bar, whatever the length of its caption.
    if (QWidget* button = tbMenu->widgetForAction(action)) {
      button->setObjectName(key);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    btnKey[i] = action;
  }
  break_long_page_captions();
}

// Runs once while the bar is being built and again from grow_pages_to_their_texts, when the bar
// may have its real width. Captions that already fit are passed over.
void StatisticsPages::break_long_page_captions() {
  // A caption wider than the bar (a longer language) takes two lines, broken at the space
  // nearest its middle; the bar grows in height to hold them.
  for (QAction* action : btnKey) {
    QWidget* button = tbMenu->widgetForAction(action);
    if (!button) continue;
    button->ensurePolished();
    // Its place in the bar once the bar is laid out, else the bar's designed width.
    const int width = button->isVisible() ? button->width() : twips_to_px(kPageBarWidthTwips);
    if (button->sizeHint().width() <= width) continue;
    // Trimming takes off the two spaces that build_page_bar adds after each caption; otherwise
    // they would count as places to break.
    QString caption = action->text().trimmed();
    const qsizetype middle = caption.size() / 2;
    // In "one two three" the middle is 6 and the spaces are at 3 and 7, so the break falls at 7
    // and gives "one two" over "three". Of two spaces equally near, the first wins. A caption
    // without a space leaves best at -1 and its text unchanged.
    qsizetype best = -1;
    for (qsizetype at = caption.indexOf(QLatin1Char(' ')); at >= 0;
         at = caption.indexOf(QLatin1Char(' '), at + 1)) {
      if (best < 0 || std::abs(at - middle) < std::abs(best - middle)) best = at;
    }
    if (best >= 0) {
      caption[best] = QLatin1Char('\n');
      action->setText(caption);
    }
    // One long word: a smaller type, down to 6 points.
    QFont font = button->font();
    // A caption just broken in two comes through here as well, and shrinks only if its longer line
    // is still too wide. A font sized in pixels reports a point size of -1, so it is left as it
    // is.
    while (button->sizeHint().width() > width && font.pointSizeF() > 6) {
      // The lower bound makes the last step land on 6 exactly, so 6.3 becomes 6 and not 5.8, and
      // the loop ends there even when the caption still does not fit.
      font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
      button->setFont(font);
    }
  }
  // Two-line captions make the buttons taller: the bar grows to hold all five.
  if (tbMenu->sizeHint().height() > tbMenu->height())
    tbMenu->resize(tbMenu->width(), tbMenu->sizeHint().height());
}

void StatisticsPages::grow_pages_to_their_texts() {
  // The pages keep their designed place and width; where a language's texts need more
  // height than the design gives, every page (they lie on one another) and the window grow
  // by the same amount, and what lies below moves down.
  break_long_page_captions();
  // The debug page is left out: its texts do not add to the height, and it is only moved down with
  // what lies below.
  QGroupBox* pages[kPages] = {fpConfigure, fpNext, fpUsage, fpHelp, fpAbout};
  // The page bar beside the pages holds all its buttons too.
  int needed = std::max(fpConfigure->height(), tbMenu->geometry().bottom() + 1 - fpConfigure->y());
  for (QGroupBox* page : pages) {
    const QLayout* layout = page->layout();
    if (!layout) continue;
    // Wrapped labels need more lines in a narrow page, so the height is asked for at the width the
    // page really has; the plain size hint serves only layouts whose height does not depend on the
    // width.
    int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(page->width())
                                             : layout->totalSizeHint().height();
    // Minimum heights, such as those set_caption_width gives to captions, can exceed the preferred
    // height, so the larger of the two counts.
    height = std::max(height, layout->totalMinimumSize().height());
    needed = std::max(needed, height);
  }
  // One difference drives every change below. Pages 210 high that need 240 give 30: each page
  // becomes 240 high, the strip and the debug page move down by 30, and the window becomes 30
  // higher. Since needed starts from the present height, pages never shrink.
  const int growth = needed - fpConfigure->height();
  if (growth <= 0) return;
  for (QGroupBox* page : pages) page->resize(page->width(), needed);
  for (QWidget* below : {static_cast<QWidget*>(fpQuarnel), static_cast<QWidget*>(fpDebug)})
    below->move(below->x(), below->y() + growth);
  setFixedSize(width(), height() + growth);
}

void StatisticsPages::build_configure_page(const BuildTexts& texts) {
  auto* grid = new QGridLayout(fpConfigure);
  btnPreventMode = new QPushButton(tr("Preventative Mode"), fpConfigure);
  btnPreventMode->setObjectName(QStringLiteral("btnPreventMode"));
  btnAnalysisMode = new QPushButton(tr("Analysis Mode"), fpConfigure);
  btnAnalysisMode->setObjectName(QStringLiteral("btnAnalysisMode"));
  // Checkable, so that a button can stay pressed to show the chosen mode. No group ties the two
  // together here, so checking one does not release the other.
  for (QPushButton* button : {btnPreventMode, btnAnalysisMode}) {
    button->setCheckable(true);
    button->setMinimumWidth(128);
    button->setMinimumHeight(30);
  }
  lblPreventLbl = make_label(tr("Show micro pause and rest break messages on high keyboard usage.  "
                                "Includes analysis features."),
                             "lblPreventLbl", fpConfigure);
  lblAnalyseLbl =
      make_label(tr("Monitor my keyboard usage for optional analysis online.  See Keyboard Usage."),
                 "lblAnalyseLbl", fpConfigure);
  lblModeSelected = make_label(QString(), "lblModeSelected", fpConfigure);
  hConfigure = new LinkLabel(tr("Configure Messages."), fpConfigure);
  hConfigure->setObjectName(QStringLiteral("hConfigure"));
  lblNoTray = make_label(tr("No notification area was found, so this window stays open."),
                         "lblNoTray", fpConfigure);
  // A hidden label takes no room in the grid, so the rows below close up when there is nothing to
  // report.
  lblNoTray->setVisible(!texts.tray_available);
  lblActivityNotice = make_label(qs(texts.activity_notice), "lblActivityNotice", fpConfigure);
  lblActivityNotice->setVisible(!texts.activity_notice.empty());
  grid->addWidget(btnPreventMode, 0, 0, Qt::AlignTop);
  grid->addWidget(lblPreventLbl, 0, 1);
  grid->addWidget(btnAnalysisMode, 1, 0, Qt::AlignTop);
  grid->addWidget(lblAnalyseLbl, 1, 1);
  grid->addWidget(lblModeSelected, 2, 0, 1, 2);
  grid->addWidget(hConfigure, 3, 0, 1, 2);
  grid->addWidget(lblNoTray, 4, 0, 1, 2);
  grid->addWidget(lblActivityNotice, 5, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  // The empty row after the last label takes all spare height, which keeps the other rows together
  // at the top.
  grid->setRowStretch(6, 1);
}

void StatisticsPages::build_next_page(const BuildTexts& texts) {
  auto* grid = new QGridLayout(fpNext);
  lblNextTypeLbl = make_label(tr("Next message "), "lblNextTypeLbl", fpNext);
  lblNextType = make_value("lblNextType", lblNextTypeLbl, fpNext);
  // How long is left: under the next message, in the value column, so no caption moves.
  lblNextIn = make_value("lblNextIn", nullptr, fpNext);
  lblNextRequiredLbl = make_label(tr("Next message required "), "lblNextRequiredLbl", fpNext);
  lblNextRequired = make_value("lblNextRequired", lblNextRequiredLbl, fpNext);
  lblCurrentBreakLbl =
      make_label(tr("Break from keyboard since last message check"), "lblCurrentBreakLbl", fpNext);
  lblCurrentBreak = make_value("lblCurrentBreak", lblCurrentBreakLbl, fpNext);
  lblAvoidLbl = make_label(tr("Break required to prevent next message "), "lblAvoidLbl", fpNext);
  lblAvoid = make_value("lblAvoid", lblAvoidLbl, fpNext);
  lblInputProblem = make_label(QString(), "lblInputProblem", fpNext);
  lblInputProblem->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
  if (!texts.input_problem.empty()) {
    lblInputProblem->setText(qs(texts.input_problem));
  } else {
    lblInputProblem->setVisible(false);
  }
  // Caption and value side by side, in the order of the rows. The table holds pointers to const,
  // hence the casts in the loop, where the widgets are changed and given to the grid.
  const QLabel* pairs[][2] = {{lblNextTypeLbl, lblNextType},
                              {lblNextRequiredLbl, lblNextRequired},
                              {lblCurrentBreakLbl, lblCurrentBreak},
                              {lblAvoidLbl, lblAvoid}};
  int row = 0;
  for (const auto& pair : pairs) {
    auto* caption = const_cast<QLabel*>(pair[0]);
    // The caption's text has to be final by now, because its width is worked out from its words.
    set_caption_width(*caption);
    grid->addWidget(caption, row, 0, Qt::AlignTop);
    grid->addWidget(const_cast<QLabel*>(pair[1]), row, 1, Qt::AlignTop);
    ++row;
    // The time left takes a row of its own right after the first pair. The pairs therefore land in
    // rows 0, 2, 3 and 4, the time left in row 1, the input problem in row 5 and the stretch in
    // row 6.
    if (pair[1] == lblNextType) grid->addWidget(lblNextIn, row++, 1, Qt::AlignTop);
  }
  grid->addWidget(lblInputProblem, row, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(row + 1, 1);
}

void StatisticsPages::build_usage_page() {
  auto* grid = new QGridLayout(fpUsage);
  lblStatic4 = make_label(tr("Total usage"), "lblStatic_4", fpUsage);
  lblUsageToday = make_value("lblUsageToday", lblStatic4, fpUsage);
  lblLongestUsageLbl2 = make_label(tr("Longest continuous usage"), "lblLongestUsageLbl_2", fpUsage);
  lblLongestUsage = make_value("lblLongestUsage", lblLongestUsageLbl2, fpUsage);
  lblThreshold14 = make_label(tr("Daily keyboard limit hh:mm "), "lblThreshold_14", fpUsage);
  // The limit is edited as a time of day, so it can be at most 23:59 and a full 24 hours cannot be
  // entered.
  dtUsageDaily = new QTimeEdit(fpUsage);
  dtUsageDaily->setObjectName(QStringLiteral("dtUsageDaily"));
  dtUsageDaily->setDisplayFormat(QStringLiteral("HH:mm"));
  dtUsageDaily->setCalendarPopup(false);
  // The spoken name leaves out the "hh:mm" format hint that the visible caption carries.
  dtUsageDaily->setAccessibleName(tr("Daily keyboard limit"));
  dtUsageDaily->setMaximumWidth(80);
  lblThreshold14->setBuddy(dtUsageDaily);
  picUsagePattern = new UsageStrip(fpUsage);
  picUsagePattern->setObjectName(QStringLiteral("picUsagePattern"));
  // No member keeps this caption, so later code can reach it only by its object name.
  auto* strip_caption = make_label(tr("Today, 00:00 to 24:00"), "lblUsagePattern", fpUsage);
  hInternet = new LinkLabel(tr("Online Reporting"), fpUsage);
  hInternet->setObjectName(QStringLiteral("hInternet"));
  lblNextInternetUpdate = make_label(QString(), "lblNextInternetUpdate", fpUsage);
  hHistory = new LinkLabel(tr("History..."), fpUsage);
  hHistory->setObjectName(QStringLiteral("hHistory"));
  // Only the captions beside a value or a field get the fixed width. The strip's caption and the
  // links share their column and take the width it ends up with.
  for (QLabel* caption : {lblStatic4, lblLongestUsageLbl2, lblThreshold14})
    set_caption_width(*caption);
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
}

void StatisticsPages::build_help_page() {
  auto* column = new QVBoxLayout(fpHelp);
  lblHelpGeneral =
      make_label(tr("To view online help in your web browser please click the link below."),
                 "lblHelpGeneral", fpHelp);
  hOnlineHelp = new LinkLabel(tr("Online Help"), fpHelp);
  hOnlineHelp->setObjectName(QStringLiteral("hOnlineHelp"));
  // Starts empty, so the page shows only the sentence and the link until a text is set.
  Label2 = make_label(QString(), "Label2", fpHelp);
  column->addWidget(lblHelpGeneral);
  column->addWidget(hOnlineHelp);
  column->addWidget(Label2);
  column->addStretch(1);
}

void StatisticsPages::build_about_page() {
  auto* grid = new QGridLayout(fpAbout);
  lblAboutVersion = make_label(QString(), "lblAboutVersion", fpAbout);
  // Changing a copy of the label's own font keeps its family and size and alters only the weight.
  QFont bold = lblAboutVersion->font();
  bold.setBold(true);
  lblAboutVersion->setFont(bold);
  hNewerVersions = new LinkLabel(tr("Check for Newer Versions of Lumora"), fpAbout);
  hNewerVersions->setObjectName(QStringLiteral("hNewerVersions"));
  picWorld = new QLabel(fpAbout);
  picWorld->setObjectName(QStringLiteral("picWorld"));
  // Drawn at the same 56 pixels as the fixed size below, so the picture is neither scaled nor cut.
  picWorld->setPixmap(draw_world(56));
  picWorld->setFixedSize(56, 56);
  picWorld->setAccessibleName(tr("A globe"));
  // The address goes in through %1 after translation, so translators cannot alter it and a new
  // address leaves the translations valid.
  lblAboutNZ =
      make_label(tr("Made for the Linux desktop.  %1").arg(QString::fromLatin1(kMakerAddress)),
                 "lblAboutNZ", fpAbout);
  hQuarnel = new LinkLabel(QStringLiteral("Quarnel"), fpAbout);
  hQuarnel->setObjectName(QStringLiteral("hQuarnel"));
  hQuarnel->url = kMakerAddress;
  grid->addWidget(lblAboutVersion, 0, 0, 1, 2);
  // The globe spans two rows, beside the sentence and the link, so its height does not push those
  // two apart.
  grid->addWidget(picWorld, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(lblAboutNZ, 1, 1);
  grid->addWidget(hQuarnel, 2, 1, Qt::AlignTop);
  grid->addWidget(hNewerVersions, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(4, 1);
}

void StatisticsPages::build_debug_page() {
  auto* grid = new QGridLayout(fpDebug);
  Command1 = new QPushButton(QStringLiteral("U"), fpDebug);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setAccessibleName(tr("Show the usage pattern"));
  Command3 = new QPushButton(QStringLiteral("S"), fpDebug);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command3->setAccessibleName(tr("Show the schedule"));
  for (QPushButton* button : {Command1, Command3}) button->setFixedWidth(28);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  lblDebugPattern = make_label(QString(), "lblDebugPattern", fpDebug);
  lblDebugSchedule = make_label(QString(), "lblDebugSchedule", fpDebug);
  // A scroll area holds a single widget, so both listings go into one container. Its layout is set
  // before setWidget is called, as Qt requires for the contents to show.
  auto* listings = new QWidget(fpDebug);
  auto* listing_column = new QVBoxLayout(listings);
  listing_column->setContentsMargins(0, 0, 0, 0);
  for (QLabel* listing : {lblDebugPattern, lblDebugSchedule}) {
    listing->setFont(fixed);
    // Without wrapping, each line of a listing stays one line and the fixed-width font keeps its
    // columns aligned; long lines are reached by scrolling.
    listing->setWordWrap(false);
    listing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    listing->setTextInteractionFlags(Qt::TextSelectableByMouse);
    listing_column->addWidget(listing);
  }
  // The two listings share the scroll area, and the page starts with the usage pattern alone.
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
  // Matched to fixed_captions by index, so the two lists must keep the same order and length; the
  // loop below counts four of each. The numbers in the names run 0, 1, 5, 6 and are not the index.
  const char* test_names[] = {"lblTest_0", "lblTest_1", "lblTest_5", "lblTest_6"};
  for (int i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    QLabel* caption =
        make_label(QString::fromLatin1(fixed_captions[i].caption), fixed_captions[i].name, fpDebug);
    caption->setWordWrap(false);
    row->addWidget(caption);
    row->addWidget(make_label(QStringLiteral("Label1"), test_names[i], fpDebug));
    buttons->addLayout(row);
  }
  buttons->addStretch(1);
  grid->addLayout(buttons, 0, 0);
  grid->addWidget(scroller, 0, 1);
  grid->setColumnStretch(1, 1);
}

void StatisticsPages::place_top_level_controls() {
  // The page bar holds its five buttons one under the other; the design gave it the
  // height of one row, which the bar grew to fit its buttons.
  const QRect bar = twips_rect(240, 195, kPageBarWidthTwips, 675);
  tbMenu->setGeometry(bar.left(), bar.top(), bar.width(),
                      std::max(bar.height(), tbMenu->sizeHint().height()));
  // The five pages differ in place but share one size, 6240 by 3135 twips.
  // grow_pages_to_their_texts depends on that when it takes the Configure page's height for all of
  // them.
  fpConfigure->setGeometry(twips_rect(1920, 180, 6240, 3135));
  fpNext->setGeometry(twips_rect(1920, 3960, 6240, 3135));
  fpUsage->setGeometry(twips_rect(8400, 120, 6240, 3135));
  fpHelp->setGeometry(twips_rect(1920, 7320, 6240, 3135));
  fpAbout->setGeometry(twips_rect(8400, 3960, 6240, 3135));
  fpDebug->setGeometry(twips_rect(120, 3960, 1575, 975));
  fpQuarnel->setGeometry(twips_rect(240, 3360, 7815, 255));
}

void StatisticsPages::apply_debug_layout(bool debug) {
  if (debug) {
    const QRect area = fpConfigure->geometry();
    // The page height is in pixels and goes back to twips here, because the extra height and
    // client_size_for_outer_twips both work in twips.
    const int height_twips = fpConfigure->height() * kTwipsPerPixel + kDebugExtraHeightTwips;
    setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, height_twips));
    // The debug page takes the Configure page's left edge and size and lies one gap below it, so
    // the pages need their final places before this runs.
    fpDebug->setGeometry(area.left(), area.top() + area.height() + twips_to_px(kDebugGapTwips),
                         area.width(), area.height());
    fpDebug->setVisible(true);
    fpDebug->raise();
  } else {
    fpDebug->setVisible(false);
    fpDebug->setEnabled(false);
    // Returns to the designed size whatever the window measured before, including any growth added
    // for longer texts.
    setFixedSize(client_size_for_outer_twips(kWindowWidthTwips, kWindowHeightTwips));
  }
}

void StatisticsPages::tbMenu_ButtonClick(int index) {
  QGroupBox* pages[kPages] = {fpConfigure, fpNext, fpUsage, fpHelp, fpAbout};
  // All pages are hidden before one is shown, so two can never be visible together where they lie
  // on one another.
  for (QGroupBox* page : {fpConfigure, fpNext, fpUsage, fpAbout, fpHelp}) page->setVisible(false);
  // Indexes count from 1, so 1 is Configure and 5 is About. Any other value, such as 0 or 6,
  // leaves no page showing and the buttons as they were.
  if (index < 1 || index > kPages) return;
  pages[index - 1]->setVisible(true);
  // Keeps the bar in step when the page is chosen by code and not by a click. setChecked emits
  // toggled but not triggered, so a handler of triggered is not called again.
  btnKey[index - 1]->setChecked(true);
}

QGroupBox* StatisticsPages::visible_page() const {
  for (QGroupBox* page : {fpConfigure, fpNext, fpUsage, fpHelp, fpAbout}) {
    // isHidden looks at the page's own state. isVisible would be false for every page while the
    // window itself is hidden, and the current page would be lost.
    if (!page->isHidden()) return page;
  }
  return nullptr;
}

// Needs the places set by place_top_level_controls. Only the positions change, and the Configure
// page stays put as the anchor for the other four.
void StatisticsPages::stack_pages() {
  for (QGroupBox* page : {fpNext, fpUsage, fpAbout, fpHelp}) page->move(fpConfigure->pos());
}

}  // namespace lumora

/*
 * Shows the recent days in two linked plots with a line of figures below, and offers a CSV export.
 * reload reads the stored rows, joins them with the running day into series_ and passes that to
 * show_series; refresh_live replaces just the last day until the date changes. Both plots point at
 * series_, and show_current_day keeps their current days equal. source_.live must be callable,
 * since it is called without a check.
 */
#include "app/history_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <exception>
#include <iostream>

#include "app/history_day_words.h"
#include "app/history_export.h"
#include "i18n/words.h"

namespace lumora {

using history_words::qt_date;
using history_words::weekday_of;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString hh_mm(int minute) { return words::clock_time(minute); }

// Takes minutes, while words::duration is given seconds: 90 minutes go in as 5400. Zero or less
// becomes a word of its own.
QString duration_words(int minutes) {
  if (minutes <= 0) return QCoreApplication::translate("HistoryView", "none", "no usage");
  return words::duration(static_cast<double>(minutes) * 60.0, true);
}

// The day the history's figures speak of: "Mon 2011-02-07" in English, else the locale's
// own long date.
QString day_in_figures(const CalendarDay& date) {
  if (!words::fixed_formats()) return QLocale().toString(qt_date(date), QLocale::LongFormat);
  return QStringLiteral("%1 %2").arg(weekday_of(date), qs(iso_date(date)));
}

}  // namespace

// Qt::Window makes this a separate window even when it has a parent. No history is read here;
// series_ stays empty until the first reload.
HistoryView::HistoryView(Source source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
  setObjectName(QStringLiteral("HistoryView"));
  setWindowTitle(tr("Lumora History"));
  setAccessibleName(tr("Lumora History"));
  build_controls();
  resize(720, 600);
  // Escape closes it, as it closes a dialog.
  auto* close_key = new QShortcut(QKeySequence::Cancel, this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

HistoryView::~HistoryView() = default;

void HistoryView::build_controls() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* show_caption = new QLabel(tr("&Show"), this);
  cmbHistoryDays = new QComboBox(this);
  cmbHistoryDays->setObjectName(QStringLiteral("cmbHistoryDays"));
  cmbHistoryDays->setAccessibleName(tr("Days shown"));
  // Each entry carries its number of days as item data, which set_day_count searches and the
  // change handler reads back.
  for (const int days : kDayChoices)
    cmbHistoryDays->addItem(tr("Last %n day(s)", nullptr, days), days);
  // Entry 1 is 30 days and must match the initial day_count_. It is chosen before the signal is
  // connected, so it starts no reload.
  cmbHistoryDays->setCurrentIndex(1);
  show_caption->setBuddy(cmbHistoryDays);
  btnExport = new QPushButton(tr("Export..."), this);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  top->addWidget(show_caption);
  top->addWidget(cmbHistoryDays);
  top->addStretch(1);
  top->addWidget(btnExport);
  column->addLayout(top);

  // The order of the pages matters: show_series picks the charts as page 0 and the "No history
  // yet" label as page 1.
  pictures_ = new QStackedWidget(this);
  auto* charts = new QWidget(pictures_);
  auto* charts_column = new QVBoxLayout(charts);
  charts_column->setContentsMargins(0, 0, 0, 0);
  auto* bars_caption = new QLabel(tr("Keyboard usage per day. Red with a mark: over "
                                     "the daily limit; dashed line: the daily limit."),
                                  charts);
  bars_caption->setWordWrap(true);
  picHistoryBars = new HistoryBars(charts);
  picHistoryBars->setObjectName(QStringLiteral("picHistoryBars"));
  auto* heat_caption =
      new QLabel(tr("Keyboard use in each quarter hour, 00:00 to 24:00. Darker: more "
                    "minutes with use; grey: Lumora was not running."),
                 charts);
  heat_caption->setWordWrap(true);
  picHistoryHeatMap = new HistoryHeatMap(charts);
  picHistoryHeatMap->setObjectName(QStringLiteral("picHistoryHeatMap"));
  charts_column->addWidget(bars_caption);
  charts_column->addWidget(picHistoryBars, 2);
  charts_column->addWidget(heat_caption);
  charts_column->addWidget(picHistoryHeatMap, 3);
  lblNoHistory = new QLabel(tr("No history yet"), pictures_);
  lblNoHistory->setObjectName(QStringLiteral("lblNoHistory"));
  lblNoHistory->setAlignment(Qt::AlignCenter);
  pictures_->addWidget(charts);
  pictures_->addWidget(lblNoHistory);
  column->addWidget(pictures_, 1);

  lblHistoryDay = new QLabel(this);
  lblHistoryDay->setObjectName(QStringLiteral("lblHistoryDay"));
  lblHistoryDay->setWordWrap(true);
  lblHistoryDay->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Room for two lines is kept, so figures that wrap to a second line do not move the plots.
  lblHistoryDay->setMinimumHeight(2 * fontMetrics().lineSpacing() + 4);
  column->addWidget(lblHistoryDay);
  lblHistoryStatus = new QLabel(this);
  lblHistoryStatus->setObjectName(QStringLiteral("lblHistoryStatus"));
  lblHistoryStatus->setWordWrap(true);
  lblHistoryStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblHistoryStatus->setVisible(false);
  column->addWidget(lblHistoryStatus);
  setTabOrder(cmbHistoryDays, btnExport);
  setTabOrder(btnExport, picHistoryBars);
  setTabOrder(picHistoryBars, picHistoryHeatMap);
  setTabOrder(picHistoryHeatMap, lblHistoryDay);

  connect(cmbHistoryDays, &QComboBox::currentIndexChanged, this,
          [this](int index) { set_day_count(cmbHistoryDays->itemData(index).toInt()); });
  connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
  // A day chosen in either plot arrives at show_current_day, which carries it over to the other.
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    connect(plot, &HistoryPlot::current_day_changed, this,
            [this](int index) { show_current_day(index); });
  }
}

void HistoryView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!fitted_) fit_to_screen();
  // What was saved since the window was last open, and a day change while it was hidden.
  reload();
}

// Runs once, at the first show, so a size the user chooses later is kept when the window is opened
// again.
void HistoryView::fit_to_screen() {
  fitted_ = true;
  const QScreen* shown_on = screen();
  if (!shown_on) return;
  // A small screen gets a smaller window rather than one that reaches past its edges.
  const QSize room = shown_on->availableGeometry().size() * 0.9;
  // The minimum size wins over the screen limit. With 800 x 600 available the room is 720 x 540,
  // so the initial 720 x 600 loses 60 in height, unless the minimum needs more.
  const QSize fitted = size().boundedTo(room).expandedTo(minimumSizeHint());
  if (fitted != size()) resize(fitted);
}

// A number that is not among the entries is ignored, and the current choice stays.
void HistoryView::set_day_count(int days) {
  const int index = cmbHistoryDays->findData(days);
  if (index < 0) return;
  day_count_ = days;
  if (cmbHistoryDays->currentIndex() != index) {
    // A call from code has to move the combo box too. Its signal is blocked, as it would call this
    // method again and read the database twice. When the user made the choice, the index already
    // matches.
    const QSignalBlocker quiet(cmbHistoryDays);
    cmbHistoryDays->setCurrentIndex(index);
  }
  reload();
}

// A failed read still ends in a drawn view: today comes from the engine, and the stored days
// appear as far as they were read.
void HistoryView::reload() {
  const LiveDay live = source_.live();
  std::vector<StoredDay> rows;
  QString problem;
  // Stays true when there is no database at all, which is a normal first start and shows no error.
  nothing_stored_ = true;
  try {
    UsageHistoryReader reader(source_.database);
    rows = reader.days_of(source_.machine, source_.user, add_days(live.date, -(day_count_ - 1)),
                          live.date);
    reader.report_skipped(std::cerr);
    // Asks about every stored day of this user, not just the range shown, so an empty last week is
    // not taken for having no history.
    nothing_stored_ = !reader.has_days_of(source_.machine, source_.user);
  } catch (const NoUsageDatabase&) {
    // Nothing saved yet: the running day is all there is.
  } catch (const std::exception& error) {
    std::cerr << "lumora: " << error.what() << '\n';
    problem = qs(error.what());
    // After a failed read it is unknown whether history exists, so the charts are shown with the
    // error rather than "No history yet".
    nothing_stored_ = false;
  }
  // Kept for refresh_live, which can then rebuild today without reading the database.
  stored_today_ = stored_pattern_of(rows, live.date);
  series_ = build_history_series(rows, live, day_count_);
  show_series();
  if (!problem.isEmpty()) {
    // A clean reload removes just a message marked as a problem; a notice of a finished export
    // stays visible.
    show_status(problem, true);
  } else if (lblHistoryStatus->property("problem").toBool()) {
    show_status(QString(), false);
  }
}

void HistoryView::refresh_live() {
  if (!isVisible()) return;
  const LiveDay live = source_.live();
  // After midnight stored_today_ belongs to yesterday and the range of days has moved, so
  // everything is read again.
  if (series_.days.empty() || live.date != series_.days.back().date) {
    reload();
    return;
  }
  // Built anew from the stored row and the engine's pattern, so minutes in the stored row that the
  // engine's pattern lacks are not lost.
  series_.days.back() = live_history_day(stored_today_, live);
  show_series();
}

// Use in the running day counts as history even before anything is stored.
bool HistoryView::shows_no_history() const {
  return nothing_stored_ &&
         (series_.days.empty() || series_.days.back().figures.usage_minutes == 0);
}

// Must run after each change to series_: the plots hold a pointer to it, and set_series is what
// limits their current day to the new length and repaints them. A day already chosen keeps its
// index; otherwise today is taken.
void HistoryView::show_series() {
  const bool empty = shows_no_history();
  pictures_->setCurrentIndex(empty ? 1 : 0);
  btnExport->setEnabled(!empty);
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    plot->set_series(&series_);
  }
  const int current = picHistoryBars->current_day() >= 0
                          ? picHistoryBars->current_day()
                          : static_cast<int>(series_.days.size()) - 1;
  show_current_day(current);
}

void HistoryView::show_current_day(int index) {
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    // Without the blocker, setting the other plot would emit current_day_changed and enter this
    // method again.
    const QSignalBlocker quiet(plot);
    plot->set_current_day(index);
  }
  const QString text = shows_no_history() ? tr("No history yet") : figures_text();
  if (lblHistoryDay->text() != text) lblHistoryDay->setText(text);
  // The pictures carry the figures too, so a screen reader on either hears the day it is on.
  for (HistoryPlot* plot : std::initializer_list<HistoryPlot*>{picHistoryBars, picHistoryHeatMap}) {
    if (plot->accessibleDescription() != text) plot->setAccessibleDescription(text);
  }
}

QString HistoryView::figures_text() const {
  // The bars stand for both plots here, so this is right only once show_current_day has brought
  // them to the same day.
  const int index = picHistoryBars->current_day();
  if (index < 0 || index >= static_cast<int>(series_.days.size())) return {};
  return describe_day(series_.days[static_cast<std::size_t>(index)]);
}

QString HistoryView::describe_day(const HistoryDay& day) {
  QString date = day_in_figures(day.date);
  if (day.today) date = tr("%1 (today)").arg(date);
  if (!day.recorded) return tr("%1: no usage recorded.").arg(date);
  const DayFigures& figures = day.figures;
  // A recorded day without use differs from one without a row, and has no first or last activity
  // to report.
  if (figures.usage_minutes == 0) return tr("%1: no keyboard use.").arg(date);
  //: The figures of one day; %1 is the date
  QString text =
      tr("%1: first active %2, last active %3, total %4, longest continuous usage %5")
          .arg(date, hh_mm(figures.first_active.value_or(0)),
               hh_mm(figures.last_active.value_or(0)), duration_words(figures.usage_minutes),
               duration_words(figures.longest_continuous));
  if (!day.over_limit) return tr("%1.").arg(text);
  //: The figures of a day over the limit: %1 the figures as above, %2 the daily limit
  return tr("%1, over the daily limit of %2.").arg(text, duration_words(day.limit_minutes));
}

// An empty text hides the line. The "problem" property is read back by reload to decide whether
// the message may be cleared.
void HistoryView::show_status(const QString& text, bool problem) {
  lblHistoryStatus->setText(text);
  lblHistoryStatus->setProperty("problem", problem);
  lblHistoryStatus->setStyleSheet(problem ? QStringLiteral("color: rgb(160, 0, 0);") : QString());
  lblHistoryStatus->setVisible(!text.isEmpty());
}

StoredDay HistoryView::live_stored_day() const {
  const LiveDay live = source_.live();
  return StoredDay{live.date, source_.machine, source_.user, live.pattern, live.limit_minutes};
}

bool HistoryView::export_to(const QString& file) {
  try {
    // The running day goes along with the database, because the engine may hold minutes that are
    // not stored yet. The export gets a pointer to this local, which lives until the call returns.
    const StoredDay today = live_stored_day();
    const std::size_t records =
        export_usage_csv_file(source_.database, file.toStdString(), std::cerr, &today);
    // tr fills in %n from the record count first, then arg puts the file name in place of %1.
    show_status(tr("Exported %n day(s) to %1.", nullptr, static_cast<int>(records)).arg(file),
                false);
    return true;
  } catch (const std::exception& error) {
    std::cerr << "lumora: " << error.what() << '\n';
    show_status(tr("The history was not exported. %1").arg(qs(error.what())), true);
    return false;
  }
}

void HistoryView::btnExport_Click() {
  QFileDialog dialog(this, tr("Export History"));
  dialog.setObjectName(QStringLiteral("dlgExport"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({tr("CSV files (*.csv)"), tr("All files (*)")});
  // A name typed without an extension gets this one: "week" becomes "week.csv".
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  const CalendarDay today = source_.live().date;
  dialog.setDirectory(QDir::homePath());
  // The suggested name carries today's date, as in lumora-history-2011-02-07.csv.
  dialog.selectFile(QStringLiteral("lumora-history-%1.csv").arg(qs(iso_date(today))));
  // Cancelling leaves the status line as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  export_to(dialog.selectedFiles().constFirst());
}

}  // namespace lumora

// The History window offscreen, on a real lme.lml filled with a generated year.
#include "app/history_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app_fixture.h"
#include "csv_records.h"
#include "usage_year.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder named after it. Whatever an earlier run left there is deleted
// first, so a stored database never carries over. It needs a running test, since
// current_test_info() is null outside one, and two tests of the same name would share a folder.
fs::path fresh_folder() {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::path(root ? root : ::testing::TempDir()) / "history" / info->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Reads the bytes unchanged, line endings included. A file that cannot be opened gives an empty
// string, so callers check first that it exists.
std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Standard error as the code under test writes it, for as long as it lives.
class CapturedErrors {
 public:
  CapturedErrors() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  // The old buffer goes back before text_ is destroyed; otherwise std::cerr would keep writing
  // into a dead stream.
  ~CapturedErrors() { std::cerr.rdbuf(saved_); }
  std::string text() const { return text_.str(); }
  // Counts line ends since construction. The text is never cleared, so a test that wants the lines
  // of one step subtracts the count taken before it.
  long lines() const {
    const std::string all = text();
    return std::count(all.begin(), all.end(), '\n');
  }

 private:
  // Must stay declared before saved_: members are initialised in this order, and the initialiser
  // of saved_ already hands out this stream's buffer.
  std::ostringstream text_;
  std::streambuf* saved_;
};

// The share of "A" minutes in each quarter hour as a person counts it, or -1 for no data.
float counted_share(const std::string& pattern, int cell) {
  // Cell 36 takes characters 540 to 554, which is 09:00 to 09:14. One mark other than X makes the
  // quarter hour count as data, and the divisor stays 15: five A and ten X give 5/15, not 5/5.
  const std::string minutes = pattern.substr(static_cast<std::size_t>(cell) * 15, 15);
  if (minutes.find_first_not_of('X') == std::string::npos) return kNoDataShare;
  return static_cast<float>(std::count(minutes.begin(), minutes.end(), 'A')) / 15.0F;
}

// sendEvent delivers the move before it returns, so the caller can check the result on the next
// line without running the event loop.
void move_pointer(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

void press_key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

QString accessible_description(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Description) : QString();
}

// Holds a generated year and a running day that tests may change. Each test decides itself whether
// the database gets written, because some need it missing or broken; until then database_ is only
// a path in the fresh folder.
class HistoryViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fresh_folder();
    database_ = folder_ / "lme.lml";
    live_.date = year_.today;
    // The running day is idle from 08:00 to 08:59, typed from 09:00 to 09:44 and without data
    // elsewhere. The expected 45 minutes, first active 09:00 and last active 09:44 in the tests
    // come from here.
    live_.pattern = std::string(1440, 'X');
    live_.pattern.replace(8 * 60, 60, std::string(60, 'L'));
    live_.pattern.replace(9 * 60, 45, std::string(45, 'A'));
    live_.limit_minutes = year_.limit_minutes;
  }

  std::unique_ptr<HistoryView> make_view() {
    HistoryView::Source source;
    source.database = database_;
    source.machine = year_.machine;
    source.user = year_.user;
    // Captures the fixture and reads live_ at each call, so a test can change the pattern after
    // the view is made and have the next refresh see it.
    source.live = [this] { return live_; };
    auto view = std::make_unique<HistoryView>(std::move(source));
    view->resize(720, 600);
    return view;
  }

  // Shows the view and lets it lay out, as a user's first look does.
  void show(HistoryView& view) {
    view.show();
    QApplication::processEvents();
  }

  // The index in a series of `days` days of the day `offset` days before today.
  static int index_of(int days, int offset) { return days - 1 - offset; }

  UsageYear year_;
  LiveDay live_;
  fs::path folder_;
  fs::path database_;
};

TEST_F(HistoryViewTest, TheSeriesFollowsTheStoredRowsAndTodayComesFromTheRunningDay) {
  write_usage_year(database_, year_);
  const auto view = make_view();
  // Made after the view, so only what is written from here on is counted.
  CapturedErrors errors;
  long lines_before = 0;
  for (const int days : HistoryView::kDayChoices) {
    SCOPED_TRACE(testing::Message() << days << " days");
    view->set_day_count(days);
    // One line for a read that skipped rows: the short pattern lies in the last 30 days, the
    // two impossible dates in the year.
    EXPECT_EQ(errors.lines() - lines_before, days >= 30 ? 1 : 0) << errors.text();
    lines_before = errors.lines();
    const auto& series = view->series().days;
    ASSERT_EQ(series.size(), static_cast<std::size_t>(days));
    for (int offset = days - 1; offset >= 0; --offset) {
      // The series runs from the oldest day to today: with 30 days, today (offset 0) is index 29
      // and the day at offset 29 is index 0.
      const HistoryDay& day = series[static_cast<std::size_t>(index_of(days, offset))];
      SCOPED_TRACE(iso_date(day.date));
      ASSERT_EQ(day.date, year_.day_at(offset));
      EXPECT_EQ(day.today, offset == 0);
      // Today counts as recorded without a stored row. A day with no usable row is expected to
      // look like 1440 minutes of no data: zero usage and every cell at the no-data share.
      const bool recorded = offset == 0 || year_.stored_at(offset);
      ASSERT_EQ(day.recorded, recorded);
      const std::string pattern = offset == 0 ? live_.pattern
                                  : recorded  ? year_.pattern_at(offset)
                                              : std::string(1440, 'X');
      EXPECT_EQ(day.figures.usage_minutes, std::count(pattern.begin(), pattern.end(), 'A'));
      EXPECT_EQ(day.over_limit, offset == year_.over_limit_offset);
      for (int cell = 0; cell < kHeatMapCells; ++cell) {
        // An assertion rather than an expectation, so the first wrong cell ends the test instead
        // of printing a failure for each cell of each day.
        ASSERT_FLOAT_EQ(day.shares[static_cast<std::size_t>(cell)], counted_share(pattern, cell))
            << "cell " << cell;
      }
    }
  }
  // The three are the short pattern and the two impossible dates, reported together in one line.
  EXPECT_NE(errors.text().find("skipped 3 rows"), std::string::npos) << errors.text();
  // The over-limit day's figures, and the running day's.
  const auto& year = view->series().days;
  const HistoryDay& busy = year[static_cast<std::size_t>(index_of(365, year_.over_limit_offset))];
  EXPECT_EQ(busy.figures.first_active, 7 * 60);
  // The last active minute is itself a used one: 17 * 60 - 1 = 1019 is 16:59. From 420 to 1019
  // inclusive makes the 600 unbroken minutes checked next.
  EXPECT_EQ(busy.figures.last_active, 17 * 60 - 1);
  EXPECT_EQ(busy.figures.longest_continuous, 600);
  EXPECT_EQ(busy.limit_minutes, 360);
  EXPECT_EQ(year.back().figures.first_active, 9 * 60);
  EXPECT_EQ(year.back().figures.usage_minutes, 45);
}

TEST_F(HistoryViewTest, AKnownDaysBarAndHeatMapCellsHaveTheirColours) {
  write_usage_year(database_, year_);
  const auto view = make_view();
  show(*view);
  // The lookups below use index_of(30, ...), so they point at the right days only while the view
  // starts with 30.
  ASSERT_EQ(view->day_count(), 30);
  const QImage bars = view->picHistoryBars->grab().toImage();
  const QImage heat = view->picHistoryHeatMap->grab().toImage();
  const auto bar_colour_of = [&](int offset) {
    const QRect bar = view->picHistoryBars->bar_rect(index_of(30, offset));
    // An expectation, because the fatal assertions of GoogleTest return without a value and cannot
    // stand in a lambda that returns a colour.
    EXPECT_FALSE(bar.isNull()) << offset;
    return bars.pixelColor(bar.center());
  };
  const auto cell_colour_of = [&](int offset, int hour, int minute) {
    const QRect cell =
        view->picHistoryHeatMap->cell_rect(index_of(30, offset), (hour * 60 + minute) / 15);
    // With three pixels or more, the centre lies clear of the rows above and below, so the sampled
    // colour is the cell's own.
    EXPECT_GE(cell.height(), 3);
    return heat.pixelColor(cell.center());
  };
  EXPECT_EQ(bar_colour_of(year_.over_limit_offset), HistoryBars::over_limit_colour());
  EXPECT_EQ(bar_colour_of(1), HistoryBars::bar_colour());
  EXPECT_EQ(bar_colour_of(0), HistoryBars::bar_colour());  // today, 45 minutes so far
  // A day without usage has a null rectangle, not a flat one, so check for that before using its
  // centre.
  EXPECT_TRUE(view->picHistoryBars->bar_rect(index_of(30, year_.missing_offset)).isNull());
  // The over-limit day is taller than the limit; an ordinary day is not.
  EXPECT_LT(view->picHistoryBars->bar_rect(index_of(30, year_.over_limit_offset)).height(),
            view->picHistoryBars->height());

  EXPECT_EQ(cell_colour_of(year_.over_limit_offset, 10, 0), HistoryHeatMap::cell_colour(1.0F));
  // 06:15 is cell (6 * 60 + 15) / 15 = 25: recorded but without typing, which must look different
  // from the no-data cell at 03:00.
  EXPECT_EQ(cell_colour_of(year_.over_limit_offset, 6, 15), HistoryHeatMap::cell_colour(0.0F));
  EXPECT_EQ(cell_colour_of(year_.over_limit_offset, 3, 0),
            HistoryHeatMap::cell_colour(kNoDataShare));
  EXPECT_EQ(cell_colour_of(year_.missing_offset, 10, 0), HistoryHeatMap::cell_colour(kNoDataShare));
  EXPECT_EQ(cell_colour_of(0, 9, 15),
            HistoryHeatMap::cell_colour(1.0F));  // live: 09:00-09:44 typed
  EXPECT_EQ(cell_colour_of(0, 8, 15), HistoryHeatMap::cell_colour(0.0F));  // live: idle before
  EXPECT_EQ(cell_colour_of(0, 9, 45), HistoryHeatMap::cell_colour(kNoDataShare));  // live: not yet
  // The three colours of the scale differ from each other.
  EXPECT_NE(HistoryHeatMap::cell_colour(0.0F), HistoryHeatMap::cell_colour(kNoDataShare));
  EXPECT_NE(HistoryHeatMap::cell_colour(0.5F), HistoryHeatMap::cell_colour(1.0F));
  EXPECT_NE(HistoryBars::bar_colour(), HistoryBars::over_limit_colour());
}

TEST_F(HistoryViewTest, TheDayUnderThePointerOrTheKeyboardIsReadOutInWords) {
  write_usage_year(database_, year_);
  const auto view = make_view();
  show(*view);
  // Today is the day shown at first.
  EXPECT_EQ(view->lblHistoryDay->text().toStdString(),
            "Sat 2011-02-05 (today): first active 09:00, last active 09:44, total 45 minutes, "
            "longest continuous "
            "usage 45 minutes.");

  const QRect busy = view->picHistoryBars->bar_rect(index_of(30, year_.over_limit_offset));
  move_pointer(view->picHistoryBars, busy.center());
  const std::string busy_text =
      "Wed 2011-02-02: first active 07:00, last active 16:59, total 10 hours, longest continuous "
      "usage 10 hours, "
      "over the daily limit of 6 hours.";
  EXPECT_EQ(view->lblHistoryDay->text().toStdString(), busy_text);
  EXPECT_EQ(accessible_description(view->picHistoryBars).toStdString(), busy_text);
  EXPECT_EQ(accessible_description(view->picHistoryHeatMap).toStdString(), busy_text);
  // Pointing at the bars moves the heat map's current day as well; both pictures and the label
  // follow one selection.
  EXPECT_EQ(view->picHistoryHeatMap->current_day(), index_of(30, year_.over_limit_offset));

  // The keyboard: a day back on the bars, then up and down the heat map's rows.
  press_key(view->picHistoryBars, Qt::Key_Right);
  // Right raises the index by one, towards today, so the offset falls by one.
  EXPECT_EQ(view->picHistoryBars->current_day(), index_of(30, year_.over_limit_offset - 1));
  // The missing day has no bar to point at, so its heat map row is used. Cell 40 is 10:00.
  const QRect missing_row =
      view->picHistoryHeatMap->cell_rect(index_of(30, year_.missing_offset), 40);
  move_pointer(view->picHistoryHeatMap, missing_row.center());
  EXPECT_EQ(view->lblHistoryDay->text().toStdString(), "Wed 2011-01-26: no usage recorded.");
  press_key(view->picHistoryHeatMap, Qt::Key_Up);
  // Up lowers the index by one, to the day before, so the offset grows. End then goes to today and
  // Home to index 0, the oldest day.
  EXPECT_EQ(view->picHistoryBars->current_day(), index_of(30, year_.missing_offset + 1));
  press_key(view->picHistoryHeatMap, Qt::Key_End);
  EXPECT_EQ(view->picHistoryBars->current_day(), index_of(30, 0));
  EXPECT_NE(accessible_description(view->picHistoryHeatMap).indexOf(QStringLiteral("(today)")), -1);
  press_key(view->picHistoryHeatMap, Qt::Key_Home);
  EXPECT_EQ(view->picHistoryBars->current_day(), 0);
  // Escape closes the window, as it closes a dialog.
  QTest::keyClick(view->picHistoryHeatMap, Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
}

TEST_F(HistoryViewTest, AnEmptyOrMissingDatabaseShowsNoHistoryYet) {
  const auto view = make_view();
  // Without this the running day's 45 minutes would count as history and the message would not
  // appear.
  live_.pattern = std::string(1440, 'X');
  for (const bool file_exists : {false, true}) {
    SCOPED_TRACE(file_exists ? "empty database" : "no database");
    // The missing file has to be tried first, since this copy leaves a database behind for the
    // rest of the test.
    if (file_exists) fs::copy_file(fs::path(kBinDir) / "lme.lmt", database_);
    show(*view);
    // On the second pass the view is already showing, so the new file is read by an explicit
    // reload.
    view->reload();
    EXPECT_TRUE(view->shows_no_history());
    EXPECT_TRUE(view->lblNoHistory->isVisible());
    EXPECT_EQ(view->lblNoHistory->text().toStdString(), "No history yet");
    EXPECT_FALSE(view->picHistoryBars->isVisible());
    EXPECT_FALSE(view->btnExport->isEnabled());
  }
  // The first minutes of use today are history enough to draw.
  live_.pattern.replace(600, 5, "AAAAA");
  view->refresh_live();
  EXPECT_FALSE(view->shows_no_history());
  EXPECT_TRUE(view->picHistoryBars->isVisible());
  EXPECT_FALSE(view->picHistoryBars->bar_rect(29).isNull());
}

TEST_F(HistoryViewTest, AnUnreadableDatabaseIsSaidOnceAndTheWindowStaysUsable) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // view reads the file.
  std::ofstream(database_) << "this is not a database";
  const auto view = make_view();
  CapturedErrors errors;
  show(*view);
  EXPECT_EQ(errors.lines(), 1) << errors.text();
  EXPECT_TRUE(view->lblHistoryStatus->isVisible());
  EXPECT_NE(view->lblHistoryStatus->text().indexOf(QStringLiteral("not a database")), -1);
  // Today still shows, from the running day.
  EXPECT_EQ(view->series().days.back().figures.usage_minutes, 45);
}

TEST_F(HistoryViewTest, ExportWritesTheFileChosenInTheDialogWithTodayAsItStandsNow) {
  write_usage_year(database_, year_);
  const auto view = make_view();
  show(*view);
  const fs::path target = folder_ / "chosen";
  bool answered = false;
  // Queued before the click because click() does not return until the dialog closes; the timer
  // fires in the dialog's own event loop. If no file dialog is active it leaves answered false,
  // which the assertion after the click reports.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answered = true;
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_NE(
        dialog->selectedFiles().value(0).indexOf(QStringLiteral("lumora-history-2011-02-05.csv")),
        -1);
    dialog->selectFile(QString::fromStdString(target.string()));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  view->btnExport->click();
  ASSERT_TRUE(answered);
  // The dialog added the suffix of the CSV filter.
  const fs::path written = folder_ / "chosen.csv";
  ASSERT_TRUE(fs::exists(written));
  const auto records = parse_csv(text_of(written));
  ASSERT_GT(records.size(), 2u);
  EXPECT_EQ(records[0][0], "date");
  // Today is the last record. Its times, minutes and pattern are those of live_, with 45 as both
  // the total and the longest stretch.
  EXPECT_EQ(records.back(),
            (std::vector<std::string>{"2011-02-05", year_.machine, year_.user, "09:00", "09:44",
                                      "45", "45", "360", live_.pattern}));
  // The mask leaves only the ordinary permission bits: the owner may read and write, group and
  // others get nothing.
  EXPECT_EQ(fs::status(written).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(view->lblHistoryStatus->text().indexOf(QStringLiteral("Exported")), -1);

  // A folder that does not exist: said on the window, nothing written.
  EXPECT_FALSE(view->export_to(QString::fromStdString((folder_ / "gone" / "x.csv").string())));
  EXPECT_NE(view->lblHistoryStatus->text().indexOf(QStringLiteral("Cannot write")), -1);
  EXPECT_FALSE(fs::exists(folder_ / "gone"));
}

TEST_F(HistoryViewTest, AScreenshotOfAGeneratedMonth) {
  year_.days = 31;
  write_usage_year(database_, year_);
  const auto view = make_view();
  show(*view);
  move_pointer(view->picHistoryBars,
               view->picHistoryBars->bar_rect(index_of(30, year_.over_limit_offset)).center());
  // Lies beside the program folder and not in the test's own folder, which is wiped at the next
  // run. Only the saving is checked, not what the pictures show.
  const fs::path artifacts = fs::path(kBinDir).parent_path() / "artifacts";
  fs::create_directories(artifacts);
  EXPECT_TRUE(
      view->grab().save(QString::fromStdString((artifacts / "history-month.png").string())));
  year_.days = 365;
  write_usage_year(database_, year_);
  // Has to follow the rewrite above: changing the day count reads the database again, which brings
  // the longer year into the open view.
  view->set_day_count(365);
  EXPECT_TRUE(view->grab().save(QString::fromStdString((artifacts / "history-year.png").string())));
}

// --- from the main window ---------------------------------------------------------------

using HistoryFromMainWindowTest = AppFixture;

TEST_F(HistoryFromMainWindowTest, TheWindowIsMadeOnFirstUseAndTodayFollowsTheEngine) {
  frmStatistics& statistics = start();
  EXPECT_EQ(statistics.history_view(), nullptr);
  EXPECT_EQ(statistics.hHistory->parentWidget(), static_cast<QWidget*>(statistics.fpUsage));
  // A stored day of this computer and user, yesterday.
  UsageYear year;
  year.today = {2011, 2, 5};
  year.days = 2;
  // The history is read for one computer and user, so the stored rows must carry the names the
  // running program uses.
  year.machine = statistics.oUser().name_machine;
  year.user = statistics.oUser().name_logon;
  fill_usage_year(app_folder() / "lme.lml", year);

  statistics.hHistory->click();
  HistoryView* view = statistics.history_view();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  // Fatal, because index 28 is used next: 30 - 1 - 1 = 28 is yesterday, the stored day.
  ASSERT_EQ(view->series().days.size(), 30u);
  EXPECT_TRUE(view->series().days[28].recorded);
  const std::string yesterday = year.pattern_at(1);
  EXPECT_EQ(view->series().days[28].figures.usage_minutes,
            std::count(yesterday.begin(), yesterday.end(), 'A'));

  // Three minutes of typing; the minute update brings them in.
  tick_until(10, 3, 0, /*typing=*/true);
  // Runs eleven seconds past the full minute, so the minute update has reached the view before its
  // series is read.
  tick_until(10, 3, 11);
  const HistoryDay& today = view->series().days.back();
  EXPECT_TRUE(today.today);
  // The view works its figures out from the pattern, so they are compared with the engine's own
  // counters; the fixed 3 below keeps both from agreeing on a wrong number.
  EXPECT_EQ(today.figures.usage_minutes, statistics.oUser().usage_get_daily(1));
  EXPECT_EQ(today.figures.longest_continuous, statistics.oUser().usage_get_daily(4));
  EXPECT_EQ(today.figures.first_active, statistics.oUser().usage_get_daily(2));
  EXPECT_EQ(today.figures.usage_minutes, 3);
  EXPECT_EQ(today.limit_minutes, statistics.oUser().usage_threshold);

  // A second click shows the same window; the shutdown closes it with the engine.
  statistics.hHistory->click();
  EXPECT_EQ(statistics.history_view(), view);
  statistics.Form_Unload();
  // Asks the main window again, because the pointer kept in view must not be used once the window
  // is gone.
  EXPECT_EQ(statistics.history_view(), nullptr);
}

}  // namespace
}  // namespace lumora::test

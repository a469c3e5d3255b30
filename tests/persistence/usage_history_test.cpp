/*
 * Runs the usage history reader and the CSV export against a database file that holds a generated
 * year of usage. The fixture writes that year from a UsageYear object before each of its tests,
 * and the same object then supplies the expected rows, so the two sides agree without a fixed
 * list. Where a test needs a writer, it opens a UsageDatabase on the same file beside the reader,
 * and both connections work on one database. The figures in the export are compared with a second,
 * plain count made here, so the expected values do not come from day_figures.
 */
#include "persistence/usage_history.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "csv_records.h"
#include "persistence/usage_csv.h"
#include "persistence/usage_database.h"
#include "store_files.h"
#include "usage_tables.h"
#include "usage_year.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::parse_csv;
using test::test_folder;
using test::UsageYear;
using test::write_bytes;

// The figures as a person would count them from the pattern: the first and last "A", the
// "A" minutes, and the longest run of "A" minutes, where a lone minute is no run.
DayFigures counted_by_hand(const std::string& pattern) {
  DayFigures figures;
  int run = 0;
  int longest = 0;
  for (int m = 0; m < static_cast<int>(pattern.size()); ++m) {
    if (pattern[m] == 'A') {
      // Only the first "A" sets this: the optional counts as set even when it holds minute 0.
      if (!figures.first_active) figures.first_active = m;
      figures.last_active = m;
      ++figures.usage_minutes;
      // The run grows before it is compared, so the current minute is included: "AAL" takes run
      // through 1, 2 and 0 and leaves longest at 2.
      longest = std::max(longest, ++run);
    } else {
      run = 0;
    }
  }
  figures.longest_continuous = longest >= 2 ? longest : 0;
  return figures;
}

// Turns a minute of the day into the clock text of the export: 569 gives 569 / 60 = 9 and 569 % 60
// = 29, so "09:29". No minute gives the empty field expected for a day without active minutes.
std::string hh_mm(const std::optional<int>& minute) {
  if (!minute) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", *minute / 60, *minute % 60);
  return text;
}

// GoogleTest builds a new fixture object for each test, so the year is generated and written again
// before every one of them, and a test may add or change rows.
class UsageHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine is later opened with only the parent folder of this path, so the file name has to
    // be the one UsageDatabase uses inside that folder.
    database_ = test_folder() / "lme.lml";
    test::write_usage_year(database_, year_);
  }

  // Offsets into the year count back from today: day_at(0) is today, day_at(1) yesterday and
  // day_at(days - 1) the oldest day.
  UsageYear year_;
  fs::path database_;
};

TEST_F(UsageHistoryTest, TheDaysOfOneUserComeInDateOrderAndMalformedRowsAreSkippedWithOneLine) {
  UsageHistoryReader reader(database_);
  const auto days =
      reader.days_of(year_.machine, year_.user, year_.day_at(year_.days - 1), year_.today);
  std::vector<int> expected_offsets;
  // Counting the offset down gives the dates in rising order, the order asked of the reader. Days
  // without a stored row are left out, so the result may have gaps.
  for (int offset = year_.days - 1; offset >= 0; --offset) {
    if (year_.stored_at(offset)) expected_offsets.push_back(offset);
  }
  ASSERT_EQ(days.size(), expected_offsets.size());
  for (std::size_t i = 0; i < days.size(); ++i) {
    const int offset = expected_offsets[i];
    SCOPED_TRACE(iso_date(year_.day_at(offset)));
    EXPECT_EQ(days[i].date, year_.day_at(offset));
    EXPECT_EQ(days[i].pattern, year_.pattern_at(offset));
    EXPECT_EQ(days[i].user, year_.user);
    EXPECT_EQ(days[i].usage_limit, year_.limit_minutes);
  }
  ASSERT_EQ(reader.skipped().size(), 3u);
  std::vector<std::string> reasons;
  for (const SkippedRow& row : reader.skipped()) reasons.push_back(row.reason);
  // The order in which rows were skipped is not part of the contract tested here, so the reasons
  // are sorted before the comparison.
  std::sort(reasons.begin(), reasons.end());
  EXPECT_EQ(reasons,
            (std::vector<std::string>{"a pattern of 1439 characters", "no such date 2010-02-30",
                                      "no such date 2010-13-01"}));
  std::ostringstream out;
  reader.report_skipped(out);
  const std::string line = out.str();
  // One newline for three skipped rows shows that the report sums them up instead of giving each
  // its own line.
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  EXPECT_NE(line.find("skipped 3 rows"), std::string::npos) << line;
  EXPECT_NE(line.find(database_.string()), std::string::npos) << line;

  // A row the engine has inserted but not yet given its pattern is no fault: left out quietly.
  UsageDatabase engine;
  engine.open(UsageDatabase::connection_text(database_.parent_path()));
  engine.insert_day(
      {year_.machine, year_.user, year_.today.year, year_.today.month, year_.today.day}, 0);
  const auto with_new_row = reader.days_of(year_.machine, year_.user, year_.day_at(6), year_.today);
  // Today's row exists but has no pattern, so the last day returned is yesterday.
  EXPECT_EQ(with_new_row.back().date, year_.day_at(1));
  // The same reader listed three skipped rows after its first read, so days_of has to start the
  // list anew instead of adding to it.
  EXPECT_TRUE(reader.skipped().empty());

  // A narrower range, and a user with no rows.
  const auto week = reader.days_of(year_.machine, year_.user, year_.day_at(6), year_.today);
  // The range covers seven calendar days, offsets 6 to 0, but today's row still has no pattern,
  // which leaves six.
  ASSERT_EQ(week.size(), 6u);
  EXPECT_EQ(week.front().date, year_.day_at(6));
  EXPECT_TRUE(reader.skipped().empty());
  EXPECT_TRUE(reader.has_days_of(year_.machine, year_.user));
  EXPECT_FALSE(reader.has_days_of(year_.machine, "nobody"));
  // Machine and user must both match: a known user at another desk has no days.
  EXPECT_FALSE(reader.has_days_of("another-desk", year_.user));
}

// Checks day_figures directly against numbers written out in the table, so a mistake in
// counted_by_hand cannot hide one here.
TEST(DayFigures, CountTheDayAsTheMainWindowCountsToday) {
  // Starts from an idle day and overwrites each {from, length} run with "A". As many characters go
  // in as come out, so the pattern stays 1440 long: {600, 2} sets minutes 600 and 601.
  const auto with = [](std::initializer_list<std::pair<int, int>> runs) {
    std::string pattern(1440, 'L');
    for (const auto& [from, length] : runs) pattern.replace(from, length, std::string(length, 'A'));
    return pattern;
  };
  // The expected figures are first active, last active, usage minutes and longest run. Runs of 3
  // from minute 60 and 5 from minute 100 give 60, 100 + 5 - 1 = 104, 3 + 5 = 8 and 5. Minutes 0
  // and 1439 alone give two usage minutes but a longest run of 0.
  const struct {
    const char* name;
    std::string pattern;
    DayFigures expected;
  } cases[] = {
      {"no data", std::string(1440, 'X'), {std::nullopt, std::nullopt, 0, 0}},
      {"idle", std::string(1440, 'L'), {std::nullopt, std::nullopt, 0, 0}},
      {"one lone minute", with({{5, 1}}), {5, 5, 1, 0}},
      {"two minutes", with({{600, 2}}), {600, 601, 2, 2}},
      {"runs of 3 and 5", with({{60, 3}, {100, 5}}), {60, 104, 8, 5}},
      {"the first and last minutes", with({{0, 1}, {1439, 1}}), {0, 1439, 2, 0}},
      {"the whole day", std::string(1440, 'A'), {0, 1439, 1440, 1440}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DayFigures figures = day_figures(c.pattern);
    EXPECT_EQ(figures.first_active, c.expected.first_active);
    EXPECT_EQ(figures.last_active, c.expected.last_active);
    EXPECT_EQ(figures.usage_minutes, c.expected.usage_minutes);
    EXPECT_EQ(figures.longest_continuous, c.expected.longest_continuous);
  }
}

// A missing or empty file must raise NoUsageDatabase, while something that is there but cannot
// serve as the usage database must raise DatabaseError, so a caller can tell "nothing recorded
// yet" from a real fault.
TEST(UsageHistoryReaderFile, SaysWhetherThereIsNoDatabaseOrOneThatCannotBeRead) {
  const fs::path folder = test_folder();
  // Opens the file and reports the type of the exception through no_database and its text as the
  // result. NoUsageDatabase is caught first, so it is told apart even if it is a DatabaseError as
  // well. A file that opens is a failure, and the empty text returned then fails the searches
  // below too.
  const auto message_of = [](const fs::path& file, bool& no_database) {
    no_database = false;
    try {
      UsageHistoryReader reader(file);
    } catch (const NoUsageDatabase& e) {
      no_database = true;
      return std::string(e.what());
    } catch (const DatabaseError& e) {
      return std::string(e.what());
    }
    ADD_FAILURE() << "opened " << file;
    return std::string();
  };
  // SQLite takes a file of zero bytes for a valid, empty database, so opening it alone raises no
  // error of SQLite's own.
  write_bytes(folder / "empty.lml", "");
  write_bytes(folder / "text.lml", "this is not a database");
  {
    // A sound SQLite file that lacks the usage tables. The inner scope closes this connection
    // before the reader opens the file.
    SQLite::Database other((folder / "other.lml").string(),
                           SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("CREATE TABLE something (x)");
  }
  fs::create_directories(folder / "folder.lml");
  const struct {
    const char* file;
    bool no_database;
    const char* says;
  } cases[] = {
      {"missing.lml", true, "no usage database"}, {"empty.lml", true, "empty"},
      {"text.lml", false, "not a database"},      {"other.lml", false, "no such table"},
      {"folder.lml", false, "not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    bool no_database = false;
    const std::string message = message_of(folder / c.file, no_database);
    EXPECT_EQ(no_database, c.no_database) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_NE(message.find((folder / c.file).string()), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
  // SQLite creates a missing file when it is opened with OPEN_CREATE, so this catches a reader
  // opened with that flag.
  EXPECT_FALSE(fs::exists(folder / "missing.lml")) << "a reader must never create the database";
}

// Tests both directions on a single thread: a save from inside the reader's callback, then a read
// while the engine's transaction is open. Neither side could release a lock while the other waits
// for it, so any blocking shows up as an error or a failed expectation.
TEST_F(UsageHistoryTest, ReadingNeitherWaitsForTheEnginesSavesNorHoldsThemUp) {
  // The engine's own connection, opened as the engine opens it (it sets the WAL journal).
  UsageDatabase engine;
  engine.open(UsageDatabase::connection_text(database_.parent_path()));
  const UsageDayKey today{year_.machine, year_.user, year_.today.year, year_.today.month,
                          year_.today.day};

  // The engine saves while the reader is half-way through the rows: the save goes through at
  // once (a rollback journal would keep it waiting, then fail with "database is locked").
  UsageHistoryReader reader(database_);
  int visited = 0;
  bool saved = false;
  reader.each_day([&](const StoredDay&) {
    // The save runs once, inside the hundredth callback, when the read has begun and each_day has
    // not returned.
    if (++visited != 100) return;
    engine.insert_day(today, 0);
    // The row inserted on the line before is the one find_day returns, so its result can be
    // dereferenced.
    engine.update_day(*engine.find_day(today), std::string(1440, 'A'), 360);
    saved = true;
  });
  EXPECT_TRUE(saved);
  // The reader saw the table as it was when the read began: the readable rows of the user and
  // the other user's row, not the row saved meanwhile.
  int readable = 1;
  for (int offset = 0; offset < year_.days; ++offset) readable += year_.stored_at(offset) ? 1 : 0;
  EXPECT_EQ(visited, readable);

  // A save in the middle of its transaction does not stop a read either; the read sees what
  // was committed before.
  SQLite::Transaction pending(UsageDatabaseTestAccess::sqlite(engine));
  // This update runs on the connection whose transaction is open, so the "L" pattern and the limit
  // of 1 stay uncommitted until commit().
  engine.update_day(*engine.find_day(today), std::string(1440, 'L'), 1);
  const auto days = reader.days_of(year_.machine, year_.user, year_.today, year_.today);
  ASSERT_EQ(days.size(), 1u);
  // This is the pattern saved during the earlier read, not the pending one.
  EXPECT_EQ(days[0].pattern, std::string(1440, 'A'));
  pending.commit();
  // The same reader now sees the limit of 1 in place of 360, so it keeps no old view of the table
  // between two reads.
  EXPECT_EQ(reader.days_of(year_.machine, year_.user, year_.today, year_.today).at(0).usage_limit,
            1);
}

// --- the CSV export -----------------------------------------------------------------------

TEST(UsageCsv, FieldsAreQuotedOnlyWhereRfc4180AsksAndTextIsValidUtf8) {
  // A comma, a quote or a line break puts the field in quotes, and quotes inside it are doubled,
  // so the text say "hi" becomes "say ""hi""". An apostrophe or an empty text needs no quoting.
  const struct {
    std::string text;
    std::string field;
  } fields[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"it's", "it's"},
  };
  for (const auto& c : fields) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(csv_field(c.text), c.field);
  }
  // The UTF-8 form of U+FFFD, the replacement character.
  const std::string replacement = "\xEF\xBF\xBD";
  // Each offending byte gets a replacement of its own rather than one for the whole sequence: the
  // overlong pair gives two, the three-byte surrogate three, and the four bytes beyond U+10FFFF
  // four. Valid sequences of two, three and four bytes pass unchanged.
  const struct {
    std::string text;
    std::string utf8;
  } texts[] = {
      {"ascii", "ascii"},
      {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80", "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"Latin-1 Zo\xEB", "Latin-1 Zo" + replacement},
      {"\xFF", replacement},
      {"overlong \xC0\xAF", "overlong " + replacement + replacement},
      {"surrogate \xED\xA0\x80", "surrogate " + replacement + replacement + replacement},
      {"cut \xE2\x82", "cut " + replacement + replacement},
      {"beyond \xF4\x90\x80\x80",
       "beyond " + replacement + replacement + replacement + replacement},
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valid_utf8(c.text), c.utf8);
  }
}

TEST_F(UsageHistoryTest, TheExportParsesBackToTheStoredRows) {
  UsageHistoryReader reader(database_);
  std::ostringstream out;
  std::ostringstream errors;
  const std::size_t records = write_usage_csv(reader, out, errors);
  const auto parsed = parse_csv(out.str());
  ASSERT_FALSE(parsed.empty());
  EXPECT_EQ(parsed[0],
            (std::vector<std::string>{"date", "machine", "user", "first_active", "last_active",
                                      "usage_minutes", "longest_continuous_minutes",
                                      "daily_limit_minutes", "pattern"}));
  // Every readable row of the user, and the other user's one row.
  int expected = 1;
  for (int offset = 0; offset < year_.days; ++offset) expected += year_.stored_at(offset) ? 1 : 0;
  ASSERT_EQ(records, static_cast<std::size_t>(expected));
  // The returned count leaves out the header, hence the one extra parsed record.
  ASSERT_EQ(parsed.size(), records + 1);
  const std::string error_lines = errors.str();
  // Malformed rows are reported on the separate error stream, as one line, and so stay out of the
  // CSV text.
  EXPECT_EQ(std::count(error_lines.begin(), error_lines.end(), '\n'), 1) << error_lines;

  // Record 0 is the header. From here at advances only past records that were compared, so it
  // stays in step with the days that have a row.
  std::size_t at = 1;
  // Records are ordered by date, oldest first. Today, offset 0, has no row in the generated year,
  // so the loop stops before it.
  for (int offset = year_.days - 1; offset > 0; --offset) {
    if (!year_.stored_at(offset)) continue;
    const std::string date = iso_date(year_.day_at(offset));
    SCOPED_TRACE(date);
    ASSERT_LT(at, parsed.size());
    const std::string pattern = year_.pattern_at(offset);
    const DayFigures figures = counted_by_hand(pattern);
    EXPECT_EQ(parsed[at], (std::vector<std::string>{
                              date, year_.machine, year_.user, hh_mm(figures.first_active),
                              hh_mm(figures.last_active), std::to_string(figures.usage_minutes),
                              std::to_string(figures.longest_continuous),
                              std::to_string(year_.limit_minutes), pattern}));
    ++at;
    if (offset == year_.over_limit_offset) {
      // The other user's row follows on the same day (users in order).
      EXPECT_EQ(parsed[at][2], year_.other_user);
      EXPECT_EQ(parsed[at][5], "1440");
      // Steps over the extra record so that the next day is compared with its own row.
      ++at;
    }
  }
  // The name with a comma and quotes went through quoted.
  EXPECT_NE(out.str().find(",\"Pat \"\"the typist\"\", O'Neil\","), std::string::npos);
}

// The day still held in memory goes to write_usage_csv as an optional last argument. The sizes of
// the three exports are compared with each other: only the day that has minutes and no row makes
// the file one record longer.
TEST_F(UsageHistoryTest, TheRunningDayJoinsItsRowOrIsAddedInItsPlace) {
  // Every export opens a new reader on the same, unchanged database. The address of live is passed
  // on, which holds because the argument lives until the call returns.
  const auto export_with = [&](const StoredDay& live) {
    UsageHistoryReader reader(database_);
    std::ostringstream out;
    std::ostringstream errors;
    write_usage_csv(reader, out, errors, &live);
    return parse_csv(out.str());
  };
  // Today has no row yet: it comes last, as the engine holds it.
  std::string today_pattern(1440, 'X');
  // Minutes 540 to 569 become active, which gives 09:00, 09:29, thirty usage minutes and a longest
  // run of thirty.
  today_pattern.replace(9 * 60, 30, std::string(30, 'A'));
  const auto added = export_with({year_.today, year_.machine, year_.user, today_pattern, 300});
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(added.back(),
            (std::vector<std::string>{iso_date(year_.today), year_.machine, year_.user, "09:00",
                                      "09:29", "30", "30", "300", today_pattern}));

  // Yesterday's stored row with more minutes in memory: the minutes are merged and the limit is
  // the one now; nothing is added.
  std::string more(1440, 'X');
  // Minutes 1200 to 1209 become active, so the merged row ends at 1209 / 60 = 20 and 1209 % 60 =
  // 9, "20:09".
  more.replace(20 * 60, 10, std::string(10, 'A'));
  const auto merged = export_with({year_.day_at(1), year_.machine, year_.user, more, 200});
  const auto row =
      std::find_if(merged.begin(), merged.end(), [&](const std::vector<std::string>& record) {
        // The date alone does not identify a record, since another user can have a row on the same
        // day.
        return record[0] == iso_date(year_.day_at(1)) && record[2] == year_.user;
      });
  ASSERT_NE(row, merged.end());
  EXPECT_EQ((*row)[4], "20:09");
  EXPECT_EQ((*row)[7], "200");
  // The first export gained a record for today; this one must not gain any.
  EXPECT_EQ(merged.size(), added.size() - 1);

  // A running day with no minute yet adds nothing.
  EXPECT_EQ(
      export_with({year_.today, year_.machine, year_.user, std::string(1440, 'X'), 300}).size(),
      added.size() - 1);
}

}  // namespace
}  // namespace lumora

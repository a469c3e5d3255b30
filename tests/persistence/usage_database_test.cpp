/*
 * Checks the life of the usage database: making the live file lme.lml from the template lme.lmt,
 * opening it, and storing one row per computer, user and day. Most tests follow the order a caller
 * needs: prepare_live_file, then open with the text from connection_text, then the row operations.
 * The fixture UsageDatabaseRows does the first two steps for the row tests. Where durability
 * matters, a call is traced and the files it flushed are compared with the expected ones; stored
 * rows are often read through SQL, past the class under test.
 */
#include "persistence/usage_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "store_files.h"
#include "traced_flushes.h"
#include "usage_tables.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::built_template;
using test::file_bytes;
using test::test_folder;
using test::write_bytes;

std::string live_of(const fs::path& folder) { return (folder / "lme.lml").string(); }

// Throws the call and answers the message of the DatabaseError it raised.
template <typename F>
std::string database_error_of(F&& call) {
  // Only DatabaseError is caught; any other exception goes on to the test. Without one, the
  // failure is recorded and an empty text returned, so the caller's searches in the message fail
  // as well.
  try {
    call();
  } catch (const DatabaseError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no DatabaseError";
  return {};
}

TEST(UsageDatabaseText, ConnectionTextKeepsItsShapeAndReadsBack) {
  EXPECT_EQ(UsageDatabase::connection_text("/opt/lumora"),
            "PROVIDER=SQLITE;DATA SOURCE=/opt/lumora/lme.lml;");
  // These folders hold characters that have a meaning in the connection text itself, such as the
  // semicolon and quotes, or spaces at the ends that a careless reader would trim.
  for (const fs::path& folder : {fs::path("/opt/lumora"), fs::path("/home/a;b/it's \"here\""),
                                 fs::path("/tmp/ trailing ")}) {
    SCOPED_TRACE(folder.string());
    EXPECT_EQ(UsageDatabase::data_source(UsageDatabase::connection_text(folder)),
              folder / "lme.lml");
  }
  // Keys are read in any case and with spaces around them, and the last semicolon may be left out.
  EXPECT_EQ(UsageDatabase::data_source("provider=sqlite; data source = /x/lme.lml"),
            fs::path("/x/lme.lml"));
  // Another provider or a text without a data source gives an empty path, not an exception.
  EXPECT_EQ(UsageDatabase::data_source("PROVIDER=MICROSOFT.JET.OLEDB.4.0;DATA SOURCE=/x;"),
            fs::path());
  EXPECT_EQ(UsageDatabase::data_source("PROVIDER=SQLITE;"), fs::path());
}

TEST(UsageDatabaseFile, MissingOrEmptyLiveFileIsCopiedFromTheTemplate) {
  ASSERT_TRUE(fs::is_regular_file(built_template())) << built_template();
  const std::string blank = file_bytes(built_template());
  for (const bool empty_file : {false, true}) {
    SCOPED_TRACE(empty_file ? "0-byte lme.lml" : "no lme.lml");
    // test_folder() empties the test's folder on each call, so the second case starts by wiping
    // the first.
    const fs::path folder = test_folder() / (empty_file ? "empty" : "missing");
    fs::create_directories(folder);
    fs::copy_file(built_template(), folder / "lme.lmt");
    if (empty_file) write_bytes(folder / "lme.lml", "");
    // A journal left by a database that is gone must not be played into the copy.
    write_bytes(folder / "lme.lml-journal", "stale");
    // True means that a copy was made; an existing file with content gives false.
    EXPECT_TRUE(UsageDatabase::prepare_live_file(folder));
    EXPECT_EQ(file_bytes(folder / "lme.lml"), blank);
    EXPECT_FALSE(fs::exists(folder / "lme.lml-journal"));
    EXPECT_FALSE(fs::exists(folder / "lme.lml.new"));
  }
}

TEST(UsageDatabaseFile, TheFreshCopyIsFlushedWithItsFolderBeforeItIsUsed) {
  // The flushed paths are compared as text, so links in the folder's path are resolved beforehand.
  const fs::path folder = fs::canonical(test_folder());
  fs::copy_file(built_template(), folder / "lme.lmt");
  // A copy cut short under the fixed name earlier versions used is cleared away.
  write_bytes(folder / "lme.lml.new", "cut short");
  const auto flushed = test::flushes_of(
      [&] {
        if (!UsageDatabase::prepare_live_file(folder)) throw std::runtime_error("not copied");
      },
      folder / "strace.log");
  // The trace lies in the tested folder and has to go before the names in it are listed below.
  fs::remove(folder / "strace.log");
  ASSERT_TRUE(flushed.has_value());
  // Without both a power loss could leave a name without its bytes, or lose the name.
  ASSERT_EQ(flushed->size(), 2u);
  // The flush must hit the temporary name, which shows that the bytes were on disk before the file
  // became lme.lml. Only the start is compared, because the rest of the name is not fixed. The
  // folder's flush comes second, since it has to cover the new name.
  EXPECT_EQ(flushed->front().rfind((folder / "lme.lml.tmp.").string(), 0), 0u) << flushed->front();
  EXPECT_EQ(flushed->back(), folder.string());
  EXPECT_EQ(file_bytes(folder / "lme.lml"), file_bytes(built_template()));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Neither the temporary file nor the old lme.lml.new may remain.
  EXPECT_EQ(names, (std::vector<std::string>{"lme.lml", "lme.lmt"}));
}

TEST(UsageDatabaseFile, ExistingLiveFileIsLeftUntouched) {
  const fs::path folder = test_folder();
  fs::copy_file(built_template(), folder / "lme.lmt");
  // Any content makes the file count as existing. Whether it is a database is left to open, so a
  // damaged file is not replaced by a blank one here.
  write_bytes(folder / "lme.lml", "not even a database");
  EXPECT_FALSE(UsageDatabase::prepare_live_file(folder));
  EXPECT_EQ(file_bytes(folder / "lme.lml"), "not even a database");
}

TEST(UsageDatabaseFile, NoLiveFileAndNoTemplateIsAClearError) {
  const fs::path folder = test_folder();
  // An empty live file counts as missing, so the template is needed, and the message must name
  // both paths.
  write_bytes(folder / "lme.lml", "");
  const std::string message = database_error_of([&] { UsageDatabase::prepare_live_file(folder); });
  EXPECT_NE(message.find(live_of(folder)), std::string::npos) << message;
  EXPECT_NE(message.find((folder / "lme.lmt").string()), std::string::npos) << message;
}

TEST(UsageDatabaseOpen, FileThatIsNotADatabaseIsRefusedAndKept) {
  const fs::path folder = test_folder();
  // The length 16 is given because the text holds a zero byte, at which a plain C string would
  // end. The header differs in one digit from that of a real SQLite 3 file.
  const std::string bytes = std::string("SQLite format 2\0", 16) + std::string(4000, 'z');
  write_bytes(folder / "lme.lml", bytes);
  UsageDatabase db;
  const std::string message =
      database_error_of([&] { db.open(UsageDatabase::connection_text(folder)); });
  EXPECT_NE(message.find(live_of(folder)), std::string::npos) << message;
  EXPECT_NE(message.find("not a database"), std::string::npos) << message;
  EXPECT_FALSE(db.is_open());
  EXPECT_EQ(file_bytes(folder / "lme.lml"), bytes);
  // A write-ahead log beside the file would show that open had begun to work on it before refusing
  // it.
  EXPECT_FALSE(fs::exists(folder / "lme.lml-wal"));
}

// The mask drops the set-user, set-group and sticky bits, so the result can be compared with a
// plain mode such as 0600.
fs::perms mode_of(const fs::path& file) { return fs::status(file).permissions() & fs::perms::all; }

TEST(UsageDatabaseFile, TheDatabaseAndItsJournalsArePrivateWhereverTheyLie) {
  const fs::path folder = test_folder() / "private";
  fs::create_directories(folder);
  fs::copy_file(built_template(), folder / "lme.lmt");
  fs::permissions(folder / "lme.lmt", fs::perms(0644));
  // A new copy of the template (0644) is private ...
  ASSERT_TRUE(UsageDatabase::prepare_live_file(folder));
  EXPECT_EQ(mode_of(folder / "lme.lml"), fs::perms(0600));
  {
    // ... and so are the journals SQLite makes beside it.
    UsageDatabase db;
    db.open(UsageDatabase::connection_text(folder));
    // A write makes SQLite create both journals. They are checked while db is open, because
    // closing the last connection normally removes them.
    db.insert_day({"m", "u", 2011, 2, 5}, 0);
    for (const char* journal : {"lme.lml-wal", "lme.lml-shm"}) {
      ASSERT_TRUE(fs::exists(folder / journal)) << journal;
      EXPECT_EQ(mode_of(folder / journal), fs::perms(0600)) << journal;
    }
  }
  // Files an older copy left readable by everyone are tightened at the next start.
  write_bytes(folder / "lme.lml-wal", "");
  // The journals went away with the connection, so an empty one was written by hand; both files
  // are now opened up to 0644.
  for (const char* file : {"lme.lml", "lme.lml-wal"})
    fs::permissions(folder / file, fs::perms(0644));
  // Nothing is copied this time, hence false, but the permissions must be tightened all the same.
  EXPECT_FALSE(UsageDatabase::prepare_live_file(folder));
  for (const char* file : {"lme.lml", "lme.lml-wal"})
    EXPECT_EQ(mode_of(folder / file), fs::perms(0600)) << file;
}

TEST(UsageDatabaseOpen, ALockHeldByAnotherProgramIsToldApartFromABrokenFile) {
  const fs::path folder = test_folder() / "locked";
  fs::create_directories(folder);
  // A rollback-journal database, as another program may have made it, held exclusively.
  {
    SQLite::Database made((folder / "lme.lml").string(),
                          SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    made.exec("CREATE TABLE tbl_pattern (AutoID INTEGER PRIMARY KEY)");
  }
  // The lock is held by a second connection in the same process, which SQLite keeps apart from db
  // just like another program's.
  SQLite::Database holder((folder / "lme.lml").string(), SQLite::OPEN_READWRITE);
  // With a rollback journal an exclusive transaction shuts out readers too. In WAL mode they could
  // still read, so a file made from scratch is used here in place of the template.
  holder.exec("BEGIN EXCLUSIVE");
  UsageDatabase db;
  EXPECT_THROW(db.open(UsageDatabase::connection_text(folder), 50), DatabaseLockedError);
  EXPECT_FALSE(db.is_open());
  holder.exec("COMMIT");
  // After a refused open the same object can be opened again once the lock is gone. The table has
  // only its AutoID column, so open must not insist on the others.
  EXPECT_NO_THROW(db.open(UsageDatabase::connection_text(folder), 50));
  EXPECT_TRUE(db.is_open());
}

TEST(UsageDatabaseOpen, MissingFileIsRefusedAndNotCreated) {
  const fs::path folder = test_folder();
  UsageDatabase db;
  const std::string message =
      database_error_of([&] { db.open(UsageDatabase::connection_text(folder)); });
  EXPECT_NE(message.find(live_of(folder)), std::string::npos) << message;
  // SQLite can create a missing file on opening; that would turn a wrong path into a new, empty
  // database.
  EXPECT_FALSE(fs::exists(folder / "lme.lml"));
}

class UsageDatabaseRows : public ::testing::Test {
 protected:
  // Each test gets its own copy of the template and an open connection. The live file has to be
  // made first, since open refuses a missing one.
  void SetUp() override {
    folder_ = test_folder();
    fs::copy_file(built_template(), folder_ / "lme.lmt");
    ASSERT_TRUE(UsageDatabase::prepare_live_file(folder_));
    db_.open(UsageDatabase::connection_text(folder_));
  }

  fs::path folder_;
  UsageDatabase db_;
};

TEST_F(UsageDatabaseRows, NewRowHasTheKeyTheClientAndDefaultsElsewhere) {
  EXPECT_EQ(db_.connection(), UsageDatabase::connection_text(folder_));
  const UsageDayKey key{"desk", "clerk", 2011, 2, 5};
  EXPECT_FALSE(db_.find_day(key));
  db_.insert_day(key, 130);
  const auto id = db_.find_day(key);
  ASSERT_TRUE(id);

  // Read with plain SQL on the same connection, so the check does not depend on the class's own
  // way of reading rows.
  SQLite::Statement row(UsageDatabaseTestAccess::sqlite(db_),
                        "SELECT client, machine, \"user\", dYear, dMonth, dDay, pattern, "
                        "usageLimit, usageFirst, usageLast, usageTotal, logonTotal, processed, "
                        "uploaded FROM tbl_pattern WHERE AutoID = ?");
  row.bind(1, *id);
  ASSERT_TRUE(row.executeStep());
  EXPECT_EQ(row.getColumn(0).getInt64(), 130);
  EXPECT_EQ(row.getColumn(1).getString(), "desk");
  EXPECT_EQ(row.getColumn(2).getString(), "clerk");
  EXPECT_EQ(row.getColumn(3).getInt(), 2011);
  EXPECT_EQ(row.getColumn(4).getInt(), 2);
  EXPECT_EQ(row.getColumn(5).getInt(), 5);
  EXPECT_EQ(row.getColumn(6).getString(), "");
  // Columns 7 to 13 run from usageLimit to uploaded. The null check is needed beside the value,
  // because getInt gives 0 for NULL as well.
  for (int column = 7; column <= 13; ++column) {
    EXPECT_FALSE(row.getColumn(column).isNull()) << column;
    EXPECT_EQ(row.getColumn(column).getInt(), 0) << column;
  }
}

TEST_F(UsageDatabaseRows, UpdateStoresPatternAndLimitOfThatRowOnly) {
  const UsageDayKey first{"desk", "clerk", 2011, 2, 5};
  const UsageDayKey second{"desk", "clerk", 2011, 2, 6};
  db_.insert_day(first, 0);
  db_.insert_day(second, 0);
  const std::string pattern = std::string(600, 'X') + std::string(840, 'A');
  db_.update_day(*db_.find_day(first), pattern, 240);

  // Ordered by day, the updated row (5) comes first and the untouched one (6) second; an update
  // without the right condition would change both.
  SQLite::Statement rows(UsageDatabaseTestAccess::sqlite(db_),
                         "SELECT dDay, pattern, usageLimit FROM tbl_pattern ORDER BY dDay");
  ASSERT_TRUE(rows.executeStep());
  EXPECT_EQ(rows.getColumn(1).getString(), pattern);
  EXPECT_EQ(rows.getColumn(2).getInt(), 240);
  ASSERT_TRUE(rows.executeStep());
  EXPECT_EQ(rows.getColumn(1).getString(), "");
  EXPECT_EQ(rows.getColumn(2).getInt(), 0);
}

TEST_F(UsageDatabaseRows, ADaysSaveIsOneCommitWhetherItsRowIsNewOrNot) {
  // The connection of the fixture stays open, so the journal is there as in a running day.
  db_.insert_day({"desk", "clerk", 2011, 2, 4}, 0);
  const std::string morning = std::string(480, 'X') + std::string(960, 'L');
  const std::string evening = std::string(480, 'A') + std::string(960, 'X');
  // The cases build on each other: the second finds the row stored by the first, so their order
  // matters.
  const struct {
    const char* what;
    std::string saved;
    std::string stored;  // what the row holds afterwards
  } cases[] = {
      {"the day's first save inserts the row", morning, morning},
      {"a later save merges into it", evening, evening + "|" + morning},
  };
  const UsageDayKey key{"desk", "clerk", 2011, 2, 5};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto flushed = test::flushes_of(
        [&] {
          // This connection opens beside the fixture's. Were it the only one, closing it would
          // write the journal back into the database and add flushes to the list.
          UsageDatabase db;
          db.open(UsageDatabase::connection_text(folder_));
          // A connection's first commit also flushes the folder once, as the program's
          // first save of its run does.
          db.update_day(*db.find_day({"desk", "clerk", 2011, 2, 4}), c.what, 0);
          db.save_day(
              key, 130,
              [&](const std::string& stored) {
                // The callback gets the pattern already in the row, empty for a new one, and
                // returns the text to store. In the second case that is evening, a bar, then
                // morning.
                return c.saved + (stored.empty() ? "" : "|" + stored);
              },
              180);
        },
        folder_ / "strace.log");
    fs::remove(folder_ / "strace.log");
    ASSERT_TRUE(flushed.has_value());
    // After the first commit's two, the save's one commit waits for one flush of the
    // journal; the row's insert and its pattern were two commits.
    const std::string journal = (fs::canonical(folder_) / "lme.lml-wal").string();
    EXPECT_EQ(*flushed,
              (std::vector<std::string>{journal, fs::canonical(folder_).string(), journal}));
    const auto days = test::stored_days_of(folder_ / "lme.lml", 2011, 2, 5);
    // The second save must update the row, not add another for the same day.
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].pattern, c.stored);
    EXPECT_EQ(days[0].client, 130);
    EXPECT_EQ(days[0].usage_limit, 180);
  }
}

TEST_F(UsageDatabaseRows, ADeferredSaveWaitsForNoFlushAndAFlushedOneWaitsAgain) {
  // In WAL mode a deferred save skips the journal's flush, and the next flushed save flushes
  // again; a rollback journal keeps every flush, since skipping it there could break the file.
  const struct {
    const char* what;
    const char* journal_mode;
    std::vector<RowDurability> saves;
    bool flushed;  // whether the saves flush anything
  } cases[] = {
      {"WAL: deferred, deferred", "WAL", {RowDurability::deferred, RowDurability::deferred}, false},
      {"WAL: deferred, flushed", "WAL", {RowDurability::deferred, RowDurability::flushed}, true},
      {"rollback journal: deferred", "DELETE", {RowDurability::deferred}, true},
  };
  // The journal mode can only change while no other connection is open.
  db_.close();
  const UsageDayKey key{"desk", "clerk", 2011, 2, 5};
  const fs::path marker = folder_ / "saves";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto flushed = test::flushes_of(
        [&] {
          UsageDatabase db;
          db.open(UsageDatabase::connection_text(folder_));
          SQLite::Database& connection = UsageDatabaseTestAccess::sqlite(db);
          connection.exec(std::string("PRAGMA journal_mode=") + c.journal_mode);
          // The connection's first commit flushes whatever it creates; the saves come after.
          db.save_day(
              {"desk", "clerk", 2011, 2, 4}, 0, [](const std::string&) { return "x"; }, 0);
          // The flushes of the marker file before and after the saves set them apart in the trace
          // from those of the first commit and of closing the connection.
          test::flush_marker(marker);
          for (std::size_t i = 0; i < c.saves.size(); ++i) {
            db.save_day(
                key, 130, [i](const std::string&) { return "save " + std::to_string(i); }, 180,
                c.saves[i]);
          }
          test::flush_marker(marker);
          // In SQLite 2 stands for FULL. If a deferred save left a lower level behind, later saves
          // on this connection would no longer wait for their flush either.
          if (connection.execAndGet("PRAGMA synchronous").getInt() != 2)
            throw std::runtime_error("the connection's flush setting was not put back");
        },
        folder_ / "strace.log");
    fs::remove(folder_ / "strace.log");
    ASSERT_TRUE(flushed.has_value());
    EXPECT_EQ(test::flushes_after(*flushed, marker).empty(), !c.flushed);
    const auto days = test::stored_days_of(folder_ / "lme.lml", 2011, 2, 5);
    ASSERT_EQ(days.size(), 1u);
    // The last save wins, as the callback ignores the stored text: "save 1" after two saves, "save
    // 0" after one. A deferred save can be read back like any other; only its flush is put off.
    EXPECT_EQ(days[0].pattern, "save " + std::to_string(c.saves.size() - 1));
  }
}

TEST_F(UsageDatabaseRows, ADaysSaveThatFailsLeavesNoRowBehind) {
  const UsageDayKey key{"desk", "clerk", 2011, 2, 5};
  // The callback fails in the middle of the save. Its exception must reach the caller as it is,
  // and a row inserted for the new day must be rolled back with it.
  EXPECT_THROW(
      db_.save_day(
          key, 130,
          [](const std::string&) -> std::string { throw std::runtime_error("no pattern"); }, 180),
      std::runtime_error);
  EXPECT_FALSE(db_.find_day(key));
}

TEST_F(UsageDatabaseRows, NamesWithQuotesAreKeysLikeAnyOther) {
  // Pasted into the SQL text, this name would end its string early and its OR would match other
  // rows. As a bound value it is just characters.
  const UsageDayKey tricky{"o'brien-pc", "d\"ann' OR '1'='1", 2011, 2, 5};
  const UsageDayKey plain{"o'brien-pc", "dann", 2011, 2, 5};
  db_.insert_day(tricky, 0);
  EXPECT_FALSE(db_.find_day(plain));
  db_.insert_day(plain, 0);
  EXPECT_NE(*db_.find_day(tricky), *db_.find_day(plain));

  SQLite::Statement names(UsageDatabaseTestAccess::sqlite(db_),
                          "SELECT \"user\" FROM tbl_pattern ORDER BY AutoID");
  ASSERT_TRUE(names.executeStep());
  // The tricky name was inserted first, so it has the lowest AutoID, and it must come back with
  // all its quotes.
  EXPECT_EQ(names.getColumn(0).getString(), tricky.user);
}

TEST_F(UsageDatabaseRows, TemplateKeepsOneRowPerComputerUserAndDay) {
  const UsageDayKey key{"desk", "clerk", 2011, 2, 5};
  db_.insert_day(key, 0);
  // The table itself refuses the second row. insert_day passes SQLite's own exception on, so
  // callers have to look for the day first or use save_day.
  EXPECT_THROW(db_.insert_day(key, 0), SQLite::Exception);
  // Another computer or another user is another row.
  EXPECT_NO_THROW(db_.insert_day({"laptop", "clerk", 2011, 2, 5}, 0));
  EXPECT_NO_THROW(db_.insert_day({"desk", "boss", 2011, 2, 5}, 0));
  EXPECT_FALSE(test::has_table(folder_ / "lme.lml", "tbl_debug"));
}

TEST_F(UsageDatabaseRows, DatabaseWithoutThePatternTableFailsEachRowOperation) {
  // The table vanishes under an open connection, so the error comes from SQLite as
  // SQLite::Exception, not as the DatabaseError a closed connection gives.
  UsageDatabaseTestAccess::sqlite(db_).exec("DROP TABLE tbl_pattern");
  EXPECT_THROW(db_.find_day({"desk", "clerk", 2011, 2, 5}), SQLite::Exception);
  EXPECT_THROW(db_.insert_day({"desk", "clerk", 2011, 2, 5}, 0), SQLite::Exception);
}

TEST(UsageDatabaseOpen, ClosedConnectionRefusesRowOperations) {
  UsageDatabase db;
  EXPECT_FALSE(db.is_open());
  // Without a connection the class must refuse by itself, before any SQL is prepared.
  EXPECT_THROW(db.find_day({"desk", "clerk", 2011, 2, 5}), DatabaseError);
}

}  // namespace
}  // namespace lumora

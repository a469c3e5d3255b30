/*
 * Runs clsLogWriter against real SQLite files and reads back what it stored in tbl_debug. The
 * fixture makes a live database from the built template, and a test hands its connection text to a
 * writer, writes lines and looks at the file through a second connection. Connecting comes first:
 * before it, and after a failed or empty connection, lines are dropped without an error. The text
 * that db_connection() returns is how a caller sees whether logging is on.
 */
#include "persistence/clsLogWriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/usage_database.h"
#include "store_files.h"
#include "usage_tables.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

class LogWriter : public ::testing::Test {
 protected:
  // The order matters: prepare_live_file works from the template copied into the folder just
  // before, and the tests then use the live file lme.lml.
  void SetUp() override {
    folder_ = test::test_folder();
    fs::copy_file(test::built_template(), folder_ / "lme.lmt");
    UsageDatabase::prepare_live_file(folder_);
    connection_ = UsageDatabase::connection_text(folder_);
  }

  fs::path live() const { return folder_ / "lme.lml"; }

  std::vector<std::string> lines() const { return test::debug_lines(live()); }

  fs::path folder_;
  std::string connection_;
};

TEST_F(LogWriter, StoresNothingUntilConnected) {
  clsLogWriter writer;
  writer.writeData("settings_load()");
  EXPECT_EQ(writer.db_connection(), "");
  // The template brings no tbl_debug of its own, so finding the table later proves that the writer
  // created it.
  EXPECT_FALSE(test::has_table(live(), "tbl_debug"));
}

TEST_F(LogWriter, ConnectingCreatesTheTableAndLinesAreStoredWithTheirTime) {
  clsLogWriter writer;
  writer.db_connection(connection_);
  EXPECT_EQ(writer.db_connection(), connection_);
  EXPECT_TRUE(test::has_table(live(), "tbl_debug"));
  writer.writeData("clsLumora.Class.Initialize :: OK");
  writer.writeData("");

  SQLite::Database db(live(), SQLite::OPEN_READONLY);
  // The difference of two Julian days times 86400 is in seconds. Comparing with local time under a
  // limit of 3600 catches a date stored in UTC wherever the two differ by an hour or more.
  SQLite::Statement q(db,
                      "SELECT AutoID, debug_data, debug_date, "
                      "abs(julianday(debug_date) - julianday('now', 'localtime')) * 86400 "
                      "FROM tbl_debug ORDER BY AutoID");
  ASSERT_TRUE(q.executeStep());
  EXPECT_EQ(q.getColumn(1).getString(), "clsLumora.Class.Initialize :: OK");
  EXPECT_FALSE(q.getColumn(2).isNull());
  EXPECT_LT(q.getColumn(3).getDouble(), 3600.0) << q.getColumn(2).getString();
  const auto first_id = q.getColumn(0).getInt64();
  // The empty line has a row of its own, with a higher AutoID than the line before it.
  ASSERT_TRUE(q.executeStep());
  EXPECT_EQ(q.getColumn(1).getString(), "");
  EXPECT_GT(q.getColumn(0).getInt64(), first_id);
}

TEST_F(LogWriter, QuotesAreLeftOutAndNothingInALineIsRunAsSql) {
  clsLogWriter writer;
  writer.db_connection(connection_);
  // Both kinds of quote are dropped, so this is stored as Its done.
  writer.writeData("It's \"done\"");
  writer.writeData("x'); DROP TABLE tbl_pattern; --");
  EXPECT_EQ(lines(), (std::vector<std::string>{"Its done", "x); DROP TABLE tbl_pattern; --"}));
  EXPECT_TRUE(test::has_table(live(), "tbl_pattern"));
}

TEST_F(LogWriter, SecondConnectionFindsTheTableAndKeepsItsRows) {
  {
    clsLogWriter first;
    first.db_connection(connection_);
    first.writeData("first start");
  }
  clsLogWriter second;
  ASSERT_NO_THROW(second.db_connection(connection_));
  second.writeData("second start");
  EXPECT_EQ(lines(), (std::vector<std::string>{"first start", "second start"}));
}

TEST_F(LogWriter, WritesBesideTheEnginesOwnConnection) {
  UsageDatabase engine_db;
  engine_db.open(connection_);
  clsLogWriter writer;
  writer.db_connection(engine_db.connection());
  // Log lines alternate with the engine's writes on its open connection, so a lock that either
  // side kept would make the other's next write fail.
  engine_db.insert_day({"desk", "clerk", 2011, 2, 5}, 0);
  writer.writeData("usage_database_save()");
  engine_db.update_day(*engine_db.find_day({"desk", "clerk", 2011, 2, 5}), "A", 240);
  writer.writeData("after");
  EXPECT_EQ(lines(), (std::vector<std::string>{"usage_database_save()", "after"}));
}

TEST_F(LogWriter, ADatabaseThatCannotBeOpenedLeavesLoggingOff) {
  const fs::path missing = folder_ / "gone";
  const fs::path garbage = folder_ / "garbage";
  fs::create_directories(garbage);
  test::write_bytes(garbage / "lme.lml", std::string(2048, 'g'));
  // One database has no folder to lie in, the other is a file that is not SQLite; neither may be
  // created, changed or reported by an exception.
  for (const fs::path& where : {missing, garbage}) {
    SCOPED_TRACE(where.string());
    clsLogWriter writer;
    EXPECT_NO_THROW(writer.db_connection(UsageDatabase::connection_text(where)));
    EXPECT_EQ(writer.db_connection(), "");
    writer.writeData("lost");
  }
  EXPECT_FALSE(fs::exists(missing / "lme.lml"));
  EXPECT_EQ(test::file_bytes(garbage / "lme.lml"), std::string(2048, 'g'));
}

TEST_F(LogWriter, AWriteThatFailsIsDroppedAndTheNextOneTriesAgain) {
  clsLogWriter writer;
  writer.db_connection(connection_);
  {
    // The table is dropped through another connection while the writer stays connected, so its
    // next insert fails.
    SQLite::Database other(live(), SQLite::OPEN_READWRITE);
    other.exec("DROP TABLE tbl_debug");
  }
  EXPECT_NO_THROW(writer.writeData("into a table that is gone"));
  {
    SQLite::Database other(live(), SQLite::OPEN_READWRITE);
    other.exec(
        "CREATE TABLE tbl_debug (AutoID INTEGER PRIMARY KEY, debug_data TEXT NOT NULL, "
        "debug_date TEXT)");
  }
  // The same writer works again without a new connect, and the line that failed is not stored
  // later.
  writer.writeData("back again");
  EXPECT_EQ(lines(), (std::vector<std::string>{"back again"}));
}

TEST_F(LogWriter, ConnectingAgainWithAnEmptyTextSwitchesLoggingOff) {
  clsLogWriter writer;
  writer.db_connection(connection_);
  writer.writeData("on");
  writer.db_connection("");
  EXPECT_EQ(writer.db_connection(), "");
  writer.writeData("off");
  EXPECT_EQ(lines(), (std::vector<std::string>{"on"}));
}

}  // namespace
}  // namespace lumora

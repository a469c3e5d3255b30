// `lumora --export-csv`: the real program with no display, and beside a running Lumora
// (under its own Xvfb, on a fast clock) that keeps saving while the export reads.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "csv_records.h"
#include "desktop_process.h"
#include "program_run.h"
#include "test_paths.h"
#include "usage_year.h"
#include "xvfb_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

long line_count(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(root ? root : ::testing::TempDir()) / "export" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "app");
  }

  fs::path database() const { return folder_ / "app" / "lme.lml"; }
  Finished run(const std::vector<std::string>& arguments) {
    return run_lumora(arguments, no_display(folder_ / "app"), folder_);
  }

  fs::path folder_;
};

TEST_F(ExportCommandTest, WritesTheStoredDaysToAFileOrStandardOutputWithoutADisplay) {
  const UsageYear year;
  write_usage_year(database(), year);
  const Finished to_stdout = run({"--export-csv", "-"});
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
  // The malformed rows of the year: one line.
  EXPECT_EQ(line_count(to_stdout.err), 1) << to_stdout.err;
  EXPECT_NE(to_stdout.err.find("skipped 3 rows"), std::string::npos) << to_stdout.err;
  const auto records = parse_csv(to_stdout.out);
  ASSERT_GT(records.size(), 300u);
  EXPECT_EQ(records[0][0], "date");
  EXPECT_EQ(records[1][0], iso_date(year.day_at(year.days - 1)));
  EXPECT_EQ(records[1][2], year.user);

  const fs::path file = folder_ / "usage.csv";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--export-csv", file.string()},
        {"--export-csv=" + file.string()}}) {
    SCOPED_TRACE(arguments.front());
    fs::remove(file);
    const Finished to_file = run(arguments);
    EXPECT_EQ(to_file.status, 0) << to_file.err;
    EXPECT_TRUE(to_file.out.empty()) << to_file.out;
    EXPECT_EQ(file_text(file), to_stdout.out);
  }
  // An existing file is replaced whole and keeps its permissions.
  std::ofstream(file) << std::string(5'000'000, 'z');
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(run({"--export-csv", file.string()}).status, 0);
  EXPECT_EQ(file_text(file), to_stdout.out);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The file it was written as beside the target is gone with the rename.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "usage.csv" || name.find("usage.csv") == std::string::npos) << name;
  }
}

TEST_F(ExportCommandTest, FailsWithOneLineThatSaysWhy) {
  const auto empty_database = [](const fs::path& db) {
    fs::copy_file(fs::path(kBinDir) / "lme.lmt", db);
  };
  const struct {
    const char* name;
    std::function<void(const fs::path& database)> prepare;
    std::vector<std::string> arguments;
    const char* says;
  } cases[] = {
      {"no database", [](const fs::path&) {}, {"--export-csv", "-"}, "no usage database"},
      {"an empty file",
       [](const fs::path& db) { std::ofstream{db}; },
       {"--export-csv", "-"},
       "empty"},
      {"not a database",
       [](const fs::path& db) { std::ofstream(db) << "not a database, just text"; },
       {"--export-csv", "-"},
       "not a database"},
      {"no file named", empty_database, {"--export-csv"}, "needs a file"},
      {"a folder that does not exist",
       empty_database,
       {"--export-csv", "/nonexistent-folder/usage.csv"},
       "Cannot write \"/nonexistent-folder/usage.csv\""},
      {"a folder as the file", empty_database, {"--export-csv", "/tmp"}, "it is a folder"},
      {"a device that refuses",
       empty_database,
       {"--export-csv", "/dev/full"},
       "No space left on device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "app");
    fs::create_directories(folder_ / "app");
    c.prepare(database());
    const Finished finished = run(c.arguments);
    EXPECT_NE(finished.status, 0);
    EXPECT_EQ(line_count(finished.err), 1) << finished.err;
    EXPECT_NE(finished.err.find(c.says), std::string::npos) << finished.err;
    EXPECT_TRUE(finished.out.empty()) << finished.out;
    if (std::string_view(c.name) == "no database") {
      EXPECT_FALSE(fs::exists(database())) << "an export never creates the database";
    }
  }
}

// The engine's table of debug lines: how many the running program has written.
long debug_lines(const fs::path& database) {
  SQLite::Database db(database.string(), SQLite::OPEN_READONLY, 2000);
  SQLite::Statement query(db, "SELECT count(*) FROM tbl_debug");
  query.executeStep();
  return query.getColumn(0).getInt64();
}

TEST_F(ExportCommandTest, ReadsWhileTheProgramRunsAndSavesWithoutHoldingItUp) {
  XvfbServer x;
  // Debug mode stores two lines a minute in the same file; the clock runs ten times as fast
  // and starts a minute before an hour's end, whose save writes today's row (a start slowed
  // down by a busy machine still reaches it).
  const pid_t program =
      spawn({(fs::path(kBinDir) / "lumora").string(), "fsbe55whxkc"},
            {"DISPLAY=" + x.display(), "LUMORA_APP_DIR=" + (folder_ / "app").string(),
             "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
             "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string(),
             "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1",
             "FAKETIME=@2011-02-05 10:59:00 x10", "FAKETIME_NO_CACHE=1"},
            folder_ / "lumora.log");
  // Whatever happens below, the program does not outlive the test.
  std::optional<int> status;
  struct Ender {
    pid_t pid;
    std::optional<int>& status;
    ~Ender() {
      if (status || (status = exit_status(pid))) return;
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  } ender{program, status};
  ASSERT_TRUE(wait_until([&] { return fs::exists(database()) && fs::file_size(database()) > 0; }))
      << file_text(folder_ / "lumora.log");
  ASSERT_TRUE(wait_until([&] {
    try {
      return debug_lines(database()) > 0;
    } catch (const std::exception&) {
      return false;
    }
  })) << file_text(folder_ / "lumora.log");
  const long lines_before = debug_lines(database());

  // Exports one after the other until the program has saved its row and a few more lines
  // meanwhile; the limit only keeps a broken program from hanging the run. The row is saved
  // at a beat in an hour's last second, a tenth of a real second at this pace, which the
  // program may not get to see on a busy machine (the beats of a busy thread are not made
  // up); the next hour's end follows 36 s later, so the limit leaves room for a few.
  bool saw_today = false;
  int exports = 0;
  const auto saved_enough = [&] {
    return saw_today && debug_lines(database()) - lines_before >= 4 && exports >= 5;
  };
  const auto until = std::chrono::steady_clock::now() + 150s;
  while (!saved_enough() && std::chrono::steady_clock::now() < until) {
    const Finished finished = run({"--export-csv", "-"});
    ++exports;
    ASSERT_EQ(finished.status, 0) << finished.err;
    EXPECT_TRUE(finished.err.empty()) << finished.err;
    const auto records = parse_csv(finished.out);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0][0], "date");
    for (std::size_t i = 1; i < records.size(); ++i) {
      ASSERT_EQ(records[i].size(), 9u);
      EXPECT_EQ(records[i][8].size(), 1440u);
      saw_today = saw_today || records[i][0] == "2011-02-05";
    }
  }
  EXPECT_GE(exports, 5);
  EXPECT_TRUE(saw_today) << "the hour's save never showed in an export";
  // The program kept saving all along, and never met a locked file.
  EXPECT_GE(debug_lines(database()) - lines_before, 4);
  const std::string log = file_text(folder_ / "lumora.log");
  EXPECT_EQ(log.find("could not be stored"), std::string::npos) << log;
  EXPECT_EQ(log.find("locked"), std::string::npos) << log;
  // The orderly shutdown still saves the day.
  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_TRUE(wait_until([&] { return (status = exit_status(program)).has_value(); }, 15s));
  EXPECT_EQ(status, 0) << file_text(folder_ / "lumora.log");
}

}  // namespace
}  // namespace lumora::test

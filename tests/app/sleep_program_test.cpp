// The real program under Xvfb and the save before sleep: logind's stand-in
// (tests/support/login1_standin) on a private system bus announces the sleep, and the day's
// row is in lme.lml before the program lets go of its delay lock. Without a system bus the
// program starts and runs as before.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_process.h"
#include "private_bus.h"
#include "test_paths.h"
#include "xvfb_server.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFaketimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
const std::string kDelayLock = "sleep|Lumora|Saving the day's keyboard usage|delay";

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool has_line(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

int lines_containing(const std::string& text, const std::string& part) {
  int count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
  return count;
}

class SleepSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = fs::path(root ? root : "/tmp") / "sleep";
    fs::create_directories(folder_ / "app");
  }
  void TearDown() override {
    for (const pid_t pid : children_) {
      if (!exit_status(pid)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
  }

  pid_t start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
              const fs::path& output) {
    const pid_t pid = spawn(argv, environment, output);
    children_.push_back(pid);
    return pid;
  }
  // logind's stand-in on `bus`, reporting into logind.log.
  pid_t start_logind(const QString& bus) {
    const pid_t pid =
        start({LUMORA_LOGIN1_STANDIN}, {"DBUS_SYSTEM_BUS_ADDRESS=" + bus.toStdString()},
              folder_ / "logind.log");
    EXPECT_TRUE(logind_said("ready")) << logind_log();
    return pid;
  }
  std::string logind_log() const { return read_text(folder_ / "logind.log"); }
  bool logind_said(const std::string& line) {
    return wait_until([&] { return has_line(logind_log(), line); }, 15s);
  }
  // The real program at 10:10 (or `time`) on 5 February 2011, on the given system bus.
  pid_t launch(const std::string& system_bus, const std::string& time = "10:10:00") {
    return start({(fs::path(kBinDir) / "lumora").string()},
                 {"DISPLAY=" + x_.display(), "LUMORA_APP_DIR=" + (folder_ / "app").string(),
                  "LUMORA_USER_HIVE=" + user_hive().string(),
                  "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string(),
                  "DBUS_SYSTEM_BUS_ADDRESS=" + system_bus,
                  std::string("LD_PRELOAD=") + kFaketimeLibrary, "FAKETIME=@2011-02-05 " + time},
                 folder_ / "lumora.log");
  }
  std::string log_text() const { return read_text(folder_ / "lumora.log"); }
  fs::path user_hive() const { return folder_ / "user.reg"; }
  // The pattern of the 5 February 2011 row, or nothing while there is none.
  std::optional<std::string> day_row() const {
    const fs::path database = folder_ / "app" / "lme.lml";
    if (!fs::exists(database)) return std::nullopt;
    try {
      SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(
          db, "SELECT pattern FROM tbl_pattern WHERE dYear = 2011 AND dMonth = 2 AND dDay = 5");
      if (!query.executeStep()) return std::nullopt;
      return query.getColumn(0).getString();
    } catch (const SQLite::Exception&) {
      return std::nullopt;  // still being made from the template
    }
  }
  int wait_for_exit(pid_t pid) {
    std::optional<int> status;
    wait_until([&] { return (status = exit_status(pid)).has_value(); }, 15s);
    return status.value_or(-1);
  }

  XvfbServer x_;
  fs::path folder_;
  std::vector<pid_t> children_;
};

TEST_F(SleepSaveTest, BeforeSleepTheDaysRowIsSavedAndTheDelayLockReleased) {
  PrivateBus bus(folder_);
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  const pid_t logind = start_logind(bus.address);
  const pid_t program = launch(bus.address.toStdString());
  ASSERT_TRUE(logind_said("lock 1 taken: " + kDelayLock)) << logind_log() << log_text();
  std::this_thread::sleep_for(2s);  // a heartbeat or two into 10:10
  // Ten minutes into the hour: the first hourly save is fifty minutes away.
  EXPECT_EQ(day_row(), std::nullopt);

  ASSERT_EQ(kill(logind, SIGUSR1), 0);  // PrepareForSleep(true)
  ASSERT_TRUE(logind_said("lock 1 released")) << logind_log() << log_text();
  const std::optional<std::string> row = day_row();
  ASSERT_TRUE(row.has_value()) << "the lock went before the row was saved\n" << log_text();
  ASSERT_EQ(row->size(), 1440u);
  EXPECT_NE((*row)[10 * 60 + 10], 'X') << "the minute going on is in the row";
  const std::string hive = read_text(user_hive());
  EXPECT_NE(hive.find("\"pattern_date\"=\"05022011\""), std::string::npos) << hive;
  EXPECT_NE(hive.find("\"pattern_value\"=\"" + *row + "\""), std::string::npos) << hive;

  ASSERT_EQ(kill(logind, SIGUSR2), 0);  // PrepareForSleep(false): awake again
  ASSERT_TRUE(logind_said("lock 2 taken: " + kDelayLock)) << logind_log() << log_text();
  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program), 0) << log_text();
  EXPECT_TRUE(logind_said("lock 2 released")) << logind_log();
  EXPECT_EQ(lines_containing(log_text(), "before the machine sleeps"), 0) << log_text();
}

TEST_F(SleepSaveTest, WithoutASystemBusTheProgramStartsAndRunsAsBefore) {
  const pid_t program = launch("unix:path=" + (folder_ / "no-system-bus").string(), "10:10:54");
  // The heartbeat runs: the pattern reaches the registry at second 59.
  ASSERT_TRUE(wait_until(
      [&] { return read_text(user_hive()).find("\"pattern_value\"") != std::string::npos; }, 20s))
      << log_text();
  EXPECT_FALSE(exit_status(program).has_value()) << log_text();
  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program), 0) << log_text();
  EXPECT_TRUE(day_row().has_value()) << "the shutdown saves the day's row";
  EXPECT_EQ(lines_containing(log_text(), "lumora: no system bus ("), 1) << log_text();
  EXPECT_EQ(lines_containing(log_text(), "before the machine sleeps"), 1) << log_text();
}

TEST_F(SleepSaveTest, ASystemBusWithoutLogindIsSaidOnceAndChangesNothingElse) {
  PrivateBus bus(folder_);
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  const pid_t program = launch(bus.address.toStdString(), "10:10:54");
  ASSERT_TRUE(wait_until(
      [&] { return read_text(user_hive()).find("\"pattern_value\"") != std::string::npos; }, 20s))
      << log_text();
  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program), 0) << log_text();
  EXPECT_TRUE(day_row().has_value());
  EXPECT_EQ(lines_containing(log_text(), "before the machine sleeps"), 1) << log_text();
  EXPECT_EQ(lines_containing(log_text(), "lumora: logind is not on the system bus"), 1)
      << log_text();
}

}  // namespace
}  // namespace lumora::test

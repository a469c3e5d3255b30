// Online reporting end to end: the real program on its own desktop, pointed at a real
// lumora-report on 127.0.0.1 (on SQLite, and on a real PostgreSQL the test starts). The
// sign-up dialogue gets an account, the hourly upload stores the days, and the report
// address the program opens shows them in a real browser (headless Chromium).
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "journey.h"
#include "opener_standin.h"
#include "platform/connectivity.h"
#include "postgres_server.h"
#include "test_paths.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

enum class Store { SQLite, PostgreSQL };

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// lumora-report as a process of its own, on a port the kernel picks.
class ReportService {
 public:
  ReportService(const fs::path& folder, const std::vector<std::string>& store_arguments)
      : log_(folder / "report.log") {
    std::vector<std::string> argv{(fs::path(kBinDir) / "lumora-report").string(), "--listen",
                                  "127.0.0.1:0"};
    argv.insert(argv.end(), store_arguments.begin(), store_arguments.end());
    pid_ = spawn(argv, {}, log_);
    const std::regex listening("listening on (http://127\\.0\\.0\\.1:[0-9]+)");
    wait_until([&] {
      std::smatch found;
      const std::string text = read_text(log_);
      if (std::regex_search(text, found, listening)) base_ = found[1];
      return !base_.empty() || exit_status(pid_).has_value();
    });
  }
  ~ReportService() {
    kill(pid_, SIGTERM);
    if (!wait_until([&] { return exit_status(pid_).has_value(); }, 10s)) kill(pid_, SIGKILL);
  }
  const std::string& base_url() const { return base_; }
  std::string log() const { return read_text(log_); }

 private:
  fs::path log_;
  pid_t pid_ = -1;
  std::string base_;
};

struct StoredRow {
  int usage_total = 0;
  bool processed = false, uploaded = false;
};

std::optional<StoredRow> program_row(const fs::path& database, int day) {
  try {
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(
        db, "SELECT usageTotal, processed, uploaded FROM tbl_pattern WHERE dDay = ?");
    query.bind(1, day);
    if (!query.executeStep()) return std::nullopt;
    return StoredRow{query.getColumn(0).getInt(), query.getColumn(1).getInt() != 0,
                     query.getColumn(2).getInt() != 0};
  } catch (const std::exception&) {
    return std::nullopt;  // not made yet, or being written
  }
}

// Runs headless Chromium on the address; returns what it printed.
std::string chromium(const fs::path& folder, const std::vector<std::string>& what,
                     const std::string& address) {
  std::vector<std::string> argv{"chromium",
                                "--headless",
                                "--no-sandbox",
                                "--disable-gpu",
                                "--no-first-run",
                                "--disable-crash-reporter",
                                "--user-data-dir=" + (folder / "chromium").string(),
                                "--window-size=412,1600"};
  argv.insert(argv.end(), what.begin(), what.end());
  argv.push_back(address);
  const fs::path output = folder / "chromium.out";
  fs::remove(output);
  const pid_t pid = spawn(argv, {"HOME=" + folder.string()}, output);
  std::optional<int> status;
  if (!wait_until([&] { return (status = exit_status(pid)).has_value(); }, 60s)) kill(pid, SIGKILL);
  return read_text(output);
}

class ReportJourney : public Journey, public ::testing::WithParamInterface<Store> {};

TEST_P(ReportJourney, SignUpUploadAndTheReportPageInABrowser) {
  if (!SystemConnectivity().connected()) {
    GTEST_SKIP() << "the program sends nothing while this computer has no network connection";
  }
  std::vector<std::string> store_arguments{"--data", (desk_->folder() / "report-data").string()};
  if (GetParam() == Store::PostgreSQL) {
    PostgresServer& postgres = PostgresServer::shared();
    if (!postgres.running())
      GTEST_SKIP() << "PostgreSQL cannot be started here: " << postgres.reason();
    store_arguments = {"--database", postgres.url(postgres.create_database())};
  }
  ReportService service(desk_->folder(), store_arguments);
  ASSERT_FALSE(service.base_url().empty()) << service.log();

  // The administrator's part: the system hive names the service.
  std::ofstream(desk_->system_hive())
      << "Windows Registry Editor Version 5.00\r\n\r\n"
      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n"
      << "\"web_01\"=\"" << service.base_url() << "/soap\"\r\n"
      << "\"web_02\"=\"" << service.base_url() << "/soap\"\r\n"
      << "\"web_03\"=\"" << service.base_url() << "/report\"\r\n";
  // Analysis mode: no break window comes between the user and the dialogue's boxes.
  write_settings({{"breaks_enabled", "False"}});
  title_shows_clock_ = false;
  const OpenerStandIn opener;

  // A minute of the program's clock a second: midnight comes about 15 seconds in.
  desk_->launch({local_epoch(2011, 2, 5, 23, 45), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->tray_icon(); }))
      << desk_->log_text();

  // The sign-up through the tray menu's Online Reporting and the dialogue's three boxes.
  auto dialogue_box = [&]() -> std::optional<WindowInfo> {
    for (const WindowInfo& w : desk_->windows()) {
      if (w.name == "lumora" && w.width > 64) return w;
    }
    return std::nullopt;
  };
  ASSERT_TRUE(desk_->open_tray_menu()) << desk_->log_text();
  desk_->menu_keys({"o"});
  std::optional<WindowInfo> box;
  ASSERT_TRUE(wait_until([&] { return (box = dialogue_box()).has_value(); })) << desk_->log_text();
  desk_->click(box->x + 6, box->y + 6);  // the box's margin: focus, and no button hit
  desk_->type_text("anna@example.org");
  desk_->screenshot("e2e-report-sign-up");
  desk_->keys({"Return"});
  const unsigned long address_box = box->id;
  ASSERT_TRUE(wait_until([&] { return (box = dialogue_box()) && box->id != address_box; }))
      << "no terms box";
  desk_->keys({"Return"});  // Yes, the default button
  std::string account;
  ASSERT_TRUE(wait_until([&] {
    account = desk_->stored_system_value("Configuration", "config_01").value_or("0");
    return account != "0";
  })) << desk_->log_text()
      << service.log();
  EXPECT_EQ(account.size(), 15u) << account;
  // The box that waited for the answer closes as the number is stored; the outcome box
  // follows it.
  std::this_thread::sleep_for(500ms);
  const unsigned long terms_box = box->id;
  ASSERT_TRUE(wait_until([&] { return (box = dialogue_box()) && box->id != terms_box; }))
      << "no outcome box";
  desk_->screenshot("e2e-report-signed-up");
  desk_->keys({"Return"});
  ASSERT_TRUE(wait_until([&] { return !dialogue_box(); }));

  // The typist works on through midnight until the hourly upload after it has sent
  // yesterday's day and the service accepted it.
  ASSERT_TRUE(drive(
      [&] {
        const auto yesterday = program_row(desk_->database(), 5);
        return yesterday && yesterday->processed && yesterday->uploaded;
      },
      true, 150s))
      << "yesterday was not uploaded\n"
      << desk_->log_text() << service.log();
  const std::optional<StoredRow> yesterday = program_row(desk_->database(), 5);
  ASSERT_TRUE(yesterday);
  EXPECT_GT(yesterday->usage_total, 0);
  const auto today = program_row(desk_->database(), 6);
  ASSERT_TRUE(today);
  EXPECT_FALSE(today->processed);
  EXPECT_FALSE(today->uploaded);

  // Online Reporting again: now it opens the report address in the browser.
  ASSERT_TRUE(desk_->open_tray_menu()) << desk_->log_text();
  desk_->menu_keys({"o"});
  const auto opened = opener.received_arguments();
  ASSERT_TRUE(opened) << "the program opened nothing";
  ASSERT_EQ(opened->size(), 1u);
  const std::string report = opened->front();
  EXPECT_EQ(report.rfind(service.base_url() + "/report?p1=", 0), 0u) << report;
  EXPECT_EQ(report.find(account), std::string::npos) << "the account number travels scrambled";
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();

  const std::string page = chromium(desk_->folder(), {"--dump-dom"}, report);
  EXPECT_NE(page.find("Keyboard usage of"), std::string::npos) << page;
  EXPECT_NE(page.find("Sat 5 Feb 2011"), std::string::npos) << page;
  const std::regex day_row(
      "<tr data-date=\"2011-02-05\">.*?<td class=\"usage[^\"]*\">([0-9]+)</td>");
  std::smatch row;
  ASSERT_TRUE(std::regex_search(page, row, day_row)) << page;
  EXPECT_EQ(std::stoi(row[1]), yesterday->usage_total)
      << "the page shows another usage than the program sent";
  EXPECT_NE(page.find("data-date=\"2011-02-06\""), std::string::npos) << "today's day so far";

  const fs::path artifacts = fs::path(kBinDir).parent_path() / "artifacts";
  const fs::path shot =
      artifacts / (std::string("e2e-report-page-") +
                   (GetParam() == Store::SQLite ? "sqlite" : "postgresql") + ".png");
  fs::remove(shot);
  chromium(desk_->folder(), {"--screenshot=" + shot.string(), "--hide-scrollbars"}, report);
  EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << "no screenshot of the report page";
}

INSTANTIATE_TEST_SUITE_P(Stores, ReportJourney, ::testing::Values(Store::SQLite, Store::PostgreSQL),
                         [](const auto& row) {
                           return row.param == Store::SQLite ? "SQLite" : "PostgreSQL";
                         });

}  // namespace
}  // namespace lumora::test

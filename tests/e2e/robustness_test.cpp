// The real world against the real program: kills at any moment, clocks that jump, a disk that
// fills up or turns read-only, and an X server that goes away.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "http_recorder.h"
#include "journey.h"
#include "lumora_version.h"
#include "test_paths.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Minutes of the day the pattern holds data for.
std::vector<int> recorded_minutes(const std::string& pattern) {
  std::vector<int> minutes;
  for (int m = 0; m < static_cast<int>(pattern.size()); ++m) {
    if (pattern[m] != 'X') minutes.push_back(m);
  }
  return minutes;
}

class Robustness : public Journey {};

TEST_F(Robustness, KilledAtRandomMomentsLosesAtMostTheMinutesSinceTheLastSave) {
  std::random_device seed_source;
  const unsigned seed = seed_source();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> life_ms(0, 3000);
  std::string kept(1440, 'X');

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each round starts shortly before an hour's end, so kills also fall near the hourly
    // database save, and at a faked speed of 60 there is a registry save every real second.
    const std::int64_t start = local_epoch(2011, 2, 5, round + 1, 58, 20);
    // Debug mode: the main window's title tells the program's own clock, which libfaketime
    // starts only once the program runs, a moment after the launch.
    desk_->launch({start, 60, "", false}, {kDebugSwitch});
    const auto kill_at =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(life_ms(random));
    // The first and the last clock the title showed: the program was up at the first, and
    // every second 59 before the last had its beat before the kill.
    std::optional<std::pair<int, int>> ready_at, last_seen;
    bool window_asked = false;
    while (std::chrono::steady_clock::now() < kill_at) {
      if (!window_asked && desk_->tray_icon() && !desk_->main_window()) {
        const WindowInfo icon = *desk_->tray_icon();
        desk_->click(icon.x + icon.width / 2, icon.y + icon.height / 2);
        window_asked = true;
      }
      if (const auto clock = desk_->title_clock()) {
        if (!ready_at) ready_at = clock;
        last_seen = clock;
      }
      std::this_thread::sleep_for(10ms);
    }
    desk_->kill_now();

    std::string pattern;
    ASSERT_NO_THROW(pattern = desk_->stored_pattern()) << "the hive cannot be read after a kill";
    // A kill before the first minute's save leaves a hive with the settings only.
    if (!pattern.empty()) {
      ASSERT_EQ(pattern.size(), 1440u);
      EXPECT_EQ(desk_->stored_value("Statistics", "pattern_date"), "05022011");
    }
    if (fs::exists(desk_->database()) && fs::file_size(desk_->database()) > 0) {
      ASSERT_NO_THROW(EXPECT_EQ(desk_->database_integrity(), "ok"));
      ASSERT_NO_THROW(desk_->day_rows());
    }
    // Nothing saved before is lost ...
    if (!recorded_minutes(kept).empty()) {
      ASSERT_FALSE(pattern.empty()) << "the saved pattern is gone";
    }
    for (const int m : recorded_minutes(kept)) {
      ASSERT_NE(pattern[m], 'X') << "minute " << m << " was saved before and is gone";
    }
    // ... and of this run only the minutes since its last save are: every minute that ran
    // whole once the program was up has ended before the last beat the title showed.
    if (ready_at && ready_at->first + 1 < last_seen->first) {
      SCOPED_TRACE("the title's clock went from minute " + std::to_string(ready_at->first) +
                   " second " + std::to_string(ready_at->second) + " to minute " +
                   std::to_string(last_seen->first) + " second " +
                   std::to_string(last_seen->second));
      ASSERT_FALSE(pattern.empty()) << "a whole minute ran and nothing was saved";
      for (int m = ready_at->first + 1; m < last_seen->first; ++m) {
        EXPECT_NE(pattern[m], 'X') << "minute " << m << " ran and was not saved";
      }
    }
    if (!pattern.empty()) kept = pattern;
  }

  // A last ordinary run finds the day whole and saves its row.
  desk_->launch({local_epoch(2011, 2, 5, 22, 0), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 1u);
  for (const int m : recorded_minutes(kept)) EXPECT_NE(rows[0].pattern[m], 'X') << "minute " << m;
}

// The Micro Pause grid every 6 minutes, so a break is handled shortly before the clocks go
// back and its minute comes round again within the hour.
TEST_F(Robustness, TheClocksGoingBackAnHourShowNoBreakTwiceAndKeepOneDayRow) {
  write_settings({{"break1_space_value", "5"}});
  // 01:36 British Summer Time on the night the clocks go back at 02:00 to 01:00.
  desk_->launch({utc_epoch(2011, 10, 30, 0, 36), 60, "Europe/London", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->title_clock(); }))
      << desk_->log_text();

  // The first pass through the hour: the 01:54 Micro Pause (the first after the quarter of an
  // hour that follows a start).
  ASSERT_TRUE(drive_to_minute(119, true)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_NEAR(breaks_seen_[0].minute, 114, 1);  // the title may still show the minute before
  // 02:00 summer time is 01:00 winter time.
  ASSERT_TRUE(drive([&] { return program_minute() < 100; }, true, 30s));
  ASSERT_TRUE(drive_to_minute(117, true)) << desk_->log_text();
  EXPECT_EQ(breaks_seen_.size(), 1u)
      << "a break of the repeated hour came again at minute " << breaks_seen_.back().minute;
  ASSERT_TRUE(desk_->running()) << desk_->log_text();
  EXPECT_EQ(desk_->stored_value("Statistics", "pattern_date"), "30102011");
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].day, 30);
}

TEST_F(Robustness, ClockJumpsForwardInTheDayAndOverNightShowNoBurstAndSaveEachDay) {
  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", true}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->title_clock(); }))
      << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(9 * 60 + 36, true));

  // Four hours on in an instant (a manual change): the Micro Pauses of 09:48 to 13:39 are
  // past and none of them shows; the next is 14:00.
  desk_->move_clock(4 * 3600 + 5 * 60);
  ASSERT_TRUE(drive_to_minute(13 * 60 + 52, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;

  // Suspended over night: the program stops, the clock goes on to 07:10 the next morning.
  kill(desk_->program(), SIGSTOP);
  desk_->move_clock((24 * 60 + 7 * 60 + 10 - (13 * 60 + 52)) * 60);
  kill(desk_->program(), SIGCONT);
  ASSERT_TRUE(
      drive([&] { return desk_->stored_value("Statistics", "pattern_date") == "06022011"; }, true))
      << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(7 * 60 + 19, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  ASSERT_TRUE(desk_->running()) << desk_->log_text();

  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].day, 5);
  // The evening of the day the computer went to sleep is kept in its row.
  EXPECT_EQ(rows[0].pattern.substr(13 * 60 + 45, 5), "AAAAA");
  EXPECT_EQ(rows[1].day, 6);
  EXPECT_EQ(rows[1].pattern.substr(7 * 60 + 12, 5), "AAAAA");
}

// A small file system of its own for the program's files, so it can be filled and turned
// read-only.
class SmallDisk : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    if (mount("lumora-test", desk_->home().c_str(), "tmpfs", 0, "size=2m,mode=0755") != 0) {
      GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                   << "); this test needs root in a container that allows mounts";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (desk_ && desk_->running()) desk_->kill_now();
    if (bound_) umount2(desk_->home().c_str(), MNT_DETACH);
    if (mounted_) umount2(desk_->home().c_str(), MNT_DETACH);
  }
  void fill_disk() {
    std::ofstream filler(desk_->home() / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  std::vector<std::string> file_names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(desk_->home()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::optional<WindowInfo> failure_box() {
    for (const WindowInfo& w : desk_->windows()) {
      if (w.name == "Lumora" && w.width > 64 && w.width != 554) return w;
    }
    return std::nullopt;
  }
  int failure_boxes() {
    int count = 0;
    for (const WindowInfo& w : desk_->windows())
      count += w.name == "Lumora" && w.width > 64 && w.width != 554;
    return count;
  }
  bool mounted_ = false;
  bool bound_ = false;
};

TEST_F(SmallDisk, AFullDiskAndThenAReadOnlyOneGiveAClearMessageAndNoBrokenFile) {
  desk_->launch({local_epoch(2011, 2, 5, 9, 20), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(wait_until([&] { return desk_->stored_minute(9 * 60 + 21) != 'X'; }));
  const std::vector<std::string> files_before = file_names();

  // The disk fills up: the next minute's save fails, the user is told, the hive stays whole.
  fill_disk();
  ASSERT_TRUE(wait_until([&] { return failure_box().has_value(); })) << desk_->log_text();
  desk_->screenshot("e2e-disk-full");
  // A save fails every faked minute (each real second); the same failure of the same file
  // shows no second box.
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(failure_boxes(), 1) << desk_->log_text();
  EXPECT_NE(desk_->log_text().find("the disk is full"), std::string::npos) << desk_->log_text();
  EXPECT_NE(desk_->log_text().find("No space left on device"), std::string::npos)
      << desk_->log_text();
  std::string pattern;
  ASSERT_NO_THROW(pattern = desk_->stored_pattern());
  EXPECT_EQ(pattern.size(), 1440u);
  EXPECT_TRUE(desk_->running());

  // Room again, then the folder turns read-only: the same, and the row of the day cannot be
  // saved at the end but the database stays sound.
  fs::remove(desk_->home() / "filler");
  ASSERT_TRUE(wait_until([&] {
    std::string now;
    try {
      now = desk_->stored_pattern();
    } catch (...) {
      return false;
    }
    return now != pattern;
  })) << "the saves did not resume once there was room";
  // A read-only view over the folder: the files the program holds open stay as they are,
  // as on a home that the system turned read-only.
  ASSERT_EQ(mount(desk_->home().c_str(), desk_->home().c_str(), nullptr, MS_BIND, nullptr), 0)
      << std::strerror(errno);
  bound_ = true;
  ASSERT_EQ(
      mount(nullptr, desk_->home().c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
      << std::strerror(errno);
  const std::string read_only_pattern = desk_->stored_pattern();
  ASSERT_TRUE(wait_until([&] {
    return desk_->log_text().find("Read-only file system") != std::string::npos;
  })) << desk_->log_text();
  EXPECT_TRUE(desk_->running());
  EXPECT_EQ(desk_->terminate(), 0) << desk_->log_text();
  EXPECT_EQ(desk_->stored_pattern(), read_only_pattern);
  EXPECT_EQ(desk_->database_integrity(), "ok");
  EXPECT_EQ(file_names(), files_before) << "a file was left behind";

  // A start on the read-only folder says what is wrong, names the folder, and runs on with
  // its breaks and the day in memory; nothing is written.
  desk_->launch({local_epoch(2011, 2, 5, 10, 0), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return failure_box().has_value() || !desk_->running(); }))
      << desk_->log_text();
  desk_->screenshot("e2e-read-only-start");
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  EXPECT_TRUE(desk_->running()) << desk_->log_text();
  EXPECT_NE(desk_->log_text().find("Lumora cannot save anything: its folder \"" +
                                   desk_->app_folder().string() + "\""),
            std::string::npos)
      << desk_->log_text();
  EXPECT_EQ(desk_->terminate(), 0) << desk_->log_text();
  EXPECT_EQ(desk_->stored_pattern(), read_only_pattern);
  EXPECT_EQ(desk_->database_integrity(), "ok");
}

TEST_F(Robustness, TheXServerGoingAwaySavesTheDaysRow) {
  desk_->launch({local_epoch(2011, 2, 5, 9, 10), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(9 * 60 + 15, true));
  desk_->kill_x_server();
  desk_->wait_for_exit();
  ASSERT_FALSE(desk_->running());
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 1u) << desk_->log_text();
  EXPECT_EQ(rows[0].pattern.substr(9 * 60 + 11, 3), "AAA");
}

// The account and the upload address as an administrator sets them, for client 73, whose
// uploads come every odd minute.
void write_machine_settings(const fs::path& hive, const std::string& upload_address) {
  std::ofstream(hive) << "Windows Registry Editor Version 5.00\r\n\r\n"
                      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n"
                      << "\"config_01\"=\"73\"\r\n"
                      << "\"web_02\"=\"" << upload_address << "\"\r\n";
}

// The database a first start would make, with yesterday's row of this user still to send.
void store_yesterday(const fs::path& database, const std::string& user) {
  fs::create_directories(database.parent_path());
  fs::copy_file(fs::path(kBinDir) / "lme.lmt", database);
  SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement insert(
      db,
      "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, dDay, pattern, "
      "usageLimit) VALUES (73, 'desk7', ?, 2011, 2, 4, ?, 240)");
  insert.bind(1, user);
  insert.bind(2, std::string(480, 'X') + "AAALL" + std::string(955, 'X'));
  insert.exec();
}

std::string yesterdays_message(const std::string& user) {
  return "<SOAP:Envelope "
         "xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP:Header></SOAP:Header>"
         "<SOAP:Body><m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\"><LM_CLIENT>73</LM_CLIENT>"
         "<LM_MACHINE>desk7</LM_MACHINE><LM_LOGON>" +
         user +
         "</LM_LOGON><LM_DATE>4-Feb-2011</LM_DATE><LM_TIME_FIRST>8:0</LM_TIME_FIRST>"
         "<LM_TIME_LAST>8:2</LM_TIME_LAST><LM_USAGE_MINUTES>3</LM_USAGE_MINUTES>"
         "<LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD><LM_LOGON_MINUTES>5</LM_LOGON_MINUTES>"
         "<LM_USAGE_PATTERN>480X3A2L955X</LM_USAGE_PATTERN><LMV></LMV><LM_VERSION>" +
         std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "</LM_VERSION></m:DoData></SOAP:Body></SOAP:Envelope>";
}

bool maps_a_web_library(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  for (const char* library : {"libcurl", "libssl", "libcrypto", "libgnutls", "libnghttp2"}) {
    if (text.find(library) != std::string::npos) return true;
  }
  return text.empty();
}

TEST_F(Robustness, AServiceAnsweringAByteASecondHoldsNoHeartbeatAndIsAbandonedAtTheEnd) {
  TricklingServer slow(dodata_response("done_1"), 1s);
  write_machine_settings(desk_->home() / "system.reg", slow.url("/upload"));
  const std::string user = getpwuid(getuid())->pw_name;
  store_yesterday(desk_->database(), user);
  // The quiet five minutes end a little after 09:38:30 (the start itself takes some simulated
  // seconds), so the first upload goes at 09:39:01. On this clock the helper's own limits
  // (two simulated minutes) would end the exchange two minutes later.
  desk_->launch({local_epoch(2011, 2, 5, 9, 33, 30), 10, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  // Not a first run: the tray icon shows the window whose title tells the program's clock.
  const WindowInfo icon = *desk_->tray_icon();
  desk_->click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  EXPECT_FALSE(maps_a_web_library(desk_->program()));

  ASSERT_TRUE(drive([&] { return !slow.bodies().empty(); }, true)) << desk_->log_text();
  const int sent_at = program_minute();
  EXPECT_EQ(sent_at % 2, 1) << "an odd minute";
  // Yesterday goes first, byte for byte as it always went.
  EXPECT_EQ(slow.bodies()[0], yesterdays_message(user));

  // The answer trickles in while the heartbeat goes on: the typing of the minute the request
  // went out in is saved at its end, and the clock moves on into the next minute.
  ASSERT_TRUE(drive_to_minute(sent_at + 1, true)) << desk_->log_text();
  EXPECT_EQ(desk_->stored_minute(sent_at), 'A');
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
  EXPECT_EQ(slow.bodies().size(), 1u);
  EXPECT_TRUE(debug_lines("Web Upload :: ").empty()) << "no answer has come";
  // The exchange is the helper's: the program itself still maps no HTTP or TLS library.
  EXPECT_FALSE(maps_a_web_library(desk_->program()));

  // SIGTERM ends the program at once: the exchange is abandoned, the service sees the
  // connection close before its answer is through, and yesterday stays to be sent again.
  EXPECT_EQ(desk_->terminate(), 0) << desk_->log_text();
  EXPECT_TRUE(wait_until([&] { return slow.open_connections() == 0; }, 10s));
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
  EXPECT_TRUE(debug_lines("Web Upload :: ").empty());
  EXPECT_EQ(desk_->database_integrity(), "ok");
  SQLite::Database db(desk_->database().string(), SQLite::OPEN_READONLY);
  SQLite::Statement yesterday(db, "SELECT processed, uploaded FROM tbl_pattern WHERE dDay = 4");
  ASSERT_TRUE(yesterday.executeStep());
  EXPECT_NE(yesterday.getColumn(0).getInt(), 0);
  EXPECT_EQ(yesterday.getColumn(1).getInt(), 0);
}

}  // namespace
}  // namespace lumora::test

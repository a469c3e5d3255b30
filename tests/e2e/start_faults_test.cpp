// Files and locks as real machines have them, against the real program's start: settings
// files that cannot be fully read, a huge one, values of the wrong type or size, a database
// locked by another program or readable by everyone, a planted instance lock, and signals
// while the start waits or shows its error. Each must leave Lumora running (or end it when
// asked to) and the user's files whole.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "http_recorder.h"
#include "journey.h"
#include "persistence/registry_hive.h"
#include "test_paths.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";
constexpr const char* kConfiguration =
    "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n";

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

fs::perms mode_of(const fs::path& file) { return fs::status(file).permissions() & fs::perms::all; }

// The copies a damaged file was kept as, beside it.
std::vector<fs::path> damaged_copies(const fs::path& hive) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(hive.parent_path())) {
    if (entry.path().filename().string().rfind(hive.filename().string() + ".damaged-", 0) == 0)
      copies.push_back(entry.path());
  }
  return copies;
}

class StartFaults : public Journey {
 protected:
  void TearDown() override {
    if (desk_ && desk_->running()) desk_->kill_now();
  }

 public:
  // A box of the program other than the main window and the tray icon.
  std::optional<WindowInfo> message_box() {
    for (const WindowInfo& w : desk_->windows()) {
      if (w.name == "Lumora" && w.width > 64 && w.width != 554) return w;
    }
    return std::nullopt;
  }
  bool started() { return desk_->tray_icon().has_value(); }
  // Every file of the home folder gone, the program ended first.
  void fresh_home() {
    if (desk_->running()) desk_->kill_now();
    for (const auto& entry : fs::directory_iterator(desk_->home())) fs::remove_all(entry.path());
    desk_->set_launch_wrapper({});
  }
  // Twenty times as fast by default, so the pattern's save at second 59 comes within
  // seconds (and the start's wait for a locked database passes as fast).
  pid_t start(const std::vector<std::string>& environment = {}, int rate = 20) {
    return desk_->launch({std::time(nullptr), rate, "", false}, {}, environment);
  }
  // The stored pattern has the minute the program is in: its heartbeat runs and saves.
  bool heartbeat_saves() {
    const auto minute_now = [&] {
      const std::time_t now = static_cast<std::time_t>(desk_->program_epoch());
      std::tm local{};
      localtime_r(&now, &local);
      return local.tm_hour * 60 + local.tm_min;
    };
    const int first = minute_now();
    return wait_until(
        [&] {
          try {
            const std::string pattern = desk_->stored_pattern();
            const int now = minute_now();
            return pattern.size() == 1440 && now != first && pattern[(now + 1439) % 1440] != 'X';
          } catch (...) {
            return false;
          }
        },
        20s);
  }
  void copy_template_database() {
    fs::create_directories(desk_->app_folder());
    fs::copy_file(fs::path(kBinDir) / "lme.lmt", desk_->database(),
                  fs::copy_options::overwrite_existing);
  }
  // The sign-up from the tray menu: the address, then Yes to the terms.
  void sign_up_from_the_tray_menu(const std::string& email) {
    const auto focus_and_keys = [&](const WindowInfo& w, const std::vector<std::string>& keys) {
      const pid_t focus = spawn({"xdotool", "windowfocus", "--sync", std::to_string(w.id)},
                                {"DISPLAY=" + desk_->display()});
      wait_until([&] { return exit_status(focus).has_value(); }, 5s);
      desk_->keys(keys);
    };
    const auto dialogue = [&] { return desk_->window_named("lumora"); };
    ASSERT_TRUE(desk_->open_tray_menu()) << desk_->log_text();
    desk_->menu_keys({"o"});
    std::optional<WindowInfo> asked;
    ASSERT_TRUE(wait_until([&] { return (asked = dialogue()).has_value(); }, 10s))
        << desk_->log_text();
    focus_and_keys(*asked, {});
    desk_->type_text(email);
    desk_->keys({"Return"});
    // The terms box takes the address box's place; Yes is its default button.
    const auto address_box = asked->id;
    ASSERT_TRUE(wait_until(
        [&] {
          asked = dialogue();
          return asked && asked->id != address_box;
        },
        10s))
        << desk_->log_text();
    focus_and_keys(*asked, {"Return"});
  }
};

// The session of the planted-lock case. The program turns a planted lock down for one in the
// user's folder under /tmp, which every test on the machine shares, so the name is this
// test's own.
std::string planted_lock_session() { return "planted-" + std::to_string(getpid()); }

struct StartCase {
  std::string name;
  // Makes the files of the case before the start; answers extra environment for the program.
  std::function<std::vector<std::string>(StartFaults&, DesktopSession&)> prepare;
  // Looks at the running program and its files.
  std::function<void(StartFaults&, DesktopSession&)> check;
};

TEST_F(StartFaults, BadFilesAndLocksNeverStopTheStartAndLoseNothing) {
  DesktopSession& desk = *desk_;
  const auto settings_with = [&](const std::string& lines) {
    write_file(desk.user_hive(), std::string(kHeader) + kConfiguration + lines);
  };
  // A damaged user.reg: the start goes on, the file is kept aside byte for byte, the values
  // that could be read stay, and one box tells where the old copy is.
  const auto kept_aside = [](const std::string& original, bool values_kept) {
    return [original, values_kept](StartFaults& t, DesktopSession& d) {
      ASSERT_TRUE(wait_until([&] { return t.message_box().has_value(); })) << d.log_text();
      const std::vector<fs::path> copies = damaged_copies(d.user_hive());
      ASSERT_EQ(copies.size(), 1u) << d.log_text();
      EXPECT_EQ(file_text(copies[0]), original);
      EXPECT_NE(d.log_text().find(copies[0].string()), std::string::npos) << d.log_text();
      EXPECT_NE(d.log_text().find(d.user_hive().string()), std::string::npos) << d.log_text();
      if (values_kept) {
        EXPECT_EQ(d.stored_value("Configuration", "break1_space_value"), "7");
      }
      EXPECT_TRUE(t.heartbeat_saves()) << d.log_text();
    };
  };
  const std::string garbage = std::string(kHeader) + kConfiguration +
                              "\"break1_space_value\"=\"7\"\r\nthis line is not a value\r\n";
  const std::string binary = std::string(
      "\x7F"
      "ELF\x02\x01\x01\0\0\0\xFF\xFE\n\x01\x02",
      16);
  const std::string huge = std::string(kHeader) + kConfiguration +
                           "\"break1_space_value\"=\"7\"\r\n\"filler\"=\"" +
                           std::string(1u << 20, 'x') + "\"\r\n";

  // Exactly as large as a settings file may be: read whole. A save that would make it larger
  // is refused with the reason and the file stays as it was, for this run and the next start.
  const std::string at_limit = [] {
    const std::string head =
        std::string(kHeader) + kConfiguration + "\"break1_space_value\"=\"7\"\r\n\"filler\"=\"";
    const std::string end = "\"\r\n";
    return head + std::string(kMaxHiveBytes - head.size() - end.size(), 'x') + end;
  }();

  const std::vector<StartCase> cases = {
      {"a line that is not a value",
       [&](StartFaults&, DesktopSession& d) {
         write_file(d.user_hive(), garbage);
         return std::vector<std::string>{};
       },
       kept_aside(garbage, true)},
      {"a binary file",
       [&](StartFaults&, DesktopSession& d) {
         write_file(d.user_hive(), binary);
         return std::vector<std::string>{};
       },
       kept_aside(binary, false)},
      {"a hive over 1 MiB",
       [&](StartFaults&, DesktopSession& d) {
         write_file(d.user_hive(), huge);
         return std::vector<std::string>{};
       },
       [&](StartFaults& t, DesktopSession& d) {
         kept_aside(huge, false)(t, d);
         EXPECT_NE(d.log_text().find("more than the 1048576 bytes"), std::string::npos)
             << d.log_text();
         EXPECT_LT(fs::file_size(d.user_hive()), 20000u);
       }},
      {"a hive of exactly 1 MiB",
       [&](StartFaults&, DesktopSession& d) {
         write_file(d.user_hive(), at_limit);
         return std::vector<std::string>{};
       },
       [&](StartFaults& t, DesktopSession& d) {
         const std::string refused =
             "in its settings file " + d.user_hive().string() + ": the new file would be ";
         ASSERT_TRUE(wait_until([&] { return d.log_text().find(refused) != std::string::npos; }))
             << d.log_text();
         const std::string log = d.log_text();
         EXPECT_NE(log.find("more than the 1048576 bytes a settings file may have. Lumora keeps "
                            "running with the values it has in memory."),
                   std::string::npos)
             << log;
         EXPECT_TRUE(damaged_copies(d.user_hive()).empty());
         EXPECT_EQ(file_text(d.user_hive()), at_limit);
         EXPECT_EQ(d.stored_value("Configuration", "break1_space_value"), "7");
         ASSERT_EQ(d.terminate(), 0) << d.log_text();
         // The next start reads it whole again: nothing set aside, the settings as they were.
         t.start();
         ASSERT_TRUE(wait_until([&] { return t.started(); })) << d.log_text();
         EXPECT_TRUE(damaged_copies(d.user_hive()).empty());
         EXPECT_EQ(file_text(d.user_hive()), at_limit);
       }},
      {"an ANSI export with a Latin-1 letter",
       [&](StartFaults&, DesktopSession&) {
         settings_with("\"break1_message\"=\"Pause f\xFCr die H\xE4nde\"\r\n");
         return std::vector<std::string>{};
       },
       [](StartFaults& t, DesktopSession& d) {
         EXPECT_TRUE(t.heartbeat_saves()) << d.log_text();
         EXPECT_EQ(d.stored_value("Configuration", "break1_message"),
                   "Pause f\xC3\xBCr die H\xC3\xA4nde");
         EXPECT_FALSE(t.message_box().has_value());
         EXPECT_TRUE(damaged_copies(d.user_hive()).empty());
       }},
      {"a dword where text belongs and an interval too large",
       [&](StartFaults&, DesktopSession&) {
         settings_with(
             "\"break1_message\"=dword:00000001\r\n\"break1_space_value\"=\"2147483647\"\r\n");
         return std::vector<std::string>{};
       },
       [](StartFaults& t, DesktopSession& d) {
         EXPECT_TRUE(t.heartbeat_saves()) << d.log_text();
         const std::string log = d.log_text();
         for (const std::string& said :
              {"break1_message in " + d.user_hive().string(),
               std::string("default \"Micro Pause\""),
               "break1_space_value holds 2147483647 in " + d.user_hive().string(),
               std::string("default \"20\"")}) {
           EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
         }
         EXPECT_FALSE(t.message_box().has_value());
       }},
      {"a database readable by everyone",
       [](StartFaults& t, DesktopSession& d) {
         t.copy_template_database();
         fs::permissions(d.database(), fs::perms(0644));
         return std::vector<std::string>{};
       },
       [](StartFaults& t, DesktopSession& d) {
         ASSERT_TRUE(t.started()) << d.log_text();
         EXPECT_EQ(mode_of(d.database()), fs::perms(0600));
         ASSERT_EQ(d.terminate(), 0) << d.log_text();
         for (const char* journal : {"-wal", "-shm"}) {
           const fs::path file = fs::path(d.database()).concat(journal);
           if (fs::exists(file)) {
             EXPECT_EQ(mode_of(file), fs::perms(0600)) << file;
           }
         }
         EXPECT_EQ(d.day_rows().size(), 1u);
       }},
      {"a planted, linked instance lock",
       [](StartFaults&, DesktopSession& d) {
         const fs::path runtime = d.home() / "runtime";
         fs::create_directories(runtime);
         fs::permissions(runtime, fs::perms(0700));
         write_file(d.home() / "someone-elses", "x");
         fs::create_symlink(d.home() / "someone-elses",
                            runtime / ("lumora-" + planted_lock_session() + ".lock"));
         return std::vector<std::string>{"XDG_RUNTIME_DIR=" + runtime.string(),
                                         "XDG_SESSION_ID=" + planted_lock_session()};
       },
       [](StartFaults& t, DesktopSession& d) {
         ASSERT_TRUE(wait_until([&] { return t.started(); })) << d.log_text();
         // A second copy in the same session still sees the first and leaves.
         const pid_t second =
             spawn({(fs::path(kBinDir) / "lumora").string()},
                   {"DISPLAY=" + d.display(), "LUMORA_APP_DIR=" + d.app_folder().string(),
                    "LUMORA_USER_HIVE=" + d.user_hive().string(),
                    "LUMORA_SYSTEM_HIVE=" + (d.home() / "system.reg").string(),
                    "XDG_RUNTIME_DIR=" + (d.home() / "runtime").string(),
                    "XDG_SESSION_ID=" + planted_lock_session()});
         std::optional<int> status;
         ASSERT_TRUE(wait_until([&] { return (status = exit_status(second)).has_value(); }, 15s));
         EXPECT_EQ(*status, 0);
         EXPECT_EQ(file_text(d.home() / "someone-elses"), "x");
         EXPECT_TRUE(d.running());
         EXPECT_FALSE(t.message_box().has_value());
       }},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_home();
    const std::vector<std::string> environment = c.prepare(*this, desk);
    start(environment);
    ASSERT_TRUE(wait_until([&] { return started() || !desk.running(); })) << desk.log_text();
    ASSERT_TRUE(desk.running()) << "the start stopped: " << desk.log_text();
    c.check(*this, desk);
    if (desk.running()) {
      EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
    }
  }
}

TEST_F(StartFaults, ADatabaseLockedAtStartIsWaitedForReportedAndGivenTheDayOnceFree) {
  copy_template_database();
  auto holder =
      std::make_unique<SQLite::Database>(desk_->database().string(), SQLite::OPEN_READWRITE);
  holder->exec("PRAGMA journal_mode=DELETE");
  holder->exec("BEGIN EXCLUSIVE");
  start();
  // The start waits a while for the lock, then goes on and says so.
  ASSERT_TRUE(wait_until([&] { return started() || !desk_->running(); }, 40s)) << desk_->log_text();
  ASSERT_TRUE(desk_->running()) << desk_->log_text();
  ASSERT_TRUE(wait_until([&] { return message_box().has_value(); })) << desk_->log_text();
  EXPECT_NE(desk_->log_text().find("is locked by another program"), std::string::npos)
      << desk_->log_text();
  EXPECT_TRUE(heartbeat_saves()) << desk_->log_text();
  holder->exec("COMMIT");
  holder.reset();
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  EXPECT_EQ(desk_->day_rows().size(), 1u) << desk_->log_text();
}

TEST_F(StartFaults, SignalsEndTheProgramWhileTheStartWaitsAndWhileItsErrorBoxIsOpen) {
  // Waiting for a locked database.
  copy_template_database();
  {
    SQLite::Database holder(desk_->database().string(), SQLite::OPEN_READWRITE);
    holder.exec("PRAGMA journal_mode=DELETE");
    holder.exec("BEGIN EXCLUSIVE");
    start({}, 1);  // the real clock: the start waits some ten seconds for the lock
    std::this_thread::sleep_for(2500ms);
    ASSERT_TRUE(desk_->running()) << desk_->log_text();
    kill(desk_->program(), SIGTERM);
    EXPECT_EQ(desk_->wait_for_exit(3s), 128 + SIGTERM) << desk_->log_text();
  }
  // The start-up error box of a file that is not a database.
  fresh_home();
  fs::create_directories(desk_->app_folder());
  write_file(desk_->database(), "this is not a database");
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    start();
    ASSERT_TRUE(wait_until([&] { return message_box().has_value() || !desk_->running(); }))
        << desk_->log_text();
    ASSERT_TRUE(desk_->running()) << desk_->log_text();
    kill(desk_->program(), number);
    EXPECT_EQ(desk_->wait_for_exit(3s), 128 + number) << desk_->log_text();
  }
}

// The administrator's system.reg is read-only for the program (a read-only bind mount in a
// mount namespace of the program's own, since the tests run as root, whom file modes do
// not stop): the start and the heartbeat need nothing written there; a sign-up's new account
// number does, and the message names that file and says it is read-only.
TEST_F(StartFaults, AReadOnlySystemHiveIsNoErrorUntilASignUpChangesTheAccountNumber) {
  HttpRecorder service;
  service.reply_with({200, "text/xml", dodata_response("12345")});
  const fs::path system_hive = desk_->home() / "system.reg";
  // As an administrator may share it: the addresses, and no account number yet.
  write_file(system_hive, std::string(kHeader) +
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n"
                              "\"web_01\"=\"" +
                              service.url() +
                              "\"\r\n"
                              "\"web_04\"=\"http://127.0.0.1/newer\"\r\n");
  const std::string before = file_text(system_hive);
  const std::string file = system_hive.string();
  desk_->set_launch_wrapper({"unshare", "-m", "--propagation", "private", "sh", "-c",
                             "mount --bind '" + file + "' '" + file +
                                 "' && mount -o remount,ro,bind '" + file + "' '" + file +
                                 "' && exec \"$0\" \"$@\""});
  start();
  ASSERT_TRUE(wait_until([&] { return started() || !desk_->running(); })) << desk_->log_text();
  if (!desk_->running() && desk_->log_text().find("mount") != std::string::npos)
    GTEST_SKIP() << "no private read-only mount here: " << desk_->log_text();
  ASSERT_TRUE(desk_->running()) << desk_->log_text();
  EXPECT_TRUE(heartbeat_saves()) << desk_->log_text();
  EXPECT_FALSE(message_box().has_value()) << desk_->log_text();

  ASSERT_NO_FATAL_FAILURE(sign_up_from_the_tray_menu("anna@example.org"));
  const std::string said = "could not save config_01 in its system settings file " + file;
  ASSERT_TRUE(wait_until([&] { return desk_->log_text().find(said) != std::string::npos; }, 20s))
      << desk_->log_text();
  EXPECT_EQ(service.requests().size(), 1u);
  const std::string log = desk_->log_text();
  EXPECT_NE(log.find(said + ": the file system is read-only"), std::string::npos) << log;
  EXPECT_TRUE(wait_until([&] { return message_box().has_value(); }, 5s)) << log;
  desk_->screenshot("e2e-read-only-system-hive");
  EXPECT_TRUE(desk_->running());
  EXPECT_EQ(file_text(system_hive), before);
  desk_->kill_now();
}

// The account number in system.reg is the only key to the user's report. The start makes
// the user's own file private when others may read it, saying so in one line; a shared
// hive without a number, another user's file and one that cannot be written stay as they
// are. A sign-up writes the file private.
TEST_F(StartFaults, TheAccountNumberIsMadePrivateAndAnAdministratorsHiveIsLeftAlone) {
  DesktopSession& desk = *desk_;
  HttpRecorder service;
  service.reply_with({200, "text/xml", dodata_response("12345")});
  const auto machine_hive = [](const std::string& values) {
    return std::string(kHeader) +
           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n" + values;
  };
  const std::string number = "\"config_01\"=\"4711\"\r\n";
  const std::string said = "lumora: the system settings file " + desk.system_hive().string() +
                           " holds your account number and was readable by others; it is "
                           "private now.\n";
  constexpr uid_t kNobody = 65534;
  const struct {
    std::string name;
    std::string text;
    mode_t mode;
    bool nobodys = false;    // the file belongs to another user
    bool read_only = false;  // on a read-only mount
    bool sign_up = false;    // a sign-up from the tray menu after the start
    mode_t mode_after_start;
    mode_t mode_at_end;
  } cases[] = {
      {"an account number readable by all", machine_hive(number), 0644, false, false, false, 0600,
       0600},
      {"an account number readable by the group", machine_hive(number), 0640, false, false, false,
       0600, 0600},
      {"an account number already private", machine_hive(number), 0600, false, false, false, 0600,
       0600},
      {"an administrator's addresses without an account number",
       machine_hive("\"web_01\"=\"http://127.0.0.1/register\"\r\n"), 0644, false, false, false,
       0644, 0644},
      {"another user's hive with an account number", machine_hive(number), 0644, true, false, false,
       0644, 0644},
      {"a sign-up into a hive readable by all",
       machine_hive("\"web_01\"=\"" + service.url() + "\"\r\n"), 0644, false, false, true, 0644,
       0600},
      // Last: without a private mount here the case is skipped.
      {"an account number on a read-only mount", machine_hive(number), 0644, false, true, false,
       0644, 0644},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_home();
    const fs::path hive = desk.system_hive();
    write_file(hive, c.text);
    fs::permissions(hive, fs::perms(c.mode));
    if (c.nobodys) {
      ASSERT_EQ(::chown(hive.c_str(), kNobody, kNobody), 0);
    }
    if (c.read_only) {
      const std::string file = hive.string();
      desk.set_launch_wrapper({"unshare", "-m", "--propagation", "private", "sh", "-c",
                               "mount --bind '" + file + "' '" + file +
                                   "' && mount -o remount,ro,bind '" + file + "' '" + file +
                                   "' && exec \"$0\" \"$@\""});
    }
    const std::size_t log_before = desk.log_text().size();
    start();
    ASSERT_TRUE(wait_until([&] { return started() || !desk.running(); })) << desk.log_text();
    if (c.read_only && !desk.running() &&
        desk.log_text().find("mount", log_before) != std::string::npos)
      GTEST_SKIP() << "no private read-only mount here: " << desk.log_text();
    ASSERT_TRUE(desk.running()) << desk.log_text();
    EXPECT_TRUE(heartbeat_saves()) << desk.log_text();
    const auto lines_said = [&] {
      const std::string log = desk.log_text().substr(log_before);
      std::size_t count = 0;
      for (std::size_t at = log.find(said); at != std::string::npos; at = log.find(said, at + 1))
        ++count;
      return count;
    };
    struct stat info {};
    ASSERT_EQ(::stat(hive.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode_after_start);
    EXPECT_EQ(info.st_uid, c.nobodys ? kNobody : ::geteuid());
    EXPECT_EQ(lines_said(), c.mode_after_start != c.mode ? 1u : 0u) << desk.log_text();
    // Made private as it is; a hive without an account number gets the start's "0".
    if (c.text.find("config_01") != std::string::npos) {
      EXPECT_EQ(file_text(hive), c.text);
    }

    if (c.sign_up) {
      ASSERT_NO_FATAL_FAILURE(sign_up_from_the_tray_menu("anna@example.org"));
      ASSERT_TRUE(wait_until(
          [&] { return desk.stored_system_value("Configuration", "config_01") == "12345"; }, 20s))
          << desk.log_text();
    }
    EXPECT_EQ(desk.terminate(), 0) << desk.log_text();
    ASSERT_EQ(::stat(hive.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode_at_end);
    EXPECT_EQ(lines_said(), c.mode_after_start != c.mode ? 1u : 0u) << desk.log_text();
  }
}

}  // namespace
}  // namespace lumora::test

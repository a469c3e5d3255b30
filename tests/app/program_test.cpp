// The real program under Xvfb with a real tray host (trayer) and real input from xdotool.
// Screenshots of the main window's pages and of a break window land in build/artifacts/.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_process.h"
#include "test_paths.h"
#include "x_error_tolerance.h"
#include "x_screenshot.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string output_of(const std::string& display, std::vector<std::string> argv) {
  const fs::path file =
      fs::path(std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp") /
      ("out-" + std::to_string(getpid()) + ".txt");
  fs::remove(file);
  const pid_t pid = spawn(argv, {"DISPLAY=" + display}, file);
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = fs::path(root ? root : "/tmp") / "program";
    fs::create_directories(folder_ / "app");
    artifacts_ = fs::path(kBinDir).parent_path() / "artifacts";
    fs::create_directories(artifacts_);
    trayer_ = spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                     "--height", "32", "--SetDockType", "false"},
                    {"DISPLAY=" + x_.display()}, folder_ / "trayer.log");
    // trayer ends at once when it cannot use the display: that is waited for too.
    ASSERT_TRUE(wait_until([&] { return tray_host_present() || trayer_ended(); }) &&
                !trayer_ended())
        << "trayer did not take the notification area: " << text_of(folder_ / "trayer.log");
  }

  void TearDown() override {
    for (pid_t pid : programs_) {
      if (!exit_status(pid)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    if (!trayer_ended()) {
      kill(trayer_, SIGTERM);
      waitpid(trayer_, nullptr, 0);
    }
  }

  // Whether trayer has ended (its status is collected once).
  bool trayer_ended() {
    if (!trayer_status_) trayer_status_ = exit_status(trayer_);
    return trayer_status_.has_value();
  }

  bool tray_host_present() {
    Display* display = XOpenDisplay(x_.display().c_str());
    if (!display) return false;
    const Atom selection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    const bool owned = XGetSelectionOwner(display, selection) != None;
    XCloseDisplay(display);
    return owned;
  }

  pid_t launch() {
    const pid_t pid = spawn({(fs::path(kBinDir) / "lumora").string()},
                            {"DISPLAY=" + x_.display(), kProgramPlatform,
                             "LUMORA_APP_DIR=" + (folder_ / "app").string(),
                             "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
                             "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string()},
                            folder_ / "lumora.log");
    programs_.push_back(pid);
    return pid;
  }

  // The program's windows that are mapped now.
  std::vector<WindowInfo> lumora_windows() {
    std::vector<WindowInfo> windows;
    std::stringstream ids(
        output_of(x_.display(), {"xdotool", "search", "--onlyvisible", "--classname", "lumora"}));
    tolerate_vanished_windows();
    Display* display = XOpenDisplay(x_.display().c_str());
    for (unsigned long id; ids >> id;) {
      XWindowAttributes a{};
      if (!XGetWindowAttributes(display, id, &a)) continue;
      char* name = nullptr;
      XFetchName(display, id, &name);
      int x = 0, y = 0;
      Window child;
      XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child);
      windows.push_back({id, name ? name : "", x, y, a.width, a.height});
      if (name) XFree(name);
    }
    XCloseDisplay(display);
    return windows;
  }

  std::optional<WindowInfo> window_named(const std::string& prefix) {
    for (const WindowInfo& w : lumora_windows()) {
      if (w.name.rfind(prefix, 0) == 0 && w.width > 100) return w;
    }
    return std::nullopt;
  }
  std::optional<WindowInfo> main_window() {
    for (const WindowInfo& w : lumora_windows()) {
      if (w.name == "Lumora" && w.width == 554) return w;
    }
    return std::nullopt;
  }
  // The tray icon: the small window trayer embeds.
  std::optional<WindowInfo> tray_icon() {
    for (const WindowInfo& w : lumora_windows()) {
      if (w.width <= 64 && w.height <= 64) return w;
    }
    return std::nullopt;
  }

  void click(int x, int y, int button = 1) {
    output_of(x_.display(), {"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click",
                             std::to_string(button)});
  }

  // A right click on the icon, then waits until the menu shows: the window that was not there
  // before. It takes the keyboard as it maps, so keys sent once it is seen go to it.
  bool open_tray_menu(const WindowInfo& icon) {
    std::vector<unsigned long> shown;
    for (const WindowInfo& w : lumora_windows()) shown.push_back(w.id);
    click(icon.x + icon.width / 2, icon.y + icon.height / 2, 3);
    return wait_until([&] {
      for (const WindowInfo& w : lumora_windows()) {
        const bool is_new = std::find(shown.begin(), shown.end(), w.id) == shown.end();
        if (is_new && w.width > 64 && w.height > 64) return true;
      }
      return false;
    });
  }

  void screenshot(const std::string& name) {
    EXPECT_TRUE(save_screenshot(x_.display(), artifacts_ / (name + ".png"))) << name;
  }

  int todays_rows() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SQLite::Database db((folder_ / "app" / "lme.lml").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(
        db, "SELECT count(*) FROM tbl_pattern WHERE dYear = ? AND dMonth = ? AND dDay = ?");
    query.bind(1, local.tm_year + 1900);
    query.bind(2, local.tm_mon + 1);
    query.bind(3, local.tm_mday);
    query.executeStep();
    return query.getColumn(0).getInt();
  }

  std::string log_text() { return text_of(folder_ / "lumora.log"); }

  XvfbServer x_;
  fs::path folder_;
  fs::path artifacts_;
  pid_t trayer_ = -1;
  std::optional<int> trayer_status_;
  std::vector<pid_t> programs_;
};

// Waits for a child to end and answers its status (-1 when it did not end in time).
int wait_for_exit(pid_t pid) {
  std::optional<int> status;
  wait_until([&] { return (status = exit_status(pid)).has_value(); }, 15s);
  return status.value_or(-1);
}

TEST_F(ProgramTest, FirstRunLaterRunSecondStartTrayClickAndSigterm) {
  // First run: the main window and the tray icon.
  const pid_t first = launch();
  ASSERT_TRUE(wait_until([&] { return main_window() && tray_icon(); })) << log_text();
  const WindowInfo window = *main_window();
  EXPECT_EQ(window.height, 259);
  const std::string state =
      output_of(x_.display(), {"xprop", "-id", std::to_string(window.id), "_NET_WM_STATE"});
  EXPECT_NE(state.find("_NET_WM_STATE_SKIP_TASKBAR"), std::string::npos) << state;

  // Every page, chosen from the page bar with the mouse.
  const char* pages[] = {"configure", "next-message", "keyboard-usage", "help", "about"};
  for (int i = 4; i >= 0; --i) {
    click(window.x + 16 + 56, window.y + 13 + 20 + i * 38);
    std::this_thread::sleep_for(300ms);  // let the page paint before the picture is taken
    screenshot(std::string("main-window-") + std::to_string(i + 1) + "-" + pages[i]);
  }

  // SIGTERM runs the orderly shutdown: the day's row is saved and the status is 0.
  ASSERT_EQ(kill(first, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(first), 0) << log_text();
  EXPECT_EQ(todays_rows(), 1);

  // A later run: only the tray icon.
  const pid_t later = launch();
  ASSERT_TRUE(wait_until([&] { return tray_icon().has_value(); })) << log_text();
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(main_window().has_value());

  // A second start while it runs ends at once and adds nothing.
  const pid_t second = launch();
  EXPECT_EQ(wait_for_exit(second), 0);
  EXPECT_FALSE(exit_status(later).has_value());
  EXPECT_EQ(lumora_windows().size(), 1u);

  // A click on the icon shows the main window.
  const WindowInfo icon = *tray_icon();
  click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();

  // A break asked for from the tray menu: right click, then the item's mnemonic.
  ASSERT_TRUE(open_tray_menu(icon)) << log_text();
  output_of(x_.display(), {"xdotool", "key", "m"});
  ASSERT_TRUE(wait_until([&] { return window_named("Micro Pause").has_value(); })) << log_text();
  std::this_thread::sleep_for(
      3500ms);  // a few countdown steps, so the caption and the bar show the time left
  screenshot("break-window");

  ASSERT_EQ(kill(later, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(later), 0) << log_text();
  EXPECT_EQ(todays_rows(), 1);
}

// The libraries of the web exchange live only in the transfer helper, for one exchange.
TEST_F(ProgramTest, TheRunningProgramMapsNoHttpOrTlsLibrary) {
  const pid_t pid = launch();
  ASSERT_TRUE(wait_until([&] { return main_window() && tray_icon(); })) << log_text();
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  ASSERT_NE(text.str().find("libQt6Widgets"), std::string::npos) << "not the program's own map";
  for (const char* library : {"libcurl", "libssl", "libcrypto", "libgnutls", "libnghttp2", "libssh",
                              "libgssapi", "libldap", "librtmp", "libpsl"}) {
    EXPECT_EQ(text.str().find(library), std::string::npos) << library << " is mapped";
  }
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(pid), 0) << log_text();
}

TEST_F(ProgramTest, WithoutAnyDisplayOneLineSaysWhyAndTheProgramFails) {
  const pid_t program = spawn({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                               "QT_QPA_PLATFORM", (fs::path(kBinDir) / "lumora").string()},
                              {"LUMORA_APP_DIR=" + (folder_ / "app").string(),
                               "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
                               "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string()},
                              folder_ / "lumora.log");
  programs_.push_back(program);
  EXPECT_EQ(wait_for_exit(program), 1);
  EXPECT_EQ(log_text(),
            "Lumora needs a graphical desktop session: DISPLAY and WAYLAND_DISPLAY are not set.\n");
}

std::string maps_of(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str();
}

int pooled_threads_of(pid_t pid) {
  int pooled = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream name(task.path() / "comm");
    std::string comm;
    std::getline(name, comm);
    if (comm.find("pooled") != std::string::npos) ++pooled;
  }
  return pooled;
}

// A later run with only its tray icon holds nothing of the main window (its pictures need
// the image plugins) and loads neither the input-device library nor the painter's threads;
// the first click on the icon builds the window.
TEST_F(ProgramTest, ALaterRunBuildsItsWindowOnlyWhenItIsFirstShown) {
  const pid_t first = launch();
  ASSERT_TRUE(wait_until([&] { return main_window() && tray_icon(); })) << log_text();
  ASSERT_EQ(kill(first, SIGTERM), 0);
  ASSERT_EQ(wait_for_exit(first), 0) << log_text();

  const pid_t later = launch();
  ASSERT_TRUE(wait_until([&] { return tray_icon().has_value(); })) << log_text();
  std::this_thread::sleep_for(1s);
  const std::string hidden = maps_of(later);
  ASSERT_NE(hidden.find("libQt6Widgets"), std::string::npos) << "not the program's own map";
  for (const char* library : {"imageformats/", "libevdev", "libcurl", "libssl"}) {
    EXPECT_EQ(hidden.find(library), std::string::npos)
        << library << " is mapped with only the tray icon";
  }
  EXPECT_EQ(pooled_threads_of(later), 0);

  const WindowInfo icon = *tray_icon();
  click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();
  EXPECT_NE(maps_of(later).find("imageformats/"), std::string::npos)
      << "the shown window loaded no image plugin";
  ASSERT_EQ(kill(later, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(later), 0) << log_text();
}

TEST_F(ProgramTest, ADatabaseThatCannotBeOpenedIsNamedAndTheProgramFails) {
  std::ofstream(folder_ / "app" / "lme.lml") << "this is not a database";
  const pid_t program = launch();
  // The message box waits for the user; Return answers it.
  ASSERT_TRUE(wait_until([&] { return window_named("Lumora").has_value(); })) << log_text();
  screenshot("load-failure");
  const WindowInfo box = *window_named("Lumora");
  output_of(x_.display(), {"xdotool", "windowfocus", "--sync", std::to_string(box.id)});
  output_of(x_.display(), {"xdotool", "key", "Return"});
  EXPECT_EQ(wait_for_exit(program), 1);
  EXPECT_NE(log_text().find((folder_ / "app" / "lme.lml").string()), std::string::npos)
      << log_text();
}

// The first break row the engine handled after the dialog saved: its minute and the minute
// of the next break in the snapshot it wrote (debug mode writes one at each handled row).
struct ScheduleSnapshot {
  int marked_minute = -1;
  int marked_type = 0;
  int next_break_minute = -1;
};

std::optional<ScheduleSnapshot> read_schedule_snapshot(const fs::path& file) {
  std::ifstream in(file);
  ScheduleSnapshot snapshot;
  for (std::string line; std::getline(in, line);) {
    // Time:10:21, Minute:0621*, Not Used:0, LM/RB:1, Processed:1, Manual:0
    const auto minute_at = line.find("Minute:");
    const auto type_at = line.find("LM/RB:");
    if (minute_at == std::string::npos || type_at == std::string::npos) continue;
    const int minute = std::stoi(line.substr(minute_at + 7, 4));
    const int type = std::stoi(line.substr(type_at + 6, 1));
    if (line[minute_at + 11] == '*') {
      snapshot.marked_minute = minute;
      snapshot.marked_type = type;
    } else if (snapshot.marked_minute >= 0 && type != 0 && snapshot.next_break_minute < 0) {
      snapshot.next_break_minute = minute;
    }
  }
  if (snapshot.marked_minute < 0) return std::nullopt;  // still being written
  return snapshot;
}

// The earliest snapshot in the debug folder, or nothing yet.
std::optional<ScheduleSnapshot> first_schedule_snapshot(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return std::nullopt;
  std::optional<ScheduleSnapshot> first;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const auto snapshot = read_schedule_snapshot(entry.path());
    if (snapshot && (!first || snapshot->marked_minute < first->marked_minute)) first = snapshot;
  }
  return first;
}

TEST_F(ProgramTest, TheTrayOpensTheConfigurationDialogAndASavedIntervalMovesTheNextBreak) {
  // The clock starts at 10:10 and runs ten times as fast, so the minute after the save comes
  // soon. Debug mode writes the break table whenever a break row is handled.
  const pid_t program = spawn(
      {(fs::path(kBinDir) / "lumora").string(), "fsbe55whxkc"},
      {"DISPLAY=" + x_.display(), kProgramPlatform, "LUMORA_APP_DIR=" + (folder_ / "app").string(),
       "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
       "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string(),
       "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1",
       "FAKETIME=@2011-02-05 10:10:00 x10", "FAKETIME_NO_CACHE=1"},
      folder_ / "lumora.log");
  programs_.push_back(program);
  ASSERT_TRUE(wait_until([&] { return tray_icon().has_value(); })) << log_text();
  // A table built in the first minute after the start keeps a quarter hour clear; let that
  // minute pass (six seconds at this speed) so the save's table starts at once.
  std::this_thread::sleep_for(7s);

  // Right click on the icon, then "&Configure Messages" by its mnemonic.
  ASSERT_TRUE(open_tray_menu(*tray_icon())) << log_text();
  output_of(x_.display(), {"xdotool", "key", "c"});
  ASSERT_TRUE(wait_until([&] { return window_named("Lumora Configuration").has_value(); }))
      << log_text();
  const WindowInfo dialog = *window_named("Lumora Configuration");
  std::this_thread::sleep_for(500ms);
  screenshot("configuration-dialog-repeating");

  // Positions of the controls as designed, in pixels from the dialog's corner.
  const auto at = [&](int x, int y) { click(dialog.x + x, dialog.y + y); };
  at(345, 142);  // "Scheduled"
  std::this_thread::sleep_for(500ms);
  screenshot("configuration-dialog-scheduled");
  at(265, 142);  // "Repeating" again

  // Micro Pauses 2 minutes apart instead of 20: type into txtBreak1_Space_Value.
  output_of(x_.display(), {"xdotool", "windowfocus", "--sync", std::to_string(dialog.id)});
  at(304, 42);
  output_of(x_.display(), {"xdotool", "key", "ctrl+a", "BackSpace", "2"});
  std::this_thread::sleep_for(300ms);
  screenshot("configuration-dialog-edited");
  at(244, 356);  // "Save Settings"
  ASSERT_TRUE(wait_until([&] { return !window_named("Lumora Configuration").has_value(); }))
      << log_text();

  std::stringstream hive;
  hive << std::ifstream(folder_ / "user.reg").rdbuf();
  EXPECT_NE(hive.str().find("\"break1_space_value\"=\"2\""), std::string::npos) << hive.str();

  // The first break row handled after the save lies on the new grid of 3 minutes (2 apart
  // plus the 1-minute pause), which the old grid of 21 minutes does not touch before 10:30,
  // and the next break follows 3 minutes later.
  std::optional<ScheduleSnapshot> snapshot;
  ASSERT_TRUE(wait_until(
      [&] { return (snapshot = first_schedule_snapshot(folder_ / "app" / "debug")).has_value(); },
      60s))
      << log_text();
  EXPECT_EQ(snapshot->marked_type, 1);
  EXPECT_EQ(snapshot->marked_minute % 3, 0) << snapshot->marked_minute;
  EXPECT_LT(snapshot->marked_minute, 10 * 60 + 30);
  EXPECT_EQ(snapshot->next_break_minute, snapshot->marked_minute + 3);

  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program), 0) << log_text();
}

}  // namespace
}  // namespace lumora::test

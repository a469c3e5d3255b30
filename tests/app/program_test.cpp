// The real program under Xvfb with a real tray host (trayer) and real input from xdotool.
// Screenshots of the main window's pages and of a break window land in build/artifacts/.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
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
#include "read_only_mount.h"
#include "socket_peer.h"
#include "test_paths.h"
#include "x_error_tolerance.h"
#include "x_screenshot.h"
#include "x_window_type.h"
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

  pid_t launch(const std::vector<std::string>& more_environment = {}) {
    return launch_with_files(folder_ / "app", folder_, more_environment);
  }

  // The program with its application folder and its two hives in `hive_folder`.
  pid_t launch_with_files(const fs::path& app_folder, const fs::path& hive_folder,
                          const std::vector<std::string>& more_environment = {}) {
    std::vector<std::string> environment = {
        "DISPLAY=" + x_.display(), kProgramPlatform, "LUMORA_APP_DIR=" + app_folder.string(),
        "LUMORA_USER_HIVE=" + (hive_folder / "user.reg").string(),
        "LUMORA_SYSTEM_HIVE=" + (hive_folder / "system.reg").string()};
    environment.insert(environment.end(), more_environment.begin(), more_environment.end());
    const pid_t pid =
        spawn({(fs::path(kBinDir) / "lumora").string()}, environment, folder_ / "lumora.log");
    programs_.push_back(pid);
    return pid;
  }

  // A later run: the database is there, so the program starts with only its icon.
  void skip_the_first_run() {
    const fs::path database = folder_ / "app" / "lme.lml";
    fs::copy_file(fs::path(kBinDir) / "lme.lmt", database, fs::copy_options::overwrite_existing);
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
  }

  // The socket a second start talks to, once the running program listens on it (the lock's
  // folder is the test's own runtime folder).
  std::optional<fs::path> channel_socket() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return std::nullopt;
    for (const auto& entry : fs::directory_iterator(runtime)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("lumora-", 0) == 0 && entry.path().extension() == ".socket")
        return entry.path();
    }
    return std::nullopt;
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

  // What a window manager's close box sends a window: WM_DELETE_WINDOW.
  void ask_to_close(unsigned long window) {
    Display* display = XOpenDisplay(x_.display().c_str());
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
  }

  // A right click on the icon, then waits until the menu shows: a popup menu that was not
  // there before (a balloon may show beside it).
  bool open_tray_menu(const WindowInfo& icon) {
    std::vector<unsigned long> shown;
    for (const WindowInfo& w : lumora_windows()) shown.push_back(w.id);
    click(icon.x + icon.width / 2, icon.y + icon.height / 2, 3);
    menu_window_ = 0;
    return wait_until([&] {
      for (const WindowInfo& w : lumora_windows()) {
        const bool is_new = std::find(shown.begin(), shown.end(), w.id) == shown.end();
        if (is_new && is_popup_menu(x_.display(), w.id)) {
          menu_window_ = w.id;
          return true;
        }
      }
      return false;
    });
  }

  // A key pressed in the menu open_tray_menu opened. It goes to the menu's own window, so it
  // reaches the menu even before the menu has taken the keyboard, which Qt does a moment
  // after the window maps. The key closes the menu, so xdotool's release finds no window
  // and its status says nothing about the press.
  void menu_key(const std::string& name) {
    ASSERT_NE(menu_window_, 0u) << "no tray menu was opened";
    output_of(x_.display(), {"xdotool", "key", "--window", std::to_string(menu_window_), name});
  }

  void screenshot(const std::string& name) {
    EXPECT_TRUE(save_screenshot(x_.display(), artifacts_ / (name + ".png"))) << name;
  }

  int todays_rows() { return todays_rows_in(folder_ / "app"); }

  // Today's rows in the database of `app_folder`; 0 while there is no database there.
  static int todays_rows_in(const fs::path& app_folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (std::error_code missing; !fs::exists(app_folder / "lme.lml", missing) ||
                                 fs::file_size(app_folder / "lme.lml", missing) == 0)
      return 0;
    SQLite::Database db((app_folder / "lme.lml").string(), SQLite::OPEN_READONLY);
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
  unsigned long menu_window_ = 0;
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

  // A click on the icon shows the main window.
  const WindowInfo icon = *tray_icon();
  click(icon.x + icon.width / 2, icon.y + icon.height / 2);
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();

  // A second start while it runs ends at once and adds no window and no second icon.
  const pid_t second = launch();
  EXPECT_EQ(wait_for_exit(second), 0);
  EXPECT_FALSE(exit_status(later).has_value());
  EXPECT_EQ(lumora_windows().size(), 2u);

  // A break asked for from the tray menu: right click, then the item's mnemonic.
  ASSERT_TRUE(open_tray_menu(icon)) << log_text();
  menu_key("m");
  ASSERT_TRUE(wait_until([&] { return window_named("Micro Pause").has_value(); })) << log_text();
  std::this_thread::sleep_for(
      3500ms);  // a few countdown steps, so the caption and the bar show the time left
  screenshot("break-window");

  ASSERT_EQ(kill(later, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(later), 0) << log_text();
  EXPECT_EQ(todays_rows(), 1);
}

// Starting Lumora again from the menu brings its window up: the second start asks the running
// program over the session's channel and ends.
TEST_F(ProgramTest, ASecondStartShowsTheRunningProgramsHiddenWindowAndEnds) {
  skip_the_first_run();
  const pid_t running = launch();
  ASSERT_TRUE(wait_until([&] { return tray_icon() && channel_socket(); })) << log_text();
  EXPECT_FALSE(main_window().has_value());

  const pid_t second = launch();
  EXPECT_EQ(wait_for_exit(second), 0) << log_text();
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();
  // The main window has the focus, and the second start added no window and no icon.
  const unsigned long shown = main_window()->id;
  std::string focus;
  EXPECT_TRUE(wait_until([&] {
    focus = output_of(x_.display(), {"xdotool", "getwindowfocus"});
    return focus == std::to_string(shown) + "\n";
  })) << focus;
  EXPECT_EQ(lumora_windows().size(), 2u);
  EXPECT_FALSE(exit_status(running).has_value());
  EXPECT_EQ(log_text().find("could not be shown"), std::string::npos) << log_text();

  // Hidden with its close box and asked again, the window comes back.
  ask_to_close(main_window()->id);
  ASSERT_TRUE(wait_until([&] { return !main_window().has_value(); })) << log_text();
  EXPECT_EQ(wait_for_exit(launch()), 0) << log_text();
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();

  ASSERT_EQ(kill(running, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(running), 0) << log_text();
  EXPECT_FALSE(channel_socket().has_value()) << "the program removes its socket as it ends";
}

// Anything but the exact request from this same user is ignored, and a peer that hangs on
// holds nothing up: the program keeps beating and the real request still gets through.
TEST_F(ProgramTest, AnythingButTheRequestOnTheChannelIsIgnored) {
  skip_the_first_run();
  const pid_t running = launch();
  ASSERT_TRUE(wait_until([&] { return tray_icon() && channel_socket(); })) << log_text();
  const fs::path socket_file = *channel_socket();
  SocketPeer silent(socket_file);
  ASSERT_TRUE(silent.connected());
  for (const std::string& message :
       {std::string("shown"), std::string("SHOW"), std::string("show\n"), std::string(),
        std::string("show\0", 5), std::string(256 * 1024, 's')}) {
    SCOPED_TRACE(message.substr(0, 8));
    SocketPeer peer(socket_file);
    ASSERT_TRUE(peer.connected());
    peer.send_and_finish(message);
    EXPECT_TRUE(wait_until([&] { return peer.closed_by_other_end(); })) << log_text();
  }
  EXPECT_FALSE(main_window().has_value());

  const pid_t second = launch();
  EXPECT_EQ(wait_for_exit(second), 0) << log_text();
  ASSERT_TRUE(wait_until([&] { return main_window().has_value(); })) << log_text();
  EXPECT_TRUE(wait_until([&] { return silent.closed_by_other_end(); })) << log_text();
  ASSERT_EQ(kill(running, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(running), 0) << log_text();
}

// An older copy holds the session's lock but has no channel: a second start still ends at once
// with status 0, says why on standard error, and starts nothing.
TEST_F(ProgramTest, ASecondStartBesideACopyWithoutTheChannelEndsWithZero) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);
  const fs::path lock = fs::path(runtime) / "lumora-older-copy.lock";
  const int held = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const pid_t second = launch({"XDG_SESSION_ID=older-copy"});
  EXPECT_EQ(wait_for_exit(second), 0) << log_text();
  EXPECT_NE(log_text().find("Lumora already runs in this session, but its window could not be "
                            "shown"),
            std::string::npos)
      << log_text();
  EXPECT_FALSE(fs::exists(folder_ / "app" / "lme.lml"));
  EXPECT_FALSE(fs::exists(folder_ / "user.reg"));
  close(held);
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

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Today's pattern as stored in the database of `app_folder` (empty while there is none).
std::string todays_pattern_in(const fs::path& app_folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  SQLite::Database db((app_folder / "lme.lml").string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(
      db, "SELECT pattern FROM tbl_pattern WHERE dYear = ? AND dMonth = ? AND dDay = ?");
  query.bind(1, local.tm_year + 1900);
  query.bind(2, local.tm_mon + 1);
  query.bind(3, local.tm_mday);
  return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

// A home on a read-only file system: the program runs on with its breaks and the day in
// memory, says once that nothing can be saved, and saves the day once the home can be
// written again, while it runs.
TEST_F(ProgramTest, AReadOnlyHomeRunsOnSaysSoOnceAndSavesOnceItCanBeWritten) {
  const fs::path home = folder_ / "read-only-home";
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path app_folder = home / ".local" / "share" / "lumora";
  const fs::path hives = home / ".config" / "lumora";
  if (const std::string why = make_folder_read_only_for_children(home); !why.empty())
    GTEST_SKIP() << "cannot make a read-only mount here: " << why;

  const pid_t program = launch_with_files(app_folder, hives);
  // With nothing stored it is a first run: the window opens beside the icon.
  ASSERT_TRUE(wait_until([&] { return main_window() && tray_icon(); })) << log_text();
  const std::string notice = "Lumora cannot save anything: its folder \"" + home.string() +
                             "\" is on a read-only file system.";
  ASSERT_TRUE(wait_until([&] { return log_text().find(notice) != std::string::npos; }))
      << log_text();
  // A break asked for from the tray menu still comes.
  ASSERT_TRUE(open_tray_menu(*tray_icon())) << "the tray menu did not open";
  menu_key("m");
  ASSERT_TRUE(wait_until([&] { return window_named("Micro Pause").has_value(); })) << log_text();
  EXPECT_FALSE(exit_status(program).has_value());
  EXPECT_FALSE(fs::exists(app_folder));

  ASSERT_EQ(make_writable_again(home), "");
  // The once-a-minute save makes the folder and stores the day kept in memory.
  const bool saved = wait_until(
      [&] {
        try {
          return todays_rows_in(app_folder) == 1;
        } catch (const SQLite::Exception&) {
          return false;  // the program is making the database this moment
        }
      },
      90s);
  ASSERT_TRUE(saved) << log_text();
  EXPECT_FALSE(exit_status(program).has_value());
  EXPECT_NE(todays_pattern_in(app_folder).find_first_not_of('X'), std::string::npos)
      << "the minutes run while the home was read-only are not in the saved day";

  ASSERT_EQ(kill(program, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program), 0) << log_text();
  EXPECT_EQ(todays_rows_in(app_folder), 1);
  // Told once each, however often a save failed: the database's folder and the settings file.
  const std::string log = log_text();
  EXPECT_EQ(occurrences(log, "Lumora cannot save anything"), 1) << log;
  EXPECT_EQ(occurrences(log, "Lumora could not save"), 1) << log;
}

// The home turned read-only after days were stored in it (a file system remounted read-only
// after an error): a later run runs on with its icon, says so once, and saves again once
// the home can be written.
TEST_F(ProgramTest, AHomeTurnedReadOnlyAfterADayWasStoredRunsOnAndSavesOnceItCanBeWritten) {
  const fs::path home = folder_ / "home-turned-read-only";
  fs::remove_all(home);
  const fs::path app_folder = home / ".local" / "share" / "lumora";
  const fs::path hives = home / ".config" / "lumora";
  fs::create_directories(app_folder);
  const pid_t first = launch_with_files(app_folder, hives);
  ASSERT_TRUE(wait_until([&] { return main_window() && tray_icon(); })) << log_text();
  ASSERT_EQ(kill(first, SIGTERM), 0);
  ASSERT_EQ(wait_for_exit(first), 0) << log_text();
  ASSERT_EQ(todays_rows_in(app_folder), 1);
  if (const std::string why = make_folder_read_only_for_children(home); !why.empty())
    GTEST_SKIP() << "cannot make a read-only mount here: " << why;

  const pid_t later = launch_with_files(app_folder, hives);
  const std::string notice = "Lumora cannot save anything: its folder \"" + app_folder.string() +
                             "\" is on a read-only file system.";
  ASSERT_TRUE(wait_until([&] { return log_text().find(notice) != std::string::npos; }))
      << log_text();
  ASSERT_TRUE(wait_until([&] { return tray_icon().has_value(); })) << log_text();
  EXPECT_FALSE(exit_status(later).has_value());

  ASSERT_EQ(make_writable_again(home), "");
  const std::string saved = app_folder.string() + " can be written again; the day's usage is saved";
  ASSERT_TRUE(wait_until([&] { return log_text().find(saved) != std::string::npos; }, 90s))
      << log_text();
  ASSERT_EQ(kill(later, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(later), 0) << log_text();
  EXPECT_EQ(todays_rows_in(app_folder), 1);
  EXPECT_EQ(occurrences(log_text(), "Lumora cannot save anything"), 1) << log_text();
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
  menu_key("c");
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
  at(244, 428);  // "Save Settings"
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

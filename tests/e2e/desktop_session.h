#pragma once

// A desktop for the real program: a private Xvfb, trayer as the notification area, the
// program started with its files in a temporary folder and its clock moved by libfaketime,
// and the typist's keys sent through the X test extension.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "xvfb_server.h"

typedef struct _XDisplay Display;

namespace lumora::test {

// Seconds since the epoch of a local date and time in the zone TZ names (or the test's own).
std::int64_t local_epoch(int year, int month, int day, int hour, int minute, int second = 0);
// The same calendar time read as UTC.
std::int64_t utc_epoch(int year, int month, int day, int hour, int minute, int second = 0);

// A day's row of tbl_pattern.
struct DayRow {
  int year = 0, month = 0, day = 0;
  std::string pattern;
};

// The notification area the desktop offers: trayer's XEmbed tray, or a StatusNotifierItem
// host (Debian's status-notifier-watcher and gtk-sni-tray-standalone, which reads menus only
// over DBusMenu) on the session's private bus.
// kNone: no notification area until the test starts one (start_xembed_tray or
// start_status_notifier_host).
enum class TrayHost { kXEmbed, kStatusNotifier, kNone };

struct DesktopOptions {
  TrayHost tray = TrayHost::kXEmbed;
  // A private session bus for the program and the desktop's services (implied by a
  // StatusNotifierItem host). Without it the program has no session bus of its own.
  bool session_bus = false;
  // A real window manager (mutter as an X11 window manager; it needs the session bus), for
  // what only a window manager does: minimise requests, frames, allowed actions.
  bool window_manager = false;
};

class DesktopSession {
 public:
  // How the program's clock runs: from `start_epoch`, `rate` times as fast as the real one.
  struct ClockSpec {
    std::int64_t start_epoch = 0;
    int rate = 1;
    std::string time_zone;  // empty: the test's own zone
    // Follow a file that a test may rewrite to move the clock (slower: read at every look).
    bool movable = false;
  };

  explicit DesktopSession(const std::filesystem::path& folder, DesktopOptions options = {});
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  const std::string& display() const { return x_.display(); }
  // The private session bus's address; empty without one.
  const std::string& bus_address() const { return bus_address_; }
  // What a screen reader does when it starts: tells the accessibility bus that assistive
  // technology listens, so toolkits export their windows. Needs the session bus.
  void turn_on_screen_reader_support();
  // Starts trayer as the notification area (a panel that starts after the program).
  void start_xembed_tray();
  // Starts the StatusNotifierItem watcher and host on the session bus, and waits until the
  // host has registered (a panel of that kind that starts after the program).
  void start_status_notifier_host();
  // What the window manager keeps of a window (xprop's WM_STATE, _NET_WM_STATE and
  // _NET_WM_ALLOWED_ACTIONS).
  std::string window_manager_view(unsigned long window);
  // Runs a helper script of the tests with /usr/bin/python3 on this desktop (its display
  // and bus) and answers what it printed.
  std::string run_script(const std::string& script, const std::vector<std::string>& arguments);
  const std::filesystem::path& folder() const { return folder_; }
  // Where the program keeps its files: a folder a test may mount something on.
  std::filesystem::path home() const { return folder_ / "home"; }
  std::filesystem::path app_folder() const { return home() / "app"; }
  std::filesystem::path user_hive() const { return home() / "user.reg"; }
  // HKEY_LOCAL_MACHINE: the web addresses and the account number.
  std::filesystem::path system_hive() const { return home() / "system.reg"; }
  std::filesystem::path database() const { return app_folder() / "lme.lml"; }

  // Starts the real program; `arguments` go on its command line.
  pid_t launch(const ClockSpec& clock, const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& extra_environment = {});
  pid_t program() const { return program_; }
  // A command the program is started through (its arguments end with the program's own
  // command line), for example to give it a mount namespace of its own; empty: none.
  void set_launch_wrapper(std::vector<std::string> wrapper) { wrapper_ = std::move(wrapper); }
  // Whether the program runs; collects its status once it has ended.
  bool running();
  // The exit status (128 + signal for a signal), waiting up to `limit`; -1 when still running.
  int wait_for_exit(std::chrono::milliseconds limit = 30s);
  // SIGTERM and the exit status.
  int terminate();
  void kill_now();
  // Ends the X server under the running program, as a crash of the session would. Only the
  // program and the stores may be looked at afterwards.
  void kill_x_server();
  // What the program wrote to standard output and error, over every launch.
  std::string log_text() const;

  // The program's clock as this process works it out (within a few faked seconds).
  std::int64_t program_epoch() const;
  // Moves a movable clock by `seconds` at once.
  void move_clock(std::int64_t seconds);

  // The program's mapped windows.
  std::vector<WindowInfo> windows();
  std::optional<WindowInfo> window_named(const std::string& prefix);
  std::optional<WindowInfo> main_window();
  std::optional<WindowInfo> tray_icon();
  // The main window's clock in debug mode ("Statistics 09 : 48 . 10"), as minute of the day
  // and second, or nothing.
  std::optional<std::pair<int, int>> title_clock();

  // One keystroke of the typist (an "x", which no control of the program takes).
  void tap_key();
  // Keys sent from the keyboard (xdotool key ...).
  void keys(const std::vector<std::string>& names);
  // Text typed at the keyboard into the focused window (xdotool type ...).
  void type_text(const std::string& text);
  void click(int x, int y, int button = 1);
  // Opens the tray icon's menu with the right button and waits until it shows; false when
  // it did not within `limit`.
  bool open_tray_menu(std::chrono::milliseconds limit = 30s);
  // Keys pressed in the menu that open_tray_menu opened (xdotool key --window ...). They are
  // sent to the menu's own window, so they reach it even before it has taken the keyboard,
  // which Qt does a moment after the window maps.
  void menu_keys(const std::vector<std::string>& names);
  void screenshot(const std::string& name);

  // The stores as the program left them.
  std::optional<std::string> stored_value(const std::string& section, const std::string& name);
  std::optional<std::string> stored_system_value(const std::string& section,
                                                 const std::string& name);
  std::string stored_pattern();
  // Throws what the hive parser throws when the file cannot be read.
  // One minute of the stored pattern; 'X' when there is none yet.
  char stored_minute(int minute);
  std::vector<DayRow> day_rows();
  // PRAGMA integrity_check of the database as the program left it (after it ended).
  std::string database_integrity();

 private:
  XvfbServer x_;
  std::filesystem::path folder_;
  std::filesystem::path artifacts_;
  void start_session_bus();
  void start_window_manager();
  // The environment a desktop service or helper runs with: the display and the bus.
  std::vector<std::string> desktop_environment() const;

  pid_t trayer_ = -1;
  pid_t bus_ = -1;
  pid_t watcher_ = -1;
  pid_t sni_host_ = -1;
  pid_t window_manager_ = -1;
  std::string bus_address_;
  pid_t program_ = -1;
  std::optional<int> program_status_;
  Display* keyboard_ = nullptr;
  unsigned long menu_window_ = 0;
  bool x_server_gone_ = false;
  ClockSpec clock_;
  std::vector<std::string> wrapper_;
  std::chrono::steady_clock::time_point launched_at_;
  std::int64_t clock_moved_ = 0;
  std::int64_t offset_ = 0;
};

}  // namespace lumora::test

/*
 * Gives one test a desktop of its own and runs the real program on it. The constructor connects to
 * the test display and starts the services the options name; launch then starts the program under
 * libfaketime, with folders and hives given to it through environment variables. From then on
 * tests send keys and clicks, look at the program's windows through the X connection in keyboard_,
 * and read what it saved straight from the hive and database files. Session bus, window manager
 * and tray host share bus_address_, so the bus comes up first. The destructor ends the program
 * before the services it talks to.
 */
#include "desktop_session.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "persistence/registry_hive.h"
#include "test_paths.h"
#include "x_error_tolerance.h"
#include "x_screenshot.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace lumora::test {

namespace fs = std::filesystem;

namespace {

// The dynamic loader merely warns about a preload library it cannot find, so with a wrong path
// here the program would start all the same, but on the real clock.
constexpr const char* kFaketimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// Waits for the command and returns its exit code, or -1 when a signal ended it. A wait
// interrupted by a signal is taken up again.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
  const pid_t pid = spawn(argv, environment);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_text(const fs::path& file);

// What a command printed on its standard output and error.
std::string output_of(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  // The process id in the name keeps test processes that run side by side from reading each
  // other's output. Removing the file first means text left by an earlier run is not taken for
  // this command's.
  const fs::path file =
      fs::path(root ? root : "/tmp") / ("output-" + std::to_string(getpid()) + ".txt");
  fs::remove(file);
  const pid_t pid = spawn(argv, environment, file);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string text = read_text(file);
  fs::remove(file);
  return text;
}

// A file that is missing or cannot be read gives an empty string, so callers that poll for a
// service's output can start before the file exists.
std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// libfaketime's form: an offset from the real clock in seconds, then the speed.
std::string faketime_text(std::int64_t offset, int rate) {
  // A relative offset must carry its sign, "+0" included.
  return (offset >= 0 ? "+" : "") + std::to_string(offset) + " x" + std::to_string(rate);
}

// Walks the window tree depth first and lists a window before its children. A depth of 1 takes
// just the direct children; 3 from the root also reaches their children and grandchildren. A
// window that closed in the meantime makes XQueryTree return zero, and its branch is left out.
void collect_windows(Display* display, Window parent, int depth, std::vector<Window>& into) {
  Window root = 0, grandparent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &grandparent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) {
    into.push_back(children[i]);
    if (depth > 1) collect_windows(display, children[i], depth - 1, into);
  }
  if (children) XFree(children);
}

}  // namespace

namespace {
// A calendar time as the C library's broken-down form, daylight-saving left to mktime.
std::tm calendar_time(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // The C library counts years from 1900 and months from 0, so 5 February 2011 is stored as 111, 1
  // and 5.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return t;
}
}  // namespace

// The time is read in the test process's own time zone, not in the one a ClockSpec may give the
// program.
std::int64_t local_epoch(int year, int month, int day, int hour, int minute, int second) {
  std::tm t = calendar_time(year, month, day, hour, minute, second);
  return static_cast<std::int64_t>(std::mktime(&t));
}

// timegm takes the same fields as UTC, whatever zone the test process runs in.
std::int64_t utc_epoch(int year, int month, int day, int hour, int minute, int second) {
  std::tm t = calendar_time(year, month, day, hour, minute, second);
  return static_cast<std::int64_t>(timegm(&t));
}

DesktopSession::DesktopSession(const fs::path& folder, DesktopOptions options) : folder_(folder) {
  fs::create_directories(home());
  artifacts_ = fs::path(kBinDir).parent_path() / "artifacts";
  fs::create_directories(artifacts_);
  // Xlib's default error handler ends the process, and a window that closes between being listed
  // and being asked about is enough to raise an error. This therefore comes before the first
  // request.
  tolerate_vanished_windows();
  keyboard_ = XOpenDisplay(display().c_str());
  if (!keyboard_) throw std::runtime_error("cannot open the test display " + display());
  // The window manager and the StatusNotifierItem host are handed the bus address in their
  // environment, so either one brings up a bus even if session_bus is off.
  if (options.session_bus || options.window_manager || options.tray == TrayHost::kStatusNotifier) {
    start_session_bus();
  }
  if (options.window_manager) start_window_manager();
  if (options.tray == TrayHost::kStatusNotifier) {
    start_status_notifier_host();
  } else if (options.tray == TrayHost::kXEmbed) {
    start_xembed_tray();
  }
  // The typist's keys go to the root window, not to a control of the program.
  XWarpPointer(keyboard_, None, DefaultRootWindow(keyboard_), 0, 0, 0, 0, 630, 470);
  XFlush(keyboard_);
}

void DesktopSession::start_xembed_tray() {
  const fs::path log = folder_ / "trayer.log";
  trayer_ = spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                   "--height", "32", "--SetDockType", "false"},
                  {"DISPLAY=" + display()}, log);
  // trayer ends at once when it cannot use the display: that is waited for too.
  std::optional<int> ended;
  // The wait ends in one of two ways: the tray selection of screen 0 has an owner, or trayer has
  // exited and left its status in `ended`.
  const bool tray = wait_until([&] {
    const Atom selection = XInternAtom(keyboard_, "_NET_SYSTEM_TRAY_S0", False);
    return XGetSelectionOwner(keyboard_, selection) != None ||
           (ended = exit_status(trayer_)).has_value();
  });
  // The process is gone, so the destructor must neither signal nor wait for this id.
  if (ended) trayer_ = -1;
  if (!tray || ended)
    throw std::runtime_error("trayer did not take the notification area: " + read_text(log));
}

void DesktopSession::start_session_bus() {
  const fs::path address_file = folder_ / "bus-address.txt";
  // An address left by an earlier bus would otherwise be read at once, before the new daemon has
  // written its own.
  fs::remove(address_file);
  // With --nofork the spawned process is the daemon itself, so bus_ is the id the destructor has
  // to signal. The address goes to standard output, which is the address file.
  bus_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, {},
               address_file);
  const bool started = wait_until([&] {
    const std::string text = read_text(address_file);
    const auto end = text.find('\n');
    // Until the newline is there the address may be half written.
    if (end == std::string::npos) return false;
    bus_address_ = text.substr(0, end);
    return true;
  });
  if (!started) throw std::runtime_error("dbus-daemon did not start a session bus");
}

std::vector<std::string> DesktopSession::desktop_environment() const {
  std::vector<std::string> environment{"DISPLAY=" + display()};
  if (!bus_address_.empty()) environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_address_);
  return environment;
}

void DesktopSession::start_window_manager() {
  window_manager_ = spawn({"mutter", "--x11", "--replace", "--sm-disable"}, desktop_environment(),
                          folder_ / "mutter.log");
  // A window manager that follows the EWMH standard sets this property on the root window once it
  // is in charge.
  const Atom check = XInternAtom(keyboard_, "_NET_SUPPORTING_WM_CHECK", False);
  const bool managing = wait_until([&] {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // A property that is not set still gives Success, with a count of 0. The count of 1, a single
    // window id, is what tells that mutter is managing.
    const bool found =
        XGetWindowProperty(keyboard_, DefaultRootWindow(keyboard_), check, 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
        count == 1;
    if (data) XFree(data);
    return found;
  });
  if (!managing) throw std::runtime_error("mutter did not start managing the test display");
}

void DesktopSession::start_status_notifier_host() {
  watcher_ = spawn({"status-notifier-watcher"}, desktop_environment(),
                   folder_ / "status-notifier-watcher.log");
  sni_host_ =
      spawn({"gtk-sni-tray-standalone"}, desktop_environment(), folder_ / "gtk-sni-tray.log");
  // Qt picks StatusNotifierItem only once a host has registered with the watcher.
  const bool host = wait_until([&] {
    // While the watcher is not on the bus yet, dbus-send prints an error instead of a reply. That
    // text lacks "boolean true" as well, so the wait simply asks again.
    return output_of({"dbus-send", "--bus=" + bus_address_, "--print-reply",
                      "--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                      "org.freedesktop.DBus.Properties.Get", "string:org.kde.StatusNotifierWatcher",
                      "string:IsStatusNotifierHostRegistered"},
                     {})
               .find("boolean true") != std::string::npos;
  });
  if (!host)
    throw std::runtime_error(
        "gtk-sni-tray-standalone did not register as a StatusNotifierItem host");
}

// Needs the session bus, since the command is sent to bus_address_.
void DesktopSession::turn_on_screen_reader_support() {
  // The accessibility bus is started on demand by the session bus, as on a desktop.
  run({"dbus-send", "--bus=" + bus_address_, "--print-reply", "--dest=org.a11y.Bus",
       "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
       "string:IsEnabled", "variant:boolean:true"},
      {});
}

// Returns xprop's own text, in which states and allowed actions appear under their atom names, for
// the tests to search.
std::string DesktopSession::window_manager_view(unsigned long window) {
  return output_of({"xprop", "-id", std::to_string(window), "WM_STATE", "_NET_WM_STATE",
                    "_NET_WM_ALLOWED_ACTIONS"},
                   {"DISPLAY=" + display()});
}

// The script is found from the source folder, so the working directory does not matter. What it
// writes to standard error is part of the result, so a failing script's message turns up in the
// text a test prints.
std::string DesktopSession::run_script(const std::string& script,
                                       const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{"/usr/bin/python3",
                                (fs::path(kSourceDir) / "tests" / "e2e" / script).string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return output_of(argv, desktop_environment());
}

DesktopSession::~DesktopSession() {
  if (running()) kill_now();
  // Closing talks to the server, so after kill_x_server the connection is left as it is.
  if (keyboard_ && !x_server_gone_) XCloseDisplay(keyboard_);
  // The bus is last because the services before it may be connected to it. Each one is waited for,
  // so none outlives the session or stays behind as a zombie.
  for (const pid_t service : {trayer_, sni_host_, watcher_, window_manager_, bus_}) {
    if (service <= 0) continue;
    kill(service, SIGTERM);
    waitpid(service, nullptr, 0);
  }
}

// Can be called again for a later run in the same folder, which finds what the earlier one saved.
// The earlier run has to have ended first, because its process id is overwritten here.
pid_t DesktopSession::launch(const ClockSpec& clock, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& extra_environment) {
  clock_ = clock;
  clock_moved_ = 0;
  // The distance from the real clock to the wanted start. A start 4000 seconds before now at forty
  // times the speed gives libfaketime the text "-4000 x40".
  const std::int64_t offset = clock.start_epoch - static_cast<std::int64_t>(std::time(nullptr));
  offset_ = offset;
  std::vector<std::string> environment{"DISPLAY=" + display(),
                                       kProgramPlatform,
                                       "LUMORA_APP_DIR=" + app_folder().string(),
                                       "LUMORA_USER_HIVE=" + user_hive().string(),
                                       "LUMORA_SYSTEM_HIVE=" + system_hive().string(),
                                       std::string("LD_PRELOAD=") + kFaketimeLibrary};
  if (clock.movable) {
    std::ofstream(folder_ / "clock.rc") << faketime_text(offset, clock.rate) << "\n";
    environment.push_back("FAKETIME_TIMESTAMP_FILE=" + (folder_ / "clock.rc").string());
    // libfaketime otherwise keeps what it read from the file for a while, and a move of the clock
    // would reach the program late.
    environment.push_back("FAKETIME_NO_CACHE=1");
  } else {
    environment.push_back("FAKETIME=" + faketime_text(offset, clock.rate));
  }
  if (!clock.time_zone.empty()) environment.push_back("TZ=" + clock.time_zone);
  if (!bus_address_.empty()) environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_address_);
  environment.insert(environment.end(), extra_environment.begin(), extra_environment.end());
  std::vector<std::string> argv{(fs::path(kBinDir) / "lumora").string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // A wrapper command goes in front and gets the program with its arguments as its own; program_
  // is then the process started for the wrapper.
  argv.insert(argv.begin(), wrapper_.begin(), wrapper_.end());
  // Taken right before the start, as program_epoch counts the program's time from this moment.
  launched_at_ = std::chrono::steady_clock::now();
  fs::create_directories(app_folder());
  program_ = spawn(argv, environment, folder_ / "lumora.log");
  // Forgets the exit status of an earlier run, which would make running() report the new program
  // as ended.
  program_status_.reset();
  return program_;
}

// The exit status is kept as soon as it is known and the process is not asked again, because the
// system hands out a child's status just once.
bool DesktopSession::running() {
  if (program_ <= 0 || program_status_) return false;
  program_status_ = exit_status(program_);
  return !program_status_;
}

// The result is -1 when the program is still running at the limit. The status itself is stored by
// running() during the wait.
int DesktopSession::wait_for_exit(std::chrono::milliseconds limit) {
  wait_until([&] { return !running(); }, limit);
  return program_status_.value_or(-1);
}

// A program that has already ended gets no signal; its stored status is returned.
int DesktopSession::terminate() {
  if (running()) kill(program_, SIGTERM);
  return wait_for_exit();
}

// SIGKILL cannot be caught, so the program saves nothing more and the files stay as they were last
// written.
void DesktopSession::kill_now() {
  if (running()) kill(program_, SIGKILL);
  wait_for_exit();
}

void DesktopSession::kill_x_server() {
  // Xlib ends a process whose connection breaks, so this one is never used again.
  x_server_gone_ = true;
  x_.kill();
}

std::string DesktopSession::log_text() const { return read_text(folder_ / "lumora.log"); }

// Works out the program's time without asking it: at forty times the speed, 24 real seconds after
// a 09:32 start are 960 of its seconds, which makes 09:48. Moves of the clock are added as they
// are, not multiplied by the rate.
std::int64_t DesktopSession::program_epoch() const {
  const auto real =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - launched_at_).count();
  return clock_.start_epoch + clock_moved_ + static_cast<std::int64_t>(real * clock_.rate);
}

// Has an effect on the program only if it was launched with a movable clock, as otherwise it does
// not read clock.rc. Both sums must change together: clock_moved_ feeds program_epoch and offset_
// feeds libfaketime.
void DesktopSession::move_clock(std::int64_t seconds) {
  clock_moved_ += seconds;
  offset_ += seconds;
  const fs::path next = folder_ / "clock.rc.new";
  std::ofstream(next) << faketime_text(offset_, clock_.rate) << "\n";
  // The new text is complete and its stream closed by now, and the rename replaces the old file in
  // one step, so the program cannot read half a line.
  fs::rename(next, folder_ / "clock.rc");
}

std::vector<WindowInfo> DesktopSession::windows() {
  std::vector<WindowInfo> found;
  const Window root = DefaultRootWindow(keyboard_);
  // Every top-level window and the windows trayer embeds, a few levels down.
  std::vector<Window> candidates;
  collect_windows(keyboard_, root, 3, candidates);
  for (const Window id : candidates) {
    XClassHint hint{};
    // Windows without a class, and those that have just closed, fail here and are passed over.
    if (!XGetClassHint(keyboard_, id, &hint)) continue;
    const bool ours = hint.res_name && std::string(hint.res_name) == "lumora";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (!ours) continue;
    XWindowAttributes a{};
    // Viewable means that the window and all its ancestors are mapped, so a hidden main window is
    // not reported.
    if (!XGetWindowAttributes(keyboard_, id, &a) || a.map_state != IsViewable) continue;
    char* name = nullptr;
    XFetchName(keyboard_, id, &name);
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's frame
    // or the tray. Clicks need the position on the screen, so the window's origin is translated to
    // the root.
    XTranslateCoordinates(keyboard_, id, root, 0, 0, &x, &y, &child);
    found.push_back({id, name ? name : "", x, y, a.width, a.height});
    if (name) XFree(name);
  }
  return found;
}

// Compares just the start of the title, because a break window's title goes on with its countdown.
// The width keeps out windows the size of a tray icon.
std::optional<WindowInfo> DesktopSession::window_named(const std::string& prefix) {
  for (const WindowInfo& w : windows()) {
    if (w.name.rfind(prefix, 0) == 0 && w.width > 64) return w;
  }
  return std::nullopt;
}

std::optional<WindowInfo> DesktopSession::main_window() {
  for (const WindowInfo& w : windows()) {
    // Title and width must both match: "Lumora" has to be the whole title, which leaves out
    // "Lumora History". A change to the window's width has to be made here too.
    if ((w.name == "Lumora" || w.name.rfind("Statistics", 0) == 0) && w.width == 554) return w;
  }
  return std::nullopt;
}

std::optional<WindowInfo> DesktopSession::tray_icon() {
  for (const WindowInfo& w : windows()) {
    if (w.width <= 64 && w.height <= 64) return w;
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> DesktopSession::title_clock() {
  for (const WindowInfo& w : windows()) {
    int hour = 0, minute = 0, second = 0;
    // All three numbers must be there. "Statistics 9 : 48 . 5" gives minute 588 of the day and
    // second 5.
    if (std::sscanf(w.name.c_str(), "Statistics %d : %d . %d", &hour, &minute, &second) == 3) {
      return std::make_pair(hour * 60 + minute, second);
    }
  }
  return std::nullopt;
}

// Presses and releases "x" through XTest, which the server treats like a real keyboard. No process
// is started for it, unlike in keys(), which suits steady typing.
void DesktopSession::tap_key() {
  const KeyCode code = XKeysymToKeycode(keyboard_, XStringToKeysym("x"));
  XTestFakeKeyEvent(keyboard_, code, True, 0);
  XTestFakeKeyEvent(keyboard_, code, False, 0);
  // Xlib collects requests in a buffer; without the flush the key could wait there until the next
  // call that needs an answer.
  XFlush(keyboard_);
}

void DesktopSession::keys(const std::vector<std::string>& names) {
  std::vector<std::string> argv{"xdotool", "key", "--delay", "60"};
  argv.insert(argv.end(), names.begin(), names.end());
  run(argv, {"DISPLAY=" + display()});
}

void DesktopSession::type_text(const std::string& text) {
  run({"xdotool", "type", "--delay", "40", text}, {"DISPLAY=" + display()});
}

// Takes screen coordinates, as windows() reports them. Button 1 is the left one and 3 the right
// one.
void DesktopSession::click(int x, int y, int button) {
  run({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click",
       std::to_string(button)},
      {"DISPLAY=" + display()});
}

bool DesktopSession::open_tray_menu(std::chrono::milliseconds limit) {
  const std::optional<WindowInfo> icon = tray_icon();
  if (!icon) return false;
  std::vector<unsigned long> shown;
  // The list has to be made before the click, or the menu itself could count as a window that was
  // already there.
  for (const WindowInfo& w : windows()) shown.push_back(w.id);
  click(icon->x + icon->width / 2, icon->y + icon->height / 2, 3);
  // The menu is the window that was not there before the click.
  menu_window_ = 0;
  return wait_until(
      [&] {
        for (const WindowInfo& w : windows()) {
          const bool is_new = std::find(shown.begin(), shown.end(), w.id) == shown.end();
          // More than 64 pixels both ways, so that a new icon or a thin strip is not taken for the
          // menu. If none appears in time, menu_window_ stays 0 and menu_keys reports a failure.
          if (is_new && w.width > 64 && w.height > 64) {
            menu_window_ = w.id;
            return true;
          }
        }
        return false;
      },
      limit);
}

void DesktopSession::menu_keys(const std::vector<std::string>& names) {
  if (menu_window_ == 0) {
    ADD_FAILURE() << "keys for the tray menu, but no tray menu was opened";
    return;
  }
  // The keys are sent to the menu's window by its id, so they do not depend on which window has
  // the focus.
  std::vector<std::string> argv{"xdotool", "key", "--window", std::to_string(menu_window_),
                                "--delay", "60"};
  argv.insert(argv.end(), names.begin(), names.end());
  // The item's key closes the menu, so the release that follows finds no window and xdotool
  // fails then: its status says nothing about the press.
  run(argv, {"DISPLAY=" + display()});
}

void DesktopSession::screenshot(const std::string& name) {
  save_screenshot(display(), artifacts_ / (name + ".png"));
}

std::optional<std::string> DesktopSession::stored_value(const std::string& section,
                                                        const std::string& name) {
  // The hive file is read and parsed anew on each call, so a test can poll until the program has
  // saved.
  const RegistryHive hive =
      RegistryHive::parse(read_text(user_hive()), "HKEY_CURRENT_USER", user_hive().string());
  const HiveValue* value = hive.find_value({"SOFTWARE", "Quarnel", "Lumora", section}, name);
  if (!value) return std::nullopt;
  return value->data;
}

std::optional<std::string> DesktopSession::stored_system_value(const std::string& section,
                                                               const std::string& name) {
  // A system hive that does not exist simply means that no such value is stored.
  if (!fs::exists(system_hive())) return std::nullopt;
  const RegistryHive hive =
      RegistryHive::parse(read_text(system_hive()), "HKEY_LOCAL_MACHINE", system_hive().string());
  const HiveValue* value = hive.find_value({"SOFTWARE", "Quarnel", "Lumora", section}, name);
  if (!value) return std::nullopt;
  return value->data;
}

std::string DesktopSession::stored_pattern() {
  return stored_value("Statistics", "pattern_value").value_or("");
}

// Opens the database read-only, which throws if it does not exist. The order by date puts the
// earliest day in rows[0].
std::vector<DayRow> DesktopSession::day_rows() {
  SQLite::Database db(database().string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(
      db, "SELECT dYear, dMonth, dDay, pattern FROM tbl_pattern ORDER BY dYear, dMonth, dDay");
  std::vector<DayRow> rows;
  while (query.executeStep()) {
    rows.push_back({query.getColumn(0).getInt(), query.getColumn(1).getInt(),
                    query.getColumn(2).getInt(), query.getColumn(3).getString()});
  }
  return rows;
}

// The index is the minute of the day, so 09:48 is 588. A minute outside the stored pattern, or no
// pattern at all, gives 'X', and a test waiting for another letter just goes on waiting.
char DesktopSession::stored_minute(int minute) {
  const std::string pattern = stored_pattern();
  return minute >= 0 && minute < static_cast<int>(pattern.size()) ? pattern[minute] : 'X';
}

std::string DesktopSession::database_integrity() {
  // A copy in a folder of its own: SQLite cannot open a database in a read-only folder
  // without the files it keeps beside it.
  const fs::path check = folder_ / "integrity";
  // A "-wal" file left by an earlier check must not be paired with a newer copy of the database.
  fs::remove_all(check);
  fs::create_directories(check);
  // The write-ahead log can hold committed changes that are not in the main file yet, so it is
  // checked along with it.
  for (const char* suffix : {"", "-wal"}) {
    const fs::path file = database().string() + suffix;
    if (fs::exists(file)) fs::copy_file(file, check / (file.filename()));
  }
  SQLite::Database db((check / database().filename()).string(), SQLite::OPEN_READWRITE);
  // SQLite answers "ok" when it finds nothing wrong, and otherwise describes what it found.
  return db.execAndGet("PRAGMA integrity_check").getString();
}

}  // namespace lumora::test

// The real program on an X server whose screen is split into two monitors, as a desktop
// with two displays side by side presents it: a break opens on the monitor that holds the
// pointer. Xvfb has a single output, so the server is Xorg with its dummy driver and two of
// its outputs side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop_process.h"
#include "test_paths.h"
#include "x_screenshot.h"

#include <X11/Xlib.h>

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A 2048 x 768 screen of Xorg's dummy driver, and no input devices (only the server's own
// test devices, which xdotool drives).
constexpr const char* kXorgConfig = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "panel"
  HorizSync 5-1000
  VertRefresh 5-200
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "panel"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2048 768
  EndSubSection
EndSection
)";

std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int wait_for_exit(pid_t pid, std::chrono::milliseconds limit = 15s) {
  std::optional<int> status;
  wait_until([&] { return (status = exit_status(pid)).has_value(); }, limit);
  return status.value_or(-1);
}

struct Geometry {
  unsigned long id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class TwoMonitorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = fs::path(root ? root : "/tmp") / "two-monitors";
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "app");
    std::ofstream(folder_ / "xorg.conf") << kXorgConfig;
    start_xorg();
    // The first output is the primary monitor; the second is switched on to its right. (A
    // monitor carved out of one output with --setmonitor would not do: the server keeps the
    // pointer within the outputs that are lit.)
    ASSERT_EQ(
        run({"xrandr", "--output", "DUMMY0", "--mode", "1024x768", "--pos", "0x0", "--primary"}),
        0);
    ASSERT_EQ(run({"xrandr", "--addmode", "DUMMY1", "1024x768"}), 0);
    ASSERT_EQ(run({"xrandr", "--output", "DUMMY1", "--mode", "1024x768", "--pos", "1024x0"}), 0);
    const std::string monitors = output_of({"xrandr", "--listmonitors"});
    ASSERT_NE(monitors.find("Monitors: 2"), std::string::npos) << monitors;
    trayer_ = spawn({"trayer", "--edge", "top", "--align", "left", "--widthtype", "request",
                     "--height", "32", "--SetDockType", "false"},
                    {"DISPLAY=" + display_}, folder_ / "trayer.log");
    ASSERT_TRUE(wait_until([&] { return tray_icon_of_trayer_ready(); })) << "trayer did not start";
  }

  void TearDown() override {
    for (pid_t pid : {program_, trayer_, xorg_}) {
      if (pid > 0 && !exit_status(pid)) {
        kill(pid, SIGTERM);
        if (wait_for_exit(pid, 5s) < 0) {
          kill(pid, SIGKILL);
          waitpid(pid, nullptr, 0);
        }
      }
    }
  }

  void start_xorg() {
    const fs::path number_file = folder_ / "display-number.txt";
    // -displayfd picks a free display, so tests running side by side cannot collide.
    xorg_ = spawn({"sh", "-c",
                   "exec Xorg -displayfd 1 -config \"$0\" -configdir \"$0.d\" -logfile \"$0.log\" "
                   "-nolisten tcp "
                   "-noreset -novtswitch -sharevts 2>>\"$0.err\"",
                   (folder_ / "xorg.conf").string()},
                  {}, number_file);
    const bool started = wait_until([&] {
      const std::string text = read_text(number_file);
      if (text.find('\n') == std::string::npos) return false;
      display_ = ":" + text.substr(0, text.find('\n'));
      return true;
    });
    ASSERT_TRUE(started) << "Xorg with the dummy driver did not start: "
                         << read_text(folder_ / "xorg.conf.err");
  }

  int run(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv, {"DISPLAY=" + display_}, folder_ / "tools.log");
    return wait_for_exit(pid);
  }

  std::string output_of(const std::vector<std::string>& argv) {
    const fs::path file = folder_ / "out.txt";
    fs::remove(file);
    const pid_t pid = spawn(argv, {"DISPLAY=" + display_}, file);
    wait_for_exit(pid);
    return read_text(file);
  }

  bool tray_icon_of_trayer_ready() {
    Display* display = XOpenDisplay(display_.c_str());
    if (!display) return false;
    const bool owned =
        XGetSelectionOwner(display, XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
  }

  // The mapped windows of the program with the given name prefix (all of them for "").
  std::vector<Geometry> program_windows(const std::string& name_prefix) {
    std::vector<Geometry> windows;
    std::stringstream ids(
        output_of({"xdotool", "search", "--onlyvisible", "--classname", "lumora"}));
    for (unsigned long id; ids >> id;) {
      const std::string name = output_of({"xdotool", "getwindowname", std::to_string(id)});
      if (name.rfind(name_prefix, 0) != 0) continue;
      std::stringstream shell(
          output_of({"xdotool", "getwindowgeometry", "--shell", std::to_string(id)}));
      Geometry g{id};
      for (std::string line; std::getline(shell, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X") g.x = value;
        if (key == "Y") g.y = value;
        if (key == "WIDTH") g.width = value;
        if (key == "HEIGHT") g.height = value;
      }
      windows.push_back(g);
    }
    return windows;
  }

  std::optional<Geometry> tray_icon() {
    for (const Geometry& g : program_windows("")) {
      if (g.width > 0 && g.width <= 64 && g.height <= 64) return g;
    }
    return std::nullopt;
  }

  std::optional<Geometry> main_window() {
    for (const Geometry& g : program_windows("Lumora")) {
      if (g.width > 400) return g;
    }
    return std::nullopt;
  }

  // The tray's popup menu: the window of the program besides the icon and the main window.
  std::optional<Geometry> menu() {
    const std::optional<Geometry> main = main_window();
    for (const Geometry& g : program_windows("")) {
      const bool icon_sized = g.width <= 64 && g.height <= 64;
      if (!icon_sized && (!main || g.id != main->id)) return g;
    }
    return std::nullopt;
  }

  std::optional<Geometry> break_window() {
    for (const Geometry& g : program_windows("Micro Pause")) {
      if (g.width > 100) return g;
    }
    return std::nullopt;
  }

  std::string describe_windows() {
    std::string text;
    for (const Geometry& g : program_windows(""))
      text += std::to_string(g.id) + " " + std::to_string(g.x) + "," + std::to_string(g.y) + " " +
              std::to_string(g.width) + "x" + std::to_string(g.height) + "\n";
    return text;
  }

  std::string log_text() { return read_text(folder_ / "lumora.log"); }

  fs::path folder_;
  std::string display_;
  pid_t xorg_ = -1, trayer_ = -1, program_ = -1;
};

TEST_F(TwoMonitorsTest, ABreakOpensOnTheMonitorThatHoldsThePointer) {
  program_ = spawn(
      {(fs::path(kBinDir) / "lumora").string()},
      {"DISPLAY=" + display_, kProgramPlatform, "LUMORA_APP_DIR=" + (folder_ / "app").string(),
       "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
       "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string()},
      folder_ / "lumora.log");
  // A first run: the main window, which opens on the primary monitor, and the tray icon.
  ASSERT_TRUE(wait_until([&] { return tray_icon() && main_window(); })) << log_text();
  // Without a window manager the main window opens at the corner, over the tray.
  ASSERT_EQ(run({"xdotool", "windowmove", std::to_string(main_window()->id), "300", "300"}), 0);
  const Geometry icon = *tray_icon();
  // The tray sits on the first monitor; the pointer goes to the second once the menu is open.
  ASSERT_LT(icon.x, 1024);
  ASSERT_EQ(run({"xdotool", "mousemove", std::to_string(icon.x + icon.width / 2),
                 std::to_string(icon.y + icon.height / 2), "click", "3"}),
            0);
  std::optional<Geometry> open_menu;
  ASSERT_TRUE(wait_until([&] { return (open_menu = menu()).has_value(); }, 10s))
      << log_text() << describe_windows();
  ASSERT_EQ(run({"xdotool", "mousemove", "1536", "600"}), 0);
  // Sent to the menu's own window, which has it even before the menu has taken the keyboard
  // a moment after it maps; the key closes the menu, so the release fails to find it.
  run({"xdotool", "key", "--window", std::to_string(open_menu->id), "m"});
  ASSERT_TRUE(wait_until([&] { return break_window().has_value(); })) << log_text();
  const Geometry window = *break_window();
  EXPECT_GE(window.x, 1024) << window.x << "," << window.y << " " << window.width << "x"
                            << window.height;
  EXPECT_LE(window.x + window.width, 2048) << window.x << " " << window.width;
  EXPECT_GE(window.y, 0);
  EXPECT_LE(window.y + window.height, 768);
  EXPECT_TRUE(save_screenshot(
      display_, fs::path(kBinDir).parent_path() / "artifacts" / "break-on-second-monitor.png"));
  ASSERT_EQ(kill(program_, SIGTERM), 0);
  EXPECT_EQ(wait_for_exit(program_), 0) << log_text();
}

}  // namespace
}  // namespace lumora::test

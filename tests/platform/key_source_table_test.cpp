// The automatic choice of key-state source as one table, on real parts: a private Xvfb, a
// folder of pipes standing in for readable input devices, a private session bus with a
// stand-in of GNOME's idle monitor, and Wayland socket names where no compositor listens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "idle_desktop.h"
#include "key_source_settings_of.h"
#include "platform/input_notices.h"
#include "platform/key_source_choice.h"
#include "xvfb_server.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Replaces the device check, since a pipe cannot answer the questions asked of a real input
// device. Any descriptor is accepted as a keyboard with Num Lock off.
EvdevDeviceFacts every_pipe_is_a_keyboard(int) { return {.wanted = true, .numlock = false}; }

TEST(KeySourceChoiceTable, EachSessionGetsTheSourceThatSeesMostAndSaysWhy) {
  test::XvfbServer x;
  test::PrivateBus idle_bus;
  test::IdleServiceStandIn monitor(idle_bus.address(), test::IdleServiceStandIn::kMutter);
  // A working bus without an idle service, which separates "no service there" from "no bus to
  // ask".
  test::PrivateBus empty_bus;
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const fs::path devices = fs::path(root != nullptr ? root : "/tmp") / "readable-input";
  fs::create_directories(devices);
  ::mkfifo((devices / "event0").c_str(), 0600);
  // Neither this path nor the socket name below is created, so looking there fails.
  const std::string no_devices = (devices / "missing").string();
  const std::string no_compositor = (devices / "wayland-nobody").string();

  // Built from the same paths as the settings, because several rows expect these reasons again in
  // the log, the page line or both.
  const std::string evdev_reason =
      "There is no " + no_devices + " folder, so no keyboard or mouse can be read directly.";
  const std::string idle_reasons =
      "The Wayland compositor at WAYLAND_DISPLAY \"" + no_compositor +
      "\" could not be reached. org.gnome.Mutter.IdleMonitor (GetIdletime) is not on the session "
      "bus. org.freedesktop.ScreenSaver (GetSessionIdleTime) is not on the session bus.";

  // One session: the settings to choose from, then the expected source name, the line for the page
  // and the lines for the log. An empty page_line means the user is told nothing; empty
  // stderr_lines mean the log must stay empty.
  struct Row {
    const char* session;
    std::string requested, display, input_folder, wayland, bus;
    std::string source;
    std::string page_line;
    std::vector<std::string> stderr_lines;
  };
  // The X11 row has readable devices and an idle service too, yet X11 wins as no Wayland display
  // is set. The next rows take parts away from a Wayland session one at a time: devices come
  // first, then idle time, then X11, then nothing. The last row shows that an explicit request for
  // idle beats a working X server.
  const Row rows[] = {
      {"X11 session", "", x.display(), devices.string(), "", idle_bus.address(), "x11", "", {}},
      {"Wayland with readable devices",
       "",
       x.display(),
       devices.string(),
       no_compositor,
       idle_bus.address(),
       "evdev",
       "",
       {}},
      {"Wayland without readable devices",
       "",
       x.display(),
       no_devices,
       no_compositor,
       idle_bus.address(),
       "idle",
       kActivityFromIdleTime,
       {"lumora: not reading the input devices: " + evdev_reason,
        "lumora: reading activity from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)."}},
      {"Wayland with no idle service",
       "",
       x.display(),
       no_devices,
       no_compositor,
       empty_bus.address(),
       "x11",
       std::string(kOnlyX11ProgramsSeen) + " " + evdev_reason,
       {"lumora: not reading the input devices: " + evdev_reason,
        "lumora: not reading the desktop's idle time: " + idle_reasons,
        "lumora: " + std::string(kOnlyX11ProgramsSeen) + " " + evdev_reason}},
      {"nothing at all",
       "",
       "",
       no_devices,
       no_compositor,
       empty_bus.address(),
       "none",
       std::string(kActivityNotObserved) + evdev_reason + " " + idle_reasons +
           " DISPLAY is not set, so there is no X server to watch.",
       {"lumora: not reading the input devices: " + evdev_reason,
        "lumora: not reading the desktop's idle time: " + idle_reasons}},
      {"LUMORA_INPUT=idle in an X11 session",
       "idle",
       x.display(),
       devices.string(),
       "",
       idle_bus.address(),
       "idle",
       kActivityFromIdleTime,
       {"lumora: reading activity from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)."}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.session);
    KeySourceSettings settings =
        test::settings_of(row.requested, row.display, row.input_folder, row.wayland);
    // Needed for the rows with a readable folder: without it the pipe there would not pass for a
    // keyboard.
    settings.evdev_device_check = every_pipe_is_a_keyboard;
    settings.session_bus = row.bus;
    std::ostringstream log;
    // The log is new for each row, so lines from an earlier session cannot satisfy the checks of
    // this one.
    const KeySourceChoice choice = choose_key_source(settings, log);
    EXPECT_EQ(choice.name, row.source);
    // A missing source ends the whole test here, and the remaining rows are not run.
    ASSERT_NE(choice.source, nullptr);
    EXPECT_EQ(choice.page_line(), row.page_line);
    // The lines are looked for one by one with their line ends, so neither their order nor extra
    // lines matter. Silence is therefore checked separately below.
    for (const std::string& line : row.stderr_lines) EXPECT_THAT(log.str(), HasSubstr(line + "\n"));
    if (row.stderr_lines.empty()) {
      EXPECT_EQ(log.str(), "");
    }
  }
}

}  // namespace
}  // namespace lumora

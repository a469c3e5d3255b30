// The whole program in a GNOME-like Wayland session: real headless mutter on a private bus
// gives the idle clock and takes the typist's keys through its remote-desktop interface;
// the program's windows go to a private Xvfb, as they go to XWayland in such a session.
// There is no /dev/input here, so the program must pick the desktop's idle time.
#include <gtest/gtest.h>

#include <thread>

#include "desktop_session.h"
#include "idle_desktop.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kMinute1001 = 10 * 60 + 1;

TEST(WaylandIdleJourney, WithoutInputDevicesTheIdleTimeRecordsAMinuteOfTypingAsActive) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  DesktopSession desk(fs::path(root ? root : "/tmp") / "desktop");
  MutterSession mutter;
  ASSERT_FALSE(fs::exists("/dev/input/event0")) << "this machine has input devices";

  // 10:00:50 at the real pace, so the minute 10:01 runs whole with the typist at work.
  desk.launch({local_epoch(2011, 2, 5, 10, 0, 50), 1, "", false}, {},
              {"WAYLAND_DISPLAY=" + mutter.wayland_display(),
               "DBUS_SESSION_BUS_ADDRESS=" + mutter.bus_address(), "QT_QPA_PLATFORM=xcb"});
  ASSERT_TRUE(wait_until([&] { return desk.main_window().has_value(); })) << desk.log_text();
  desk.screenshot("e2e-wayland-idle-first-run");

  // A key a second through the compositor, until 10:02:05 by the program's clock.
  const std::int64_t until = local_epoch(2011, 2, 5, 10, 2, 5);
  while (desk.program_epoch() < until && desk.running()) {
    mutter.tap_key();
    std::this_thread::sleep_for(1s);
  }
  ASSERT_TRUE(desk.running()) << desk.log_text();
  ASSERT_TRUE(wait_until([&] { return desk.stored_minute(kMinute1001) != 'X'; }, 20s))
      << desk.log_text();
  EXPECT_EQ(desk.stored_minute(kMinute1001), 'A') << desk.stored_pattern().substr(595, 10);

  const std::string log = desk.log_text();
  EXPECT_NE(log.find("lumora: not reading the input devices: There is no /dev/input folder"),
            std::string::npos)
      << log;
  EXPECT_NE(
      log.find(
          "lumora: reading activity from GNOME's idle monitor (org.gnome.Mutter.IdleMonitor)."),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("lumora: Activity is read from the desktop's idle time: any key or mouse "
                     "movement counts."),
            std::string::npos)
      << log;
  // The Next Message page with its line, to look at: the page bar's second button.
  if (const auto window = desk.main_window()) {
    desk.click(window->x + 71, window->y + 77);
    std::this_thread::sleep_for(1500ms);
    desk.screenshot("e2e-wayland-idle-next-message");
  }
  EXPECT_EQ(desk.terminate(), 0);
}

}  // namespace
}  // namespace lumora::test

// The quiet sources against real services: a private Xvfb with Debian's openbox and a
// window of the test's own, and a notification server and desktop portal standing in on a
// private bus.
#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "full_screen_window.h"
#include "idle_desktop.h"
#include "platform/quiet_do_not_disturb.h"
#include "platform/quiet_fullscreen_x11.h"
#include "xvfb_server.h"

namespace lumora::test {
namespace {

// --- full screen ---

TEST(FullScreenQuiet, WithoutAWindowManagerNothingIsFullScreen) {
  XvfbServer x;
  TestWindow window(x.display(), true);
  X11FullScreenQuiet quiet(nullptr, x.display());
  EXPECT_EQ(quiet.quiet_reason(), "");
}

TEST(FullScreenQuiet, QuietWhileTheFocusedWindowIsFullScreen) {
  XvfbServer x;
  WindowManager openbox(x.display());
  X11FullScreenQuiet quiet(nullptr, x.display());
  EXPECT_EQ(quiet.quiet_reason(), "") << "no window yet";

  TestWindow window(x.display(), true);
  ASSERT_TRUE(wait_until([&] { return window.focused() && window.full_screen(); }));
  EXPECT_EQ(quiet.quiet_reason(), "full-screen window");

  window.set_full_screen(false);
  ASSERT_TRUE(wait_until([&] { return !window.full_screen(); }));
  EXPECT_EQ(quiet.quiet_reason(), "");

  window.set_full_screen(true);
  ASSERT_TRUE(wait_until([&] { return window.full_screen(); }));
  EXPECT_EQ(quiet.quiet_reason(), "full-screen window");

  // A full-screen window behind the one with the focus does not count.
  TestWindow other(x.display(), false);
  other.activate();
  ASSERT_TRUE(wait_until([&] { return other.focused(); }));
  EXPECT_TRUE(window.full_screen());
  EXPECT_EQ(quiet.quiet_reason(), "");
}

TEST(FullScreenQuiet, AServerThatWentAwayAnswersNotQuiet) {
  auto x = std::make_unique<XvfbServer>();
  const std::string display = x->display();
  X11FullScreenQuiet quiet(nullptr, display);
  EXPECT_EQ(quiet.quiet_reason(), "");
  x->kill();
  EXPECT_EQ(quiet.quiet_reason(), "");
  EXPECT_EQ(quiet.quiet_reason(), "") << "and again, without a crash";
}

// --- do-not-disturb ---

// The desktop services do-not-disturb is read from, as Plasma's notification server and
// GNOME's portal offer them, each one only when the case asks for it. Runs on a thread of
// its own, as a service in another process would.
class DesktopStandIn {
 public:
  struct Offer {
    bool notifications = false;  // org.freedesktop.Notifications with Inhibited
    bool inhibited = false;
    bool portal = false;         // org.freedesktop.portal.Settings
    bool read_one = true;        // the portal has ReadOne (else only the older Read)
    bool show_banners = true;
  };

  DesktopStandIn(const std::string& address, Offer offer) : offer_(offer), address_(address) {
    thread_ = std::thread([this] { run(); });
    while (!ready_ && !failed_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (failed_) {
      thread_.join();
      throw std::runtime_error("the desktop stand-in could not offer its services");
    }
  }
  ~DesktopStandIn() {
    stop_ = true;
    thread_.join();
  }
  DesktopStandIn(const DesktopStandIn&) = delete;
  DesktopStandIn& operator=(const DesktopStandIn&) = delete;

  std::atomic<bool> inhibited{false};
  std::atomic<int> questions{0};

 private:
  static int get_inhibited(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                           sd_bus_error*) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    ++self.questions;
    return sd_bus_message_append(reply, "b", static_cast<int>(self.inhibited.load()));
  }
  static bool is_show_banners(sd_bus_message* call) {
    const char* name_space = nullptr;
    const char* key = nullptr;
    return sd_bus_message_read(call, "ss", &name_space, &key) >= 0 &&
           std::string(name_space) == "org.gnome.desktop.notifications" && std::string(key) == "show-banners";
  }
  static int read_one(sd_bus_message* call, void* data, sd_bus_error* error) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    ++self.questions;
    if (!is_show_banners(call)) return sd_bus_error_set(error, "org.freedesktop.portal.Error.NotFound", "unknown");
    return sd_bus_reply_method_return(call, "v", "b", static_cast<int>(self.offer_.show_banners));
  }
  static int read(sd_bus_message* call, void* data, sd_bus_error* error) {
    auto& self = *static_cast<DesktopStandIn*>(data);
    ++self.questions;
    if (!is_show_banners(call)) return sd_bus_error_set(error, "org.freedesktop.portal.Error.NotFound", "unknown");
    // Older portals wrap the value in a second variant.
    return sd_bus_reply_method_return(call, "v", "v", "b", static_cast<int>(self.offer_.show_banners));
  }

  void run() {
    sd_bus* bus = nullptr;
    if (sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address_.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0) {
      failed_ = true;
      return;
    }
    inhibited = offer_.inhibited;
    static const sd_bus_vtable notifications[] = {
        SD_BUS_VTABLE_START(0), SD_BUS_PROPERTY("Inhibited", "b", &get_inhibited, 0, 0), SD_BUS_VTABLE_END};
    static const sd_bus_vtable portal_with_read_one[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("ReadOne", "ss", "v", &read_one, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("Read", "ss", "v", &read, SD_BUS_VTABLE_UNPRIVILEGED), SD_BUS_VTABLE_END};
    static const sd_bus_vtable portal_with_read[] = {
        SD_BUS_VTABLE_START(0), SD_BUS_METHOD("Read", "ss", "v", &read, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};
    bool offered = true;
    if (offer_.notifications) {
      offered = offered &&
                sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                         "org.freedesktop.Notifications", notifications, this) >= 0 &&
                sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) >= 0;
    }
    if (offer_.portal) {
      offered = offered &&
                sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/portal/desktop",
                                         "org.freedesktop.portal.Settings",
                                         offer_.read_one ? portal_with_read_one : portal_with_read, this) >= 0 &&
                sd_bus_request_name(bus, "org.freedesktop.portal.Desktop", 0) >= 0;
    }
    if (!offered) {
      failed_ = true;
      sd_bus_flush_close_unref(bus);
      return;
    }
    ready_ = true;
    while (!stop_) {
      while (sd_bus_process(bus, nullptr) > 0) {
      }
      sd_bus_wait(bus, 10'000);
    }
    sd_bus_flush_close_unref(bus);
  }

  Offer offer_;
  std::string address_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ready_{false};
  std::atomic<bool> failed_{false};
  std::thread thread_;
};

struct DoNotDisturbCase {
  const char* name;
  DesktopStandIn::Offer offer;
  std::optional<bool> inhibited;
  std::optional<bool> banners_hidden;
  const char* reason;
};

void PrintTo(const DoNotDisturbCase& c, std::ostream* out) { *out << c.name; }

class DoNotDisturbTest : public ::testing::TestWithParam<DoNotDisturbCase> {};

TEST_P(DoNotDisturbTest, ReadsWhatTheDesktopOffers) {
  const DoNotDisturbCase& c = GetParam();
  PrivateBus bus;
  DesktopStandIn desktop(bus.address(), c.offer);
  DoNotDisturbQuiet quiet(bus.address());
  EXPECT_EQ(quiet.notifications_inhibited(), c.inhibited);
  EXPECT_EQ(quiet.banners_hidden(), c.banners_hidden);
  EXPECT_EQ(quiet.quiet_reason(), c.reason);
}

using Offer = DesktopStandIn::Offer;
INSTANTIATE_TEST_SUITE_P(
    Desktops, DoNotDisturbTest,
    ::testing::Values(
        DoNotDisturbCase{"NoServices", Offer{}, std::nullopt, std::nullopt, ""},
        DoNotDisturbCase{"PlasmaInhibited", Offer{true, true, false, true, true}, true, std::nullopt,
                         "do-not-disturb"},
        DoNotDisturbCase{"PlasmaNotInhibited", Offer{true, false, false, true, true}, false, std::nullopt, ""},
        DoNotDisturbCase{"GnomeBannersOff", Offer{false, false, true, true, false}, std::nullopt, true,
                         "do-not-disturb"},
        DoNotDisturbCase{"GnomeBannersOn", Offer{false, false, true, true, true}, std::nullopt, false, ""},
        DoNotDisturbCase{"OlderPortalBannersOff", Offer{false, false, true, false, false}, std::nullopt, true,
                         "do-not-disturb"},
        DoNotDisturbCase{"BothAndOnlyThePortalSaysQuiet", Offer{true, false, true, true, false}, false, true,
                         "do-not-disturb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoNotDisturbQuiet, FollowsTheServerAsItChangesAndSurvivesItsLeaving) {
  PrivateBus bus;
  DoNotDisturbQuiet quiet(bus.address());
  {
    DesktopStandIn desktop(bus.address(), Offer{true, false, false, true, true});
    EXPECT_EQ(quiet.quiet_reason(), "");
    desktop.inhibited = true;
    EXPECT_EQ(quiet.quiet_reason(), "do-not-disturb");
    desktop.inhibited = false;
    EXPECT_EQ(quiet.quiet_reason(), "");
    EXPECT_GE(desktop.questions, 3);
  }
  EXPECT_EQ(quiet.quiet_reason(), "") << "the server left the bus";
}

TEST(DoNotDisturbQuiet, WithoutABusItIsNeverQuiet) {
  DoNotDisturbQuiet quiet("unix:path=/nonexistent/lumora-bus");
  EXPECT_EQ(quiet.quiet_reason(), "");
}

}  // namespace
}  // namespace lumora::test

// The quiet sources against real services: a private Xvfb with Debian's openbox and a
// window of the test's own, and a notification server and desktop portal standing in on a
// private bus.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "desktop_quiet_standin.h"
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
  // The window asks for full screen, but no window manager is there to grant it, so the answer
  // stays empty.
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
  // The window manager handles the request in its own time. Asking before the window has both the
  // focus and the full-screen state could give an empty answer too early.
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
  // The first window has kept its full-screen state, so the empty answer below comes from the
  // change of focus alone.
  EXPECT_TRUE(window.full_screen());
  EXPECT_EQ(quiet.quiet_reason(), "");
}

TEST(FullScreenQuiet, AServerThatWentAwayAnswersNotQuiet) {
  auto x = std::make_unique<XvfbServer>();
  const std::string display = x->display();
  X11FullScreenQuiet quiet(nullptr, display);
  EXPECT_EQ(quiet.quiet_reason(), "");
  x->kill();
  // The first question after the loss meets the dead connection, and the next one starts from the
  // state that left behind. Both must read as not quiet.
  EXPECT_EQ(quiet.quiet_reason(), "");
  EXPECT_EQ(quiet.quiet_reason(), "") << "and again, without a crash";
}

// --- do-not-disturb ---

struct DoNotDisturbCase {
  const char* name;
  DesktopStandIn::Offer offer;
  // Empty means the question got no answer, which is not the same as false: NoServices expects
  // nullopt, PlasmaNotInhibited expects false.
  std::optional<bool> inhibited;
  // The sense is opposite to the last flag of the offer: GnomeBannersOff offers false there and
  // expects true here.
  std::optional<bool> banners_hidden;
  const char* reason;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in failure
// messages instead of its bytes.
void PrintTo(const DoNotDisturbCase& c, std::ostream* out) { *out << c.name; }

class DoNotDisturbTest : public ::testing::TestWithParam<DoNotDisturbCase> {};

TEST_P(DoNotDisturbTest, ReadsWhatTheDesktopOffers) {
  const DoNotDisturbCase& c = GetParam();
  // Each row has a bus of its own, so no other row's services can answer. Locals are destroyed in
  // reverse order, so the bus outlasts both objects that were given its address.
  PrivateBus bus;
  DesktopStandIn desktop(bus.address(), c.offer);
  DoNotDisturbQuiet quiet(bus.address());
  EXPECT_EQ(quiet.notifications_inhibited(), c.inhibited);
  EXPECT_EQ(quiet.banners_hidden(), c.banners_hidden);
  // Either yes is enough: in BothAndOnlyThePortalSaysQuiet the server answers false and the portal
  // true, and the reason is still do-not-disturb.
  EXPECT_EQ(quiet.quiet_reason(), c.reason);
}

using Offer = DesktopStandIn::Offer;
// OlderPortalBannersOff differs from GnomeBannersOff in the fourth flag alone and must give the
// same result. The names become parts of test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Desktops, DoNotDisturbTest,
    ::testing::Values(DoNotDisturbCase{"NoServices", Offer{}, std::nullopt, std::nullopt, ""},
                      DoNotDisturbCase{"PlasmaInhibited", Offer{true, true, false, true, true},
                                       true, std::nullopt, "do-not-disturb"},
                      DoNotDisturbCase{"PlasmaNotInhibited", Offer{true, false, false, true, true},
                                       false, std::nullopt, ""},
                      DoNotDisturbCase{"GnomeBannersOff", Offer{false, false, true, true, false},
                                       std::nullopt, true, "do-not-disturb"},
                      DoNotDisturbCase{"GnomeBannersOn", Offer{false, false, true, true, true},
                                       std::nullopt, false, ""},
                      DoNotDisturbCase{"OlderPortalBannersOff",
                                       Offer{false, false, true, false, false}, std::nullopt, true,
                                       "do-not-disturb"},
                      DoNotDisturbCase{"BothAndOnlyThePortalSaysQuiet",
                                       Offer{true, false, true, true, false}, false, true,
                                       "do-not-disturb"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DoNotDisturbQuiet, FollowsTheServerAsItChangesAndSurvivesItsLeaving) {
  PrivateBus bus;
  // Made before any server is on the bus, so it has to find one that arrives later.
  DoNotDisturbQuiet quiet(bus.address());
  {
    DesktopStandIn desktop(bus.address(), Offer{true, false, false, true, true});
    EXPECT_EQ(quiet.quiet_reason(), "");
    desktop.inhibited = true;
    EXPECT_EQ(quiet.quiet_reason(), "do-not-disturb");
    desktop.inhibited = false;
    EXPECT_EQ(quiet.quiet_reason(), "");
    // Three answers must have cost at least three questions, so an answer kept from an earlier
    // call would show here.
    EXPECT_GE(desktop.questions, 3);
  }
  EXPECT_EQ(quiet.quiet_reason(), "") << "the server left the bus";
}

TEST(DoNotDisturbQuiet, WithoutABusItIsNeverQuiet) {
  // Nothing listens at this address. The failed connection must neither throw out of the
  // constructor nor count as a reason to be quiet.
  DoNotDisturbQuiet quiet("unix:path=/nonexistent/lumora-bus");
  EXPECT_EQ(quiet.quiet_reason(), "");
}

}  // namespace
}  // namespace lumora::test

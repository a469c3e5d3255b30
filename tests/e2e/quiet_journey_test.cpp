// The real program on a desktop with a window manager that honours full screen (Debian's
// openbox): a planned break waits while a full-screen window has the focus and shows once
// that window leaves full screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop_quiet_standin.h"
#include "full_screen_window.h"
#include "journey.h"

namespace lumora::test {
namespace {

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47
// The balloon the heartbeat sends a minute before the 09:48 Micro Pause of one minute.
const std::string kWarning = "Break of 1 minute due in 1 minute.";

int times_notified(const DesktopStandIn& desktop, const std::string& body) {
  const std::vector<std::string> bodies = desktop.notified_bodies();
  return static_cast<int>(std::count(bodies.begin(), bodies.end(), body));
}

class QuietJourney : public Journey {
 protected:
  // A desktop whose session bus the notification server stands in on (see DesktopStandIn).
  void use_desktop_with_bus(const std::string& name, TrayHost tray) {
    desk_.reset();
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    desk_ = std::make_unique<DesktopSession>(std::filesystem::path(root ? root : "/tmp") / name,
                                             DesktopOptions{tray, true});
    ASSERT_FALSE(desk_->bus_address().empty());
  }
};

TEST_F(QuietJourney,
       NoBreakWindowWhileAFullScreenWindowHasTheFocusThenTheBreakWhenItLeavesFullScreen) {
  WindowManager openbox(desk_->display());
  TestWindow presentation(desk_->display(), /*full_screen=*/true);
  ASSERT_TRUE(wait_until([&] { return presentation.full_screen() && presentation.focused(); }));

  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch});
  // (openbox frames trayer too deep for the icon to be looked up; the main window is enough.)
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  // The first run shows the main window, which takes the focus: the presentation takes it back.
  // The window can be listed before openbox has focused it; taking the focus back before then
  // would let openbox hand it to the main window afterwards, so wait for that hand-over first
  // (however long a busy machine makes it take).
  ASSERT_TRUE(wait_until([&] { return !presentation.focused(); }))
      << "the main window did not take the focus";
  presentation.activate();
  ASSERT_TRUE(wait_until([&] { return presentation.focused(); }));
  ASSERT_TRUE(presentation.full_screen());

  // Steady typing over the 09:48 Micro Pause and a few minutes beyond: nothing shows.
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 3, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  const auto held = debug_lines("Holding break");
  ASSERT_EQ(held.size(), 1u) << desk_->log_text();
  EXPECT_EQ(held[0].first, "Holding break :: Micro Pause (full-screen window)");
  EXPECT_EQ(held[0].second.substr(0, 5), "09:48");
  EXPECT_TRUE(debug_lines("Raising break").empty());

  // The presentation ends: the waiting Micro Pause shows within a few of the program's seconds.
  presentation.set_full_screen(false);
  ASSERT_TRUE(wait_until([&] { return !presentation.full_screen(); }));
  const int left_full_screen = program_minute();
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  EXPECT_LE(breaks_seen_[0].minute, left_full_screen + 1);
  desk_->screenshot("e2e-held-break-released");
  const auto released = debug_lines("Releasing held break");
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].first, "Releasing held break :: Micro Pause");
  ASSERT_EQ(debug_lines("Raising break").size(), 1u) << "shown once";

  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(QuietJourney, NoBreakWindowWhileTheNotificationServerIsInhibitedThenTheBreakWhenItIsNot) {
  // A desktop with a session bus on which the notification server says do-not-disturb.
  use_desktop_with_bus("desktop-dnd", TrayHost::kXEmbed);
  DesktopStandIn desktop(desk_->bus_address(),
                         {.notifications = true, .inhibited = true, .shows_notifications = true});

  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 3, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  const auto held = debug_lines("Holding break");
  ASSERT_EQ(held.size(), 1u) << desk_->log_text();
  EXPECT_EQ(held[0].first, "Holding break :: Micro Pause (do-not-disturb)");
  EXPECT_GE(desktop.questions, 1);
  // Nor was it announced: the balloon would have told of a break that did not come.
  EXPECT_EQ(times_notified(desktop, kWarning), 0);

  // Do-not-disturb is turned off: the waiting Micro Pause shows.
  desktop.inhibited = false;
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  ASSERT_EQ(debug_lines("Releasing held break").size(), 1u);
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(QuietJourney, TheQuietHourAnnouncesNoBreakHoldsItAndShowsItWhenTheHourIsUnticked) {
  // The tray's menu is clicked as a StatusNotifierItem host clicks it, over DBusMenu.
  use_desktop_with_bus("desktop-quiet-hour", TrayHost::kStatusNotifier);
  DesktopStandIn desktop(desk_->bus_address(),
                         {.notifications = true, .shows_notifications = true});
  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] {
    return desk_->run_script("dbus_menu.py", {}).find("Quiet for 1 hour|enabled") !=
           std::string::npos;
  })) << desk_->log_text();
  desk_->run_script("dbus_menu.py", {"--click", "Quiet for 1 hour"});
  ASSERT_TRUE(wait_until([&] { return !debug_lines("quiet_for() :: 3600 seconds").empty(); }))
      << desk_->log_text();
  ASSERT_LT(program_minute(), kMinute0948 - 1) << "the quiet hour began after the warning's minute";

  // Steady typing over the 09:48 Micro Pause: no balloon, no break.
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 3, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  const auto held = debug_lines("Holding break");
  ASSERT_EQ(held.size(), 1u) << desk_->log_text();
  EXPECT_EQ(held[0].first, "Holding break :: Micro Pause (Lumora is quiet)");
  EXPECT_EQ(times_notified(desktop, kWarning), 0);

  // Unticking the quiet hour shows the waiting Micro Pause at once.
  desk_->run_script("dbus_menu.py", {"--click", "Quiet for 1 hour"});
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  EXPECT_EQ(debug_lines("quiet_end() :: ended by the user").size(), 1u);
  ASSERT_EQ(debug_lines("Releasing held break").size(), 1u);
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(QuietJourney, WithNothingQuietTheBalloonAnnouncesTheBreakAMinuteBefore) {
  use_desktop_with_bus("desktop-not-quiet", TrayHost::kXEmbed);
  DesktopStandIn desktop(desk_->bus_address(),
                         {.notifications = true, .shows_notifications = true});
  // The warning is given only by the heartbeat of second 0, so this clock runs slower than
  // the others: a second is a tenth of a real one, which a busy machine does not skip.
  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 10, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 150s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  // The minute from the program's own line: its title clock moves later in the beat that
  // shows the window, so a look at the title in between still reads the minute before.
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 1u) << desk_->log_text();
  EXPECT_EQ(raised[0].second.substr(0, 5), "09:48");
  EXPECT_EQ(times_notified(desktop, kWarning), 1) << desk_->log_text();
  EXPECT_TRUE(debug_lines("One-minute warning :: not given").empty());
  // The notice offered its buttons and went once its break had started.
  const std::vector<DesktopStandIn::Notice> notices = desktop.notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].actions,
            (std::vector<std::string>{"start-now", "Start now", "postpone-5-minutes",
                                      "Postpone 5 minutes"}));
  ASSERT_TRUE(wait_until([&] { return !desktop.closed_ids().empty(); }));
  EXPECT_EQ(desktop.closed_ids(), std::vector<std::uint32_t>{notices[0].id});
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

}  // namespace
}  // namespace lumora::test

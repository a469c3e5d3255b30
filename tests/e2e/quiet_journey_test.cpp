// The real program on a desktop with a window manager that honours full screen (Debian's
// openbox): a planned break waits while a full-screen window has the focus and shows once
// that window leaves full screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "desktop_quiet_standin.h"
#include "full_screen_window.h"
#include "journey.h"

namespace lumora::test {
namespace {

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47

class QuietJourney : public Journey {};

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
  desk_.reset();
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  desk_ =
      std::make_unique<DesktopSession>(std::filesystem::path(root ? root : "/tmp") / "desktop-dnd",
                                       DesktopOptions{TrayHost::kXEmbed, true});
  ASSERT_FALSE(desk_->bus_address().empty());
  DesktopStandIn desktop(desk_->bus_address(), {true, true, false, true, true});

  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 3, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  const auto held = debug_lines("Holding break");
  ASSERT_EQ(held.size(), 1u) << desk_->log_text();
  EXPECT_EQ(held[0].first, "Holding break :: Micro Pause (do-not-disturb)");
  EXPECT_GE(desktop.questions, 1);

  // Do-not-disturb is turned off: the waiting Micro Pause shows.
  desktop.inhibited = false;
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  ASSERT_EQ(debug_lines("Releasing held break").size(), 1u);
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

}  // namespace
}  // namespace lumora::test

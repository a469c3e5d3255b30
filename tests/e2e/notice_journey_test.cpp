// The real program with a notification server standing in on its session bus: the notice a
// minute before a break offers "Start now" and "Postpone 5 minutes", does what the user
// clicks, and goes away once its break starts or will not come; without a server the tray
// icon's own balloon tells of the break as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop_quiet_standin.h"
#include "journey.h"
#include "test_paths.h"

namespace lumora::test {
namespace {

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47
const std::string kWarning = "Break of 1 minute due in 1 minute.";
const std::vector<std::string> kBothButtons{"start-now", "Start now", "postpone-5-minutes",
                                            "Postpone 5 minutes"};

std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int minute_of(const std::string& at) {
  return std::stoi(at.substr(0, 2)) * 60 + std::stoi(at.substr(3, 2));
}

class NoticeJourney : public Journey {
 protected:
  // A desktop whose session bus a notification server stands in on.
  void use_desktop_with_server(const std::string& name) {
    desk_.reset();
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    desk_ = std::make_unique<DesktopSession>(std::filesystem::path(root ? root : "/tmp") / name,
                                             DesktopOptions{TrayHost::kXEmbed, true});
    ASSERT_FALSE(desk_->bus_address().empty());
    server_ = std::make_unique<DesktopStandIn>(
        desk_->bus_address(),
        DesktopStandIn::Offer{.notifications = true, .shows_notifications = true});
  }

  // Starts the program at 09:32 with its clock ten times as fast (the notice is given only by
  // the heartbeat of second 0, which a busy machine does not skip at this pace): it comes at
  // 09:47:00, and the user has six real seconds to click before the break's minute.
  void launch(const std::vector<std::string>& environment = {}) {
    desk_->launch({local_epoch(2011, 2, 5, 9, 32), 10, "", false}, {kDebugSwitch}, environment);
    ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();
  }

  // Types until the notice of the 09:48 break is shown; the notice as the server got it.
  std::optional<DesktopStandIn::Notice> typed_until_the_notice() {
    std::optional<DesktopStandIn::Notice> shown;
    const bool came = drive(
        [&] {
          for (const DesktopStandIn::Notice& n : server_->notices()) {
            if (n.body == kWarning) shown = n;
          }
          return shown.has_value();
        },
        true, 150s);
    if (!came) return std::nullopt;
    return shown;
  }

  bool withdrawn(std::uint32_t id) {
    return wait_until([&] {
      const std::vector<std::uint32_t> closed = server_->closed_ids();
      return std::find(closed.begin(), closed.end(), id) != closed.end();
    });
  }

  // The program's own control command, as a user would type it.
  int control(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{std::string(kBinDir) + "/lumora"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = spawn(argv, {"DBUS_SESSION_BUS_ADDRESS=" + desk_->bus_address()},
                            desk_->folder() / "control.log");
    std::optional<int> status;
    if (!wait_until([&] { return (status = exit_status(pid)).has_value(); })) return -1;
    return *status;
  }

  std::unique_ptr<DesktopStandIn> server_;
};

TEST_F(NoticeJourney, StartNowShowsTheAnnouncedBreakAtOnceAndTheNoticeGoes) {
  use_desktop_with_server("desktop-notice-start");
  launch();
  const std::optional<DesktopStandIn::Notice> notice = typed_until_the_notice();
  ASSERT_TRUE(notice.has_value()) << desk_->log_text();
  EXPECT_EQ(notice->summary, "Lumora");
  EXPECT_EQ(notice->actions, kBothButtons);

  server_->click_action(notice->id, "start-now");
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 30s)) << desk_->log_text();
  ASSERT_TRUE(withdrawn(notice->id));
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 1u) << desk_->log_text();
  EXPECT_EQ(raised[0].second.substr(0, 5), "09:47") << "before the break's own minute";
  ASSERT_EQ(debug_lines("Starting announced break now :: Micro Pause").size(), 1u);
  // The user rests through it and past 09:48: no second break at the planned minute.
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 1, false)) << desk_->log_text();
  EXPECT_EQ(debug_lines("Raising break").size(), 1u);
  EXPECT_EQ(breaks_seen_.size(), 1u);
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(NoticeJourney, PostponeFromTheNoticeBringsTheBreakFiveMinutesLater) {
  use_desktop_with_server("desktop-notice-postpone");
  launch();
  const std::optional<DesktopStandIn::Notice> notice = typed_until_the_notice();
  ASSERT_TRUE(notice.has_value()) << desk_->log_text();
  ASSERT_EQ(notice->actions, kBothButtons);

  server_->click_action(notice->id, "postpone-5-minutes");
  ASSERT_TRUE(wait_until([&] { return !debug_lines("Postponing break").empty(); }))
      << desk_->log_text();
  ASSERT_TRUE(withdrawn(notice->id));
  const auto postponed = debug_lines("Postponing break");
  ASSERT_EQ(postponed.size(), 1u);
  EXPECT_EQ(postponed[0].first, "Postponing break :: Micro Pause (5 minutes, 1 of 2)");
  EXPECT_EQ(minute_of(postponed[0].second), kMinute0948 - 1);

  // Typing on: nothing at 09:48, the break five minutes after the click.
  ASSERT_TRUE(drive([&] { return break_showing_; }, true, 120s)) << desk_->log_text();
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 1u) << desk_->log_text();
  EXPECT_EQ(minute_of(raised[0].second), kMinute0948 + 4) << raised[0].second;
  ASSERT_EQ(debug_lines("Returning postponed break :: Micro Pause").size(), 1u);
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(NoticeJourney, TheNoticeGoesWhenTheQuietHourMeansItsBreakWillNotCome) {
  use_desktop_with_server("desktop-notice-quiet");
  launch();
  const std::optional<DesktopStandIn::Notice> notice = typed_until_the_notice();
  ASSERT_TRUE(notice.has_value()) << desk_->log_text();
  ASSERT_EQ(control({"--quiet", "60"}), 0) << read_text(desk_->folder() / "control.log");
  ASSERT_TRUE(withdrawn(notice->id)) << desk_->log_text();
  ASSERT_TRUE(wait_until([&] { return !debug_lines("quiet_for() :: 3600 seconds").empty(); }));
  EXPECT_EQ(minute_of(debug_lines("quiet_for() :: 3600 seconds")[0].second), kMinute0948 - 1)
      << "the quiet began before the break's minute";
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 1, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty());
  EXPECT_EQ(debug_lines("Holding break :: Micro Pause (Lumora is quiet)").size(), 1u);
  EXPECT_EQ(server_->closed_ids(), std::vector<std::uint32_t>{notice->id}) << "withdrawn once";
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(NoticeJourney, WithoutANotificationServerTheTrayIconTellsOfTheBreakAsBefore) {
  // No session bus at all: without an address libdbus would start one for the display
  // (dbus-x11), and on it Debian's dunst for the first notice.
  launch({"DBUS_SESSION_BUS_ADDRESS=unix:path=" + (desk_->folder() / "no-session-bus").string()});
  // The tray icon's balloon is a window of the program's own without a title, beside the
  // icon. The title's clock moves late in the beat that shows it: 09:46:59 may still show.
  std::optional<int> balloon_second;
  ASSERT_TRUE(drive(
      [&] {
        for (const WindowInfo& w : desk_->windows()) {
          if (!w.name.empty() || w.width <= 64 || balloon_second) continue;
          if (const auto clock = desk_->title_clock())
            balloon_second = clock->first * 60 + clock->second;
        }
        return break_showing_;
      },
      true, 150s))
      << desk_->log_text();
  ASSERT_TRUE(balloon_second.has_value()) << "no balloon beside the tray icon";
  EXPECT_GE(*balloon_second, (kMinute0948 - 1) * 60 - 1);
  EXPECT_LT(*balloon_second, kMinute0948 * 60);
  const auto given = debug_lines("One-minute warning :: given");
  ASSERT_EQ(given.size(), 1u) << desk_->log_text();
  EXPECT_EQ(given[0].first, "One-minute warning :: given (tray icon)");
  EXPECT_EQ(minute_of(given[0].second), kMinute0948 - 1);
  EXPECT_EQ(minute_of(debug_lines("Raising break")[0].second), kMinute0948);
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

}  // namespace
}  // namespace lumora::test

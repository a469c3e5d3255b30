// The real program: the user puts a Micro Pause off with the break window's button, twice;
// it comes back five minutes later each time, and the third time the button is gone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "journey.h"

namespace lumora::test {
namespace {

constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47

class PostponeJourney : public Journey {
 protected:
  // Waits for the break window to count down, then clicks "Postpone 5 minutes": the lowest
  // control, at the right, just above the window's bottom gap.
  std::optional<WindowInfo> shown_break() {
    std::optional<WindowInfo> window;
    const bool counting = wait_until([&] {
      return (window = break_window()) && window->name.find("remaining") != std::string::npos;
    });
    if (!counting) return std::nullopt;
    return window;
  }
  void click_postpone(const WindowInfo& window) {
    desk_->click(window.x + window.width - 30, window.y + window.height - 12);
  }
};

TEST_F(PostponeJourney, APostponedMicroPauseComesBackFiveMinutesLaterAtMostTwice) {
  desk_->launch({local_epoch(2011, 2, 5, 9, 32), 40, "", false}, {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window().has_value(); })) << desk_->log_text();

  std::optional<int> first_height;
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    ASSERT_TRUE(drive([&] { return break_showing_; }, true)) << desk_->log_text();
    const std::optional<WindowInfo> window = shown_break();
    ASSERT_TRUE(window.has_value()) << desk_->log_text();
    if (!first_height) first_height = window->height;
    EXPECT_EQ(window->height, *first_height) << "the button is there both times";
    if (time == 1) desk_->screenshot("e2e-break-with-postpone");
    click_postpone(*window);
    ASSERT_TRUE(wait_until([&] { return !break_window().has_value(); })) << desk_->log_text();
    ASSERT_TRUE(drive([&] { return !break_showing_; }, true, 10s));
    ASSERT_TRUE(wait_until([&] {
      return debug_lines("Postponing break").size() == static_cast<std::size_t>(time);
    })) << desk_->log_text();
  }
  // The third time the break shows without the button, so its window is lower.
  ASSERT_TRUE(drive([&] { return break_showing_; }, true)) << desk_->log_text();
  const std::optional<WindowInfo> last = shown_break();
  ASSERT_TRUE(last.has_value());
  EXPECT_LT(last->height, *first_height);
  desk_->screenshot("e2e-break-postponed-twice");

  ASSERT_EQ(breaks_seen_.size(), 3u);
  const auto postponed = debug_lines("Postponing break");
  ASSERT_EQ(postponed.size(), 2u);
  EXPECT_EQ(postponed[0].first, "Postponing break :: Micro Pause (5 minutes, 1 of 2)");
  EXPECT_EQ(postponed[1].first, "Postponing break :: Micro Pause (5 minutes, 2 of 2)");
  const auto returned = debug_lines("Returning postponed break");
  ASSERT_EQ(returned.size(), 2u);
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 3u);
  // hh:mm:ss of the program's clock: 09:48, then five minutes after each postpone.
  EXPECT_EQ(raised[0].second.substr(0, 5), "09:48");
  const auto minute_of = [](const std::string& at) {
    return std::stoi(at.substr(0, 2)) * 60 + std::stoi(at.substr(3, 2));
  };
  for (int i = 0; i < 2; ++i) {
    const int back = minute_of(returned[static_cast<std::size_t>(i)].second);
    const int put_off = minute_of(postponed[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(back - put_off, 5) << returned[static_cast<std::size_t>(i)].second;
  }
  EXPECT_EQ(minute_of(raised[0].second), kMinute0948);
}

}  // namespace
}  // namespace lumora::test

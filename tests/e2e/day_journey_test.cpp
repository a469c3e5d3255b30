// A user's day with the real program: the first run, breaks at the planned minutes with their
// countdown, a rest that makes a break unnecessary, a break from the tray menu, Analysis
// mode, a restart during the day, midnight, and the day's row saved at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "journey.h"

namespace lumora::test {
namespace {

constexpr int kMinute0932 = 9 * 60 + 32;
constexpr int kMinute0948 = 9 * 60 + 48;  // the first Micro Pause of the 21-minute grid after 09:47
constexpr int kMinute1009 = 10 * 60 + 9;

int seconds_left(const std::string& title) {
  // "Micro Pause 55 seconds remaining", "Rest Break 4 minutes 10 seconds remaining"
  int minutes = 0, seconds = 0;
  const auto digits = title.find_first_of("0123456789");
  if (digits == std::string::npos) return -1;
  const std::string rest = title.substr(digits);
  if (std::sscanf(rest.c_str(), "%d minute%*s %d second", &minutes, &seconds) == 2)
    return minutes * 60 + seconds;
  if (std::sscanf(rest.c_str(), "%d second", &seconds) == 1 &&
      rest.find("minute") == std::string::npos)
    return seconds;
  if (std::sscanf(rest.c_str(), "%d minute", &minutes) == 1) return minutes * 60;
  return -1;
}

DesktopSession::ClockSpec morning(int rate, int hour = 9, int minute = 32) {
  return {local_epoch(2011, 2, 5, hour, minute), rate, "", false};
}

class DayJourney : public Journey {};

TEST_F(DayJourney, FirstRunBreaksAtThePlannedMinutesWithTheirCountdownAndTheDaySavedAtTheEnd) {
  // Every second Micro Pause is a Rest Break, so the day reaches one soon.
  write_settings({{"break2_space_value", "2"}});
  desk_->launch(morning(40), {kDebugSwitch});
  std::optional<std::pair<int, int>> up_at;
  ASSERT_TRUE(wait_until([&] {
    return desk_->main_window() && desk_->tray_icon() && (up_at = desk_->title_clock());
  })) << desk_->log_text();
  desk_->screenshot("e2e-first-run");
  // The typing is recorded from the first whole minute the program's own clock shows: on a
  // busy machine its start takes a faked minute or more.
  const int typed_from = std::max(kMinute0932 + 1, up_at->first + 1);
  ASSERT_LE(typed_from + 10, kMinute0948) << "ten minutes of typing come before the break";

  // Steady typing: no break before 09:48, then the Micro Pause with its countdown.
  ASSERT_TRUE(drive([&] { return break_showing_; }, true)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 1u);
  EXPECT_EQ(breaks_seen_[0].type, "Micro Pause");
  // The title that tells the minute is refreshed just after the break window appears, so
  // it may still show the minute before; the debug log below holds the exact minute.
  EXPECT_NEAR(breaks_seen_[0].minute, kMinute0948, 1);
  std::optional<WindowInfo> window;
  ASSERT_TRUE(wait_until([&] {
    return (window = break_window()) && seconds_left(window->name) > 0;
  })) << (window ? window->name : "no break window");
  const int first_left = seconds_left(window->name);
  EXPECT_LE(first_left, 60) << window->name;
  desk_->screenshot("e2e-micro-pause");
  ASSERT_TRUE(wait_until([&] {
    const auto now = break_window();
    return now && seconds_left(now->name) >= 0 && seconds_left(now->name) < first_left;
  })) << "the countdown did not move";

  // The user rests through it; typing again brings the Rest Break later.
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 30s));
  ASSERT_TRUE(drive([&] { return break_showing_; }, true)) << desk_->log_text();
  ASSERT_EQ(breaks_seen_.size(), 2u);
  EXPECT_EQ(breaks_seen_[1].type, "Rest Break");
  // The title may still show the minute before (see above); the exact minute is checked in
  // the debug log below.
  EXPECT_GE(breaks_seen_[1].minute, kMinute1009);
  EXPECT_LE(breaks_seen_[1].minute, kMinute1009 + 3);
  ASSERT_TRUE(
      wait_until([&] { return (window = break_window()) && seconds_left(window->name) > 60; }));
  EXPECT_LE(seconds_left(window->name), 300) << window->name;
  desk_->screenshot("e2e-rest-break");
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 60s));

  // SIGTERM at the end of the day: the row holds the morning's typing.
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].year * 10000 + rows[0].month * 100 + rows[0].day, 20110205);
  ASSERT_EQ(rows[0].pattern.size(), 1440u);
  EXPECT_EQ(rows[0].pattern.substr(typed_from, 10), std::string(10, 'A'));
  EXPECT_EQ(rows[0].pattern[kMinute0932 - 1], 'X');
  const auto raised = debug_lines("Raising break");
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].first, "Raising break :: Micro Pause");
  EXPECT_EQ(raised[0].second.substr(0, 5), "09:48");
  EXPECT_EQ(raised[1].first, "Raising break :: Rest Break");
  ASSERT_GE(raised[1].second.size(), 5u);
  const int rest_minute =
      std::stoi(raised[1].second.substr(0, 2)) * 60 + std::stoi(raised[1].second.substr(3, 2));
  // The 10:09 Rest Break moves later by the minutes the Micro Pause took.
  EXPECT_GE(rest_minute, kMinute1009 + 1) << raised[1].second;
  EXPECT_LE(rest_minute, kMinute1009 + 3) << raised[1].second;
}

TEST_F(DayJourney, ARestBeforeTheBreakSkipsItTheTrayMenuAsksForOneAndAnalysisModeShowsNone) {
  desk_->launch(morning(40), {kDebugSwitch});
  ASSERT_TRUE(wait_until([&] { return desk_->main_window() && desk_->tray_icon(); }))
      << desk_->log_text();

  // Typing until 09:44, then a rest of more than two minutes over the 09:48 Micro Pause.
  ASSERT_TRUE(drive_to_minute(kMinute0948 - 4, true)) << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(kMinute0948 + 1, false));
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  EXPECT_TRUE(debug_lines("Raising break").empty());

  // Micro Pause Now from the tray menu shows one at once, rested or not.
  ASSERT_TRUE(desk_->open_tray_menu()) << desk_->log_text();
  desk_->menu_keys({"m"});
  ASSERT_TRUE(drive([&] { return break_showing_; }, false, 30s)) << desk_->log_text();
  EXPECT_EQ(breaks_seen_.back().type, "Micro Pause");
  ASSERT_TRUE(drive([&] { return !break_showing_; }, false, 30s));
  breaks_seen_.clear();

  // Analysis mode from the tray menu: the typing goes on being recorded, no break shows.
  ASSERT_TRUE(desk_->open_tray_menu()) << desk_->log_text();
  desk_->menu_keys({"Down", "Down", "Down", "Down", "Down", "Return"});
  ASSERT_TRUE(wait_until([&] {
    return desk_->stored_value("Configuration", "breaks_enabled") == "False";
  })) << desk_->log_text();
  title_shows_clock_ = false;
  ASSERT_TRUE(drive_to_minute(kMinute1009 + 2, true)) << desk_->log_text();
  EXPECT_TRUE(breaks_seen_.empty())
      << breaks_seen_[0].type << " at minute " << breaks_seen_[0].minute;
  const std::string pattern = desk_->stored_pattern();
  ASSERT_EQ(pattern.size(), 1440u);
  EXPECT_EQ(pattern.substr(kMinute1009 - 5, 6), std::string(6, 'A'));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
}

TEST_F(DayJourney, ARestartKeepsTheDaysPatternAndMidnightStartsANewDayRow) {
  // The morning: typing from 09:00 for a few minutes, then the program ends.
  desk_->launch(morning(60, 9, 0));
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  ASSERT_TRUE(drive_to_minute(9 * 60 + 6, true));
  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::string morning_pattern = desk_->stored_pattern();
  ASSERT_EQ(morning_pattern.substr(9 * 60 + 1, 4), "AAAA");

  // Late in the same day: a later start restores the morning and goes on past midnight.
  desk_->launch({local_epoch(2011, 2, 5, 23, 57, 30), 60, "", false});
  ASSERT_TRUE(wait_until([&] { return desk_->tray_icon().has_value(); })) << desk_->log_text();
  EXPECT_FALSE(desk_->main_window().has_value()) << "only the first run shows the main window";
  ASSERT_TRUE(wait_until([&] { return desk_->stored_minute(23 * 60 + 57) != 'X'; }));
  EXPECT_EQ(desk_->stored_pattern().substr(9 * 60 + 1, 4), "AAAA")
      << "the restart lost the morning";
  ASSERT_TRUE(wait_until([&] {
    return desk_->stored_value("Statistics", "pattern_date") == "06022011";
  })) << desk_->log_text();
  // Nobody types: the new day's first minute reaches the file with the next save of idle
  // minutes, which may come some minutes after the day's change.
  std::string new_day;
  ASSERT_TRUE(wait_until([&] {
    new_day = desk_->stored_pattern();
    return new_day.size() == 1440u && new_day[0] != 'X';
  })) << desk_->log_text();
  EXPECT_NE(new_day[0], 'X');
  EXPECT_EQ(new_day.substr(9 * 60, 10), std::string(10, 'X')) << "the new day starts empty";

  ASSERT_EQ(desk_->terminate(), 0) << desk_->log_text();
  const std::vector<DayRow> rows = desk_->day_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].day, 5);
  EXPECT_EQ(rows[0].pattern.substr(9 * 60 + 1, 4), "AAAA");
  EXPECT_EQ(rows[0].pattern.substr(23 * 60 + 58, 2), "LL") << "the minutes before midnight";
  EXPECT_EQ(rows[1].day, 6);
  EXPECT_EQ(rows[1].pattern[0], 'L');
}

}  // namespace
}  // namespace lumora::test

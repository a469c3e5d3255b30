// The break table on the debug page and in the files under debug/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine_harness.h"
#include "engine_internals.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;
using Inspector = clsLumoraInspector;

// Splits the text at each CR LF, reading in binary so that no line ending is translated. Text
// after the last CR LF is not returned but fails the check at the end; an empty or missing file
// gives no lines and passes it.
std::vector<std::string> crlf_lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  std::string::size_type start = 0, end;
  while ((end = text.find("\r\n", start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

// Gives an empty list when the folder does not exist, since directory_iterator would throw there.
// The order of several files is unspecified, so callers look at the count or at a single file.
std::vector<fs::path> debug_files(const fs::path& app_folder) {
  std::vector<fs::path> files;
  if (!fs::exists(app_folder / "debug")) return files;
  for (const auto& entry : fs::directory_iterator(app_folder / "debug"))
    files.push_back(entry.path());
  return files;
}

class ScheduleDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = world_.new_engine();
    apply_default_settings(*engine_);
    engine_->settings_change();
  }

  EngineWorld world_{{.start = {2011, 2, 18, 8, 0, 0}, .command_line = "lumora /fsbe55whxkc"}};
  std::unique_ptr<clsLumora> engine_;
};

TEST_F(ScheduleDebugTest, TheFileCoversTwentyMinutesAgoToRow1440) {
  Inspector::clear_table(*engine_);
  // Row 621 is 10*60 + 21, the minute the clock is set to below; the last two arguments come out
  // as Processed and Manual in the dump.
  Inspector::set_row(*engine_, 621, kMicroPause, 1, 0);
  world_.clock.set({2011, 2, 18, 10, 21, 5});
  Inspector::schedule_debug(*engine_, 1);
  // The name joins year, month, day, hour, minute and second without padding: 2011, 2, 18, 10, 21,
  // 5 gives 201121810215.
  const fs::path file = world_.app_folder / "debug" / "schedule_debug_201121810215.txt";
  ASSERT_TRUE(fs::exists(file));
  const auto lines = crlf_lines(file);
  ASSERT_EQ(lines.size(), 1440u - 601u + 1u);
  EXPECT_EQ(lines.front(), "Time:10:01, Minute:0601 , Not Used:0, LM/RB:0, Processed:0, Manual:0");
  // The first line is row 601, so index 20 is row 621, and the asterisk marks the current minute.
  EXPECT_EQ(lines[20], "Time:10:21, Minute:0621*, Not Used:0, LM/RB:1, Processed:1, Manual:0");
  EXPECT_EQ(lines.back(), "Time:24:00, Minute:1440 , Not Used:0, LM/RB:0, Processed:0, Manual:0");

  world_.clock.set({2011, 2, 18, 0, 10, 0});
  Inspector::schedule_debug(*engine_, 1);
  const auto early = crlf_lines(world_.app_folder / "debug" / "schedule_debug_20112180100.txt");
  // Twenty minutes before 00:10 would be row -10; the dump starts at row 0 instead and holds rows
  // 0 to 1440.
  ASSERT_EQ(early.size(), 1441u);
  EXPECT_EQ(early.front().substr(0, 25), "Time:00:00, Minute:0000 ,");
  EXPECT_EQ(early[10].substr(0, 24), "Time:00:10, Minute:0010*");
}

TEST_F(ScheduleDebugTest, TheLabelListsTheBreaksFromTwentyMinutesAgoButNeverMinuteZero) {
  Inspector::clear_table(*engine_);
  Inspector::set_row(*engine_, 0, kMicroPause, 0, 0);
  Inspector::set_row(*engine_, 9, kMicroPause, 1, 0);
  Inspector::set_row(*engine_, 756, kRestBreak, 0, 0);
  world_.clock.set({2011, 2, 18, 0, 10, 0});
  Inspector::schedule_debug(*engine_, 0);
  // Row 9 was set as processed and shows P; row 756 is 12*60 + 36, was not processed and shows U.
  EXPECT_EQ(world_.listener.label, "0:09 am ... MP P    12:36 pm ... RB U    ");
  EXPECT_TRUE(debug_files(world_.app_folder).empty()) << "flag 0 writes no file";

  world_.listener.label_visible = false;
  world_.listener.label.clear();
  Inspector::schedule_debug(*engine_, 1);
  EXPECT_EQ(world_.listener.label, "") << "a hidden label is left alone";
  EXPECT_EQ(debug_files(world_.app_folder).size(), 1u) << "the file is still written";
}

TEST_F(ScheduleDebugTest, DebugModeLogsAndDumpsTheTableWhenTheTickHandlesABreak) {
  // 08:00 start: the first break is the Micro Pause at 08:24.
  world_.tick_until(*engine_, {2011, 2, 18, 8, 24, 30}, always_typing);
  EXPECT_EQ(world_.listener.breaks.size(), 1u);
  const auto files = debug_files(world_.app_folder);
  ASSERT_EQ(files.size(), 1u) << "one file, written when the row was handled";
  // The seconds part is 0, so the row was handled on the first tick of 08:24.
  EXPECT_EQ(files[0].filename(), "schedule_debug_20112188240.txt");
  EXPECT_EQ(world_.listener.label_updates, 24 * 60 + 30 + 1) << "every tick, and once more";

  const auto log = debug_log_lines(world_.app_folder / "lme.lml");
  ASSERT_FALSE(log.empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "clsLumora.Class.Initialize :: OK"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "settings_change()"), log.end());
  EXPECT_NE(
      std::find(log.begin(), log.end(), "schedule_pad() :: not required due to repetitive breaks"),
      log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "schedule_insert( 693, 4 )"), log.end());
  // The run goes on for 30 seconds after the break, and none of those ticks adds a line to the
  // log.
  EXPECT_EQ(log.back(), "Raising break :: Micro Pause");
}

// Builds its own world because the fixture's command line turns debug mode on. The break is still
// raised, which shows that the engine was at work while the folder, the label and the log stayed
// untouched.
TEST(ScheduleDebugOff, WithoutTheSwitchNothingIsLoggedOrWritten) {
  EngineWorld world{{.start = {2011, 2, 18, 8, 0, 0}}};
  auto engine = world.new_engine();
  apply_default_settings(*engine);
  engine->settings_change();
  world.tick_until(*engine, {2011, 2, 18, 8, 24, 5}, always_typing);
  EXPECT_EQ(world.listener.breaks.size(), 1u);
  EXPECT_TRUE(debug_files(world.app_folder).empty());
  EXPECT_EQ(world.listener.label_updates, 0);
  EXPECT_TRUE(debug_log_lines(world.app_folder / "lme.lml").empty());
}

}  // namespace
}  // namespace lumora::test

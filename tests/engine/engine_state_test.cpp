// Creation, destruction, the settings properties and the recalculation.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine_harness.h"
#include "util/numeric.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// The switch is looked for as plain text, not as a separate word, so a slash or letters directly
// around it do not matter, but the case does.
TEST(EngineCreation, TheDebugSwitchIsFoundAnywhereButOnlyInLowerCase) {
  const std::vector<std::pair<std::string, std::int16_t>> cases = {
      {"lumora", kFlagFalse},
      {"lumora fsbe55whxkc", kFlagTrue},
      {"lumora /fsbe55whxkc", kFlagTrue},
      {"lumora -a fsbe55whxkc -b", kFlagTrue},
      {"lumora xfsbe55whxkcx", kFlagTrue},
      {"lumora FSBE55WHXKC", kFlagFalse},
  };
  for (const auto& [command_line, expected] : cases) {
    EngineWorld world{{.command_line = command_line}};
    EXPECT_EQ(world.new_engine()->LM_DEBUG, expected) << command_line;
  }
}

// A file of zero bytes counts as missing: both passes must copy the template and report a first
// start.
TEST(EngineCreation, AMissingOrEmptyDatabaseIsCopiedFromTheTemplate) {
  for (const bool empty_file : {false, true}) {
    EngineWorld world;
    const fs::path live = world.app_folder / "lme.lml";
    if (empty_file) std::ofstream(live).close();
    auto engine = world.new_engine();
    EXPECT_EQ(engine->application_first, kFlagTrue) << (empty_file ? "empty" : "missing");
    EXPECT_EQ(fs::file_size(live), fs::file_size(world.app_folder / "lme.lmt"));
  }
}

// The row added here is not in the template, so it would vanish if the engine copied the template
// over the file again.
TEST(EngineCreation, AnExistingDatabaseIsLeftAsItIs) {
  EngineWorld world;
  const fs::path live = world.app_folder / "lme.lml";
  fs::copy_file(world.app_folder / "lme.lmt", live);
  {
    // The inner block closes this connection before the engine opens the same file.
    SQLite::Database db(live.string(), SQLite::OPEN_READWRITE);
    db.exec(
        "INSERT INTO tbl_pattern (machine, \"user\", dYear, dMonth, dDay, pattern) "
        "VALUES ('elsewhere', 'someone', 2010, 1, 1, 'kept')");
  }
  auto engine = world.new_engine();
  EXPECT_EQ(engine->application_first, kFlagFalse);
  EXPECT_EQ(stored_day_pattern(live, 2010, 1, 1), "kept");
}

TEST(EngineCreation, FailsWithoutTemplateOrDatabase) {
  EngineWorld world;
  fs::remove(world.app_folder / "lme.lmt");
  EXPECT_ANY_THROW(world.new_engine());
}

TEST(EngineCreation, StartsWithTheCreationTimeAndNoSettings) {
  EngineWorld world{{.start = {2011, 2, 7, 9, 30, 15}}};
  auto engine = world.new_engine();
  // A serial date counts whole days and holds the time as a fraction of one: 09:30:15 is 34215 /
  // 86400, about 0.396.
  const double started = to_serial_date({2011, 2, 7, 9, 30, 15});
  EXPECT_DOUBLE_EQ(engine->application_started, started);
  // No break has ended yet, so both end times begin at the creation time and the time since the
  // last break counts from there. The text form further down stays empty all the same.
  EXPECT_DOUBLE_EQ(engine->stats_last_micropauseend, started);
  EXPECT_DOUBLE_EQ(engine->stats_last_restbreakend, started);
  EXPECT_EQ(engine->stats_secs_nextbreakthreshold, 0);
  EXPECT_EQ(engine->name_machine, world.machine.identity.computer_name());
  EXPECT_FALSE(engine->name_logon.empty());
  EXPECT_EQ(engine->stats_last_micropauseendenglish, "");
  // Nothing is loaded until settings_load.
  EXPECT_EQ(engine->break1_space_value(), 0);
  EXPECT_EQ(engine->break1_mark_value(), 0);
  EXPECT_EQ(engine->break1_mark_unit(), 0);
  EXPECT_EQ(engine->break1_message(), "");
  EXPECT_EQ(engine->break2_space_value(), 0);
  EXPECT_EQ(engine->break2_mark_value(), 0);
  EXPECT_EQ(engine->break2_message(), "");
  EXPECT_EQ(engine->break2_type(), 0);
  EXPECT_EQ(engine->break2_schedule(), "");
  EXPECT_EQ(engine->breaks_enabled(), 0);
  EXPECT_EQ(engine->break1_space_seconds(), 0);
  EXPECT_EQ(engine->break1_mark_seconds(), 0);
  EXPECT_EQ(engine->break2_mark_seconds(), 0);
  EXPECT_EQ(engine->usage_threshold, 0);
  EXPECT_EQ(engine->name_internet, "");
}

TEST(EngineCreation, DestructionSavesTheDaysRow) {
  EngineWorld world{{.start = {2011, 2, 7, 9, 0, 0}}};
  // The pattern is copied out while the engine lives, because the row is written when the inner
  // block destroys it. The check at the end of that block shows that two and a half minutes of
  // ticks alone store no row for the day.
  std::string pattern;
  {
    auto engine = world.new_engine();
    apply_default_settings(*engine);
    engine->settings_change();
    world.tick_until(*engine, at(world.clock, 9, 2, 30), always_typing);
    pattern = engine->usage_get_pattern();
    EXPECT_EQ(stored_day_pattern(world.app_folder / "lme.lml", 2011, 2, 7), std::nullopt);
  }
  // The pattern holds one character per minute of the day, so index 540 is 09:00. Typing until
  // 09:02:30 marks 540, 541 and 542 with A, while 543 has not been reached and still shows X.
  EXPECT_EQ(pattern.substr(540, 4), "AAAX");
  EXPECT_EQ(stored_day_pattern(world.app_folder / "lme.lml", 2011, 2, 7), pattern);
}

struct MarkCase {
  std::int32_t value;
  std::int32_t unit;
  std::int32_t seconds;
};

// The lengths are worked out in settings_change, so each case calls it after the setters. The
// defaults give 20 * 60 = 1200, 1 * 60 = 60 and, for the Rest Break, whose length is in minutes, 5
// * 60 = 300.
TEST(EngineSettings, TheDerivedLengths) {
  EngineWorld world;
  auto engine = world.new_engine();
  apply_default_settings(*engine);
  engine->settings_change();
  EXPECT_EQ(engine->break1_space_seconds(), 1200);
  EXPECT_EQ(engine->break1_mark_seconds(), 60);
  EXPECT_EQ(engine->break2_mark_seconds(), 300);
  // The order of the cases matters. Unit 5 is none of the three units used before it, and the 120
  // expected there is the length left by the case of 2 minutes, not something derived from 7.
  for (const auto& c : {MarkCase{30, kUnitSeconds, 30}, MarkCase{1, kUnitHours, 3600},
                        MarkCase{2, kUnitMinutes, 120}, MarkCase{7, 5, 120}}) {
    engine->break1_mark_value(c.value);
    engine->break1_mark_unit(c.unit);
    engine->settings_change();
    EXPECT_EQ(engine->break1_mark_seconds(), c.seconds) << c.value << " in unit " << c.unit;
  }
  engine->break1_mark_unit(kUnitHours);
  // 1,000,000 hours are 3,600,000,000 seconds, more than a signed 32-bit number can hold. The
  // setter accepts the value; the error comes when settings_change works out the seconds.
  engine->break1_mark_value(1'000'000);
  EXPECT_THROW(engine->settings_change(), std::overflow_error);
}

TEST(EngineSettings, TheFixedTimesAreStoredTrimmedAndSorted) {
  EngineWorld world;
  auto engine = world.new_engine();
  engine->break2_schedule("  900,600  ");
  EXPECT_EQ(engine->break2_schedule(), "600,900");
  // The text is converted before anything is stored, so one bad item refuses the whole text, valid
  // 600 included, and the earlier schedule survives.
  EXPECT_THROW(engine->break2_schedule("600,abc"), ConversionError);
  EXPECT_EQ(engine->break2_schedule(), "600,900") << "a refused text stores nothing";
}

}  // namespace
}  // namespace lumora::test

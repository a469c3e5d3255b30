#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/clsRegistry.h"
#include "persistence/usage_database.h"
#include "store_test_engine.h"
#include "traced_flushes.h"
#include "usage_tables.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
constexpr auto HKCU = HKEY_CURRENT_USER;
const std::string kStats = "Statistics";

using test::debug_lines;
using test::has_debug_table;
using test::PatternRow;
using test::stored_days;

// The columns only the upload writes: none of them is touched by the stores.
std::int64_t untouched_sum(const PatternRow& row) {
  return row.usage_first + row.usage_last + row.usage_total + row.logon_total + row.processed +
         row.uploaded;
}

std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pattern with use in the given minutes and no data elsewhere.
std::string pattern_with(std::initializer_list<int> active) {
  std::string pattern(1440, 'X');
  for (int minute : active) pattern[minute] = 'A';
  return pattern;
}

class UsageStore : public test::StoreEngineTest {
 protected:
  // Ticks every second from hh:mm:ss to the last second of that minute.
  void tick_to_end_of_minute(clsLumora& e, int hour, int minute, int second, bool used) {
    for (int s = second; s < 60; ++s) {
      clock_.set_time(hour, minute, s);
      SCOPED_TRACE(clock_.text());
      e.settings_tick(used ? kFlagTrue : kFlagFalse);
    }
  }
};

TEST_F(UsageStore, FirstStartIsTodayWithNoData) {
  clsLumora& e = make_engine();
  EXPECT_EQ(e.usage_get_pattern(), std::string(1440, 'X'));
  drop_engine();
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].year, 2011);
  EXPECT_EQ(rows[0].month, 2);
  EXPECT_EQ(rows[0].day, 5);
  EXPECT_EQ(rows[0].pattern, std::string(1440, 'X'));
}

TEST_F(UsageStore, SecondFiftyNineSavesThePatternAndARestartRestoresIt) {
  clsLumora& e = make_engine();
  e.settings_load();
  tick_to_end_of_minute(e, 10, 20, 0, true);
  const std::string saved = e.usage_get_pattern();
  EXPECT_EQ(saved[620], 'A');
  EXPECT_EQ(load(HKCU, kStats, "pattern_date"), "05022011");
  EXPECT_EQ(load(HKCU, kStats, "pattern_value"), saved);

  // A minute that never reached the registry is not restored.
  clock_.set_time(10, 21, 0);
  e.settings_tick(kFlagTrue);
  const std::string at_shutdown = e.usage_get_pattern();
  EXPECT_NE(at_shutdown, saved);
  clock_.set_time(10, 25, 0);
  clsLumora& restarted = make_engine();  // the first engine's shutdown saved 10:21 in the row
  EXPECT_EQ(restarted.usage_get_pattern(), saved);
  drop_engine();
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);  // both engines saved into the same day's row
  EXPECT_EQ(rows[0].day, 5);
  EXPECT_EQ(rows[0].pattern, at_shutdown);  // the restart's older copy did not erase 10:21
}

// A late heartbeat on a busy machine skips a second: when it is second 59, the first tick of
// the next minute makes the save, so a kill right after loses nothing that ran.
TEST_F(UsageStore, ATickThatSkipsSecondFiftyNineStillSavesTheMinuteThatEnded) {
  struct Case {
    int hour, minute;
  };
  for (const Case c : {Case{10, 20}, Case{10, 59}}) {
    clsLumora& e = make_engine();
    e.settings_load();
    const int ended = c.hour * 60 + c.minute;
    for (int s = 0; s < 59; ++s) {
      clock_.set_time(c.hour, c.minute, s);
      e.settings_tick(kFlagTrue);
    }
    clock_.set_time((ended + 1) / 60, (ended + 1) % 60, 1);
    SCOPED_TRACE(clock_.text());
    e.settings_tick(kFlagFalse);
    const std::string saved = load(HKCU, kStats, "pattern_value");
    ASSERT_EQ(saved.size(), 1440u) << "the minute that ended was not saved";
    EXPECT_EQ(saved[ended], 'A');
    const auto rows = stored_days(live_database());
    // The hour's row is saved with the hour's last minute, as at 59:59.
    EXPECT_EQ(!rows.empty() && rows[0].pattern[ended] == 'A', c.minute == 59);
    drop_engine();
  }
}

TEST_F(UsageStore, YesterdaysPatternBelongsToYesterdayAndTheFirstTickStartsToday) {
  const std::string yesterday = pattern_with({100, 101, 900});
  save(HKCU, kStats, "pattern_date", "04022011");
  save(HKCU, kStats, "pattern_value", yesterday);
  {
    clsLumora& e = make_engine();
    // Restored as stored, with its own day, so the shutdown save files it under that day.
    EXPECT_EQ(e.usage_get_pattern(), yesterday);
    drop_engine();
    const auto rows = stored_days(live_database());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].day, 4);
    EXPECT_EQ(rows[0].pattern, yesterday);
  }
  clsLumora& e = make_engine();
  e.settings_load();
  clock_.set_time(10, 20, 0);
  e.settings_tick(kFlagFalse);
  const std::string today = e.usage_get_pattern();
  EXPECT_EQ(today[100], 'X');
  EXPECT_EQ(today[900], 'X');
  drop_engine();
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].pattern, yesterday);
  EXPECT_EQ(rows[1].day, 5);
  EXPECT_EQ(rows[1].pattern, today);
}

TEST_F(UsageStore, ANightOfSuspendKeepsTheEveningInYesterdaysRow) {
  clsLumora& e = make_engine();
  e.settings_load();
  tick_to_end_of_minute(e, 17, 59, 0, true);  // the hourly save at 17:59:59
  tick_to_end_of_minute(e, 18, 30, 0, true);  // typed until the lid closed at 18:30:59
  const std::string evening = e.usage_get_pattern();
  ASSERT_EQ(evening[18 * 60 + 30], 'A');

  clock_.set({2011, 2, 6, 8, 0, 0});  // resumed the next morning
  e.settings_tick(kFlagFalse);
  EXPECT_EQ(e.usage_get_pattern()[18 * 60 + 30], 'X');
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].day, 5);
  EXPECT_EQ(rows[0].pattern, evening);
}

TEST_F(UsageStore, ARestoreThatLostMinutesNeverErasesThemFromTheRow) {
  clsLumora& e = make_engine();
  e.settings_load();
  tick_to_end_of_minute(e, 10, 59, 0, true);  // saved into the day's row
  drop_engine();
  const std::string stored = stored_days(live_database())[0].pattern;
  ASSERT_EQ(stored[659], 'A');

  // The registry copy of the day became unreadable: the restart begins with no data.
  save(HKCU, kStats, "pattern_value", "damaged");
  clock_.set_time(11, 5, 0);
  ::testing::internal::CaptureStderr();
  clsLumora& restarted = make_engine();
  ::testing::internal::GetCapturedStderr();
  restarted.settings_load();
  tick_to_end_of_minute(restarted, 11, 5, 0, false);
  drop_engine();
  const std::string after = stored_days(live_database())[0].pattern;
  EXPECT_EQ(after[659], 'A');
  EXPECT_EQ(after[665], 'L');
}

TEST_F(UsageStore, UnreadableRegistryDataIsTodayWithThePatternUntouched) {
  struct Case {
    const char* date;
    std::string pattern;
  };
  const Case cases[] = {
      {"31022011", std::string(1440, 'A')},  // no such day: the pattern still counts
      {"05022011", std::string(1439, 'A')},  // one minute short
      {"05022011", std::string(1440, '?')},  // not a pattern of ours
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " / " + c.pattern.substr(0, 3));
    fs::remove(live_database());
    save(HKCU, kStats, "pattern_date", c.date);
    save(HKCU, kStats, "pattern_value", c.pattern);
    ::testing::internal::CaptureStderr();
    clsLumora& e = make_engine();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("pattern_"), std::string::npos) << errors;
    const std::string expected =
        c.pattern.size() == 1440 && c.pattern[0] == 'A' ? c.pattern : std::string(1440, 'X');
    EXPECT_EQ(e.usage_get_pattern(), expected);
    drop_engine();
    const auto rows = stored_days(live_database());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].day, 5);
  }
}

TEST_F(UsageStore, HourlySaveKeepsOneRowPerComputerUserAndDay) {
  clsLumora& e = make_engine();
  e.settings_load();
  e.name_machine = "desk";
  e.name_logon = "clerk";
  tick_to_end_of_minute(e, 10, 59, 50, true);
  auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].client, 0);
  EXPECT_EQ(rows[0].machine, "desk");
  EXPECT_EQ(rows[0].user, "clerk");
  EXPECT_EQ(rows[0].year, 2011);
  EXPECT_EQ(rows[0].month, 2);
  EXPECT_EQ(rows[0].day, 5);
  EXPECT_EQ(rows[0].pattern, e.usage_get_pattern());
  EXPECT_EQ(rows[0].pattern[659], 'A');
  EXPECT_EQ(rows[0].usage_limit, 240);
  EXPECT_EQ(untouched_sum(rows[0]), 0);

  // The next hour updates the same row; the client number is the one of its creation.
  e.usage_threshold = 200;
  e.name_internet = "130";
  tick_to_end_of_minute(e, 11, 59, 58, true);
  rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].pattern[719], 'A');
  EXPECT_EQ(rows[0].usage_limit, 200);
  EXPECT_EQ(rows[0].client, 0);

  // Another user, or the same user on another computer, gets a row of its own.
  e.name_logon = "boss";
  tick_to_end_of_minute(e, 12, 59, 59, false);
  e.name_machine = "laptop";
  tick_to_end_of_minute(e, 13, 59, 59, false);
  rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].user, "boss");
  EXPECT_EQ(rows[1].client, 130);
  EXPECT_EQ(rows[2].machine, "laptop");
}

TEST_F(UsageStore, ClientNumberThatIsNotANumberStoresTheDayWithClientZero) {
  clsLumora& e = make_engine();
  e.settings_load();
  e.name_internet = "abc";
  drop_engine();
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].client, 0);
  EXPECT_EQ(rows[0].day, 5);
}

TEST_F(UsageStore, NamesWithQuotesAreStoredAndFoundIntact) {
  for (int start = 0; start < 2; ++start) {
    clsLumora& e = make_engine();
    e.settings_load();
    e.name_machine = "o'brien's pc";
    e.name_logon = "d\"ann' OR '1'='1";
    drop_engine();
  }
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].machine, "o'brien's pc");
  EXPECT_EQ(rows[0].user, "d\"ann' OR '1'='1");
}

TEST_F(UsageStore, DatabaseWithoutThePatternTableEndsTheSaveQuietly) {
  clsLumora& e = make_engine();
  e.settings_load();
  {
    SQLite::Database other(live_database(), SQLite::OPEN_READWRITE);
    other.exec("DROP TABLE tbl_pattern");
  }
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(tick_to_end_of_minute(e, 10, 59, 50, true));
  ::testing::internal::GetCapturedStderr();
  // The registry copy of the day is still saved.
  EXPECT_EQ(load(HKCU, kStats, "pattern_value")[659], 'A');
}

TEST_F(UsageStore, CreationCopiesTheTemplateOnlyOverAMissingOrEmptyFile) {
  clsLumora& first = make_engine();
  EXPECT_EQ(first.application_first, kFlagTrue);
  drop_engine();

  clsLumora& second = make_engine();
  EXPECT_EQ(second.application_first, kFlagFalse);
  drop_engine();
  EXPECT_EQ(stored_days(live_database()).size(), 1u);  // the first start's row survived

  { std::ofstream(live_database(), std::ios::trunc); }
  clsLumora& third = make_engine();
  EXPECT_EQ(third.application_first, kFlagTrue);
  EXPECT_EQ(third.usage_get_pattern().size(), 1440u);
}

TEST_F(UsageStore, FileThatIsNotADatabaseStopsTheStartAndIsKept) {
  const std::string bytes = "these are somebody's notes, not a database\n" + std::string(600, '.');
  { std::ofstream(live_database(), std::ios::binary) << bytes; }
  try {
    make_engine();
    ADD_FAILURE() << "the engine started";
  } catch (const DatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find(live_database().string()), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(bytes_of(live_database()), bytes);
}

TEST_F(UsageStore, NoDatabaseAndNoTemplateStopsTheStart) {
  fs::remove(app_folder() / "lme.lmt");
  EXPECT_THROW(make_engine(), DatabaseError);
  EXPECT_FALSE(fs::exists(live_database()));
}

TEST_F(UsageStore, DebugModeLogsIntoTheDatabaseAndOtherwiseNothing) {
  clsLumora& quiet = make_engine("lumora");
  quiet.settings_load();
  drop_engine();
  EXPECT_FALSE(has_debug_table(live_database()));

  clsLumora& e = make_engine("lumora /fsbe55whxkc");
  e.settings_load();
  drop_engine();
  const auto lines = debug_lines(live_database());
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "clsLumora.Class.Initialize :: OK");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "settings_load()"), lines.end());
  EXPECT_EQ(lines.back(), "usage_database_save()");
}

TEST_F(UsageStore, AnHourOfARunningDayFlushesOnceForEachMinutesSaveAndKeepsItsRow) {
  // The hour's row is committed without waiting for the disk (the registry holds its
  // pattern, flushed); each minute's save of the registry flushes its own new file once.
  const fs::path marker = app_folder() / "hour";
  const fs::path hive = world_.folder.hives().user;
  const auto flushed = test::flushes_of(
      [&] {
        clsLumora& e = make_engine();
        e.settings_load();
        // The run's first hour: the database's journal is made at its first row.
        world_.tick_until(e, test::at(clock_, 11, 0, 30), test::always_typing);
        test::flush_marker(marker);
        world_.tick_until(e, test::at(clock_, 12, 0, 30), test::always_typing);
        test::flush_marker(marker);
        // Ends as a kill would: nothing more is saved or closed.
      },
      app_folder() / "strace.log");
  ASSERT_TRUE(flushed.has_value());
  const auto hour = test::flushes_after(*flushed, marker);
  EXPECT_EQ(hour.size(), 60u);
  for (const std::string& file : hour)
    EXPECT_EQ(file.rfind(fs::weakly_canonical(hive).string() + ".tmp.", 0), 0u) << file;

  // The row of 11:59:59 holds the hour, though the process never closed the database.
  const auto rows = stored_days(live_database());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].pattern.substr(660, 60), std::string(60, 'A'));
}

}  // namespace
}  // namespace lumora

/*
 * Records what the engine raises, gives a test engine its settings and reads back what was stored.
 * The world hands its listener to the engines it makes; each due break is stamped with the fake
 * clock's time and appended to a list that the tests compare. The storage helpers open the
 * database and registry files themselves, so they show what was really written and not what the
 * engine holds in memory.
 */
#include "engine_harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "persistence/clsRegistry.h"
#include "usage_tables.h"

namespace lumora::test {

namespace fs = std::filesystem;

void RecordingListener::breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                                 const std::string& breakMessage, const std::int16_t& breakCancel,
                                 const std::int16_t& breakManual) {
  const LocalTime t = clock_.now();
  // The values follow the field order of RaisedBreak. Cancel and manual have the same type, so
  // swapping them would still compile. The minute counts from midnight: 10:05 gives 605.
  RaisedBreak raised{clock_.text(), t.hour * 60 + t.minute, breakType,
                     breakDuration, breakMessage,           breakCancel,
                     breakManual};
  breaks.push_back(raised);
  // The callback runs after the break is listed and gets the local copy, so it may clear the list
  // without losing its argument.
  if (on_break) on_break(raised);
}

void RecordingListener::newDay() {
  ++new_days;
  if (on_new_day) on_new_day();
}

EngineWorld::EngineWorld(WorldOptions options) : TestWorld(std::move(options)) {
  engine_listener = &listener;
}

void apply_default_settings(clsLumora& engine) {
  engine.break1_space_value(20);
  engine.break1_mark_value(1);
  engine.break1_mark_unit(kUnitMinutes);
  engine.break1_message("Micro Pause");
  engine.break1_cancel = kFlagTrue;
  engine.break1_postpone = kFlagTrue;
  // This counts Micro Pauses, not minutes: every 10th becomes a Rest Break. Nothing here takes
  // effect on the table until settings_change.
  engine.break2_space_value(10);
  engine.break2_mark_value(5);
  engine.break2_cancel = kFlagTrue;
  engine.break2_postpone = kFlagTrue;
  engine.break2_message("Rest Break");
  engine.break2_type(kRepeatingRestBreaks);
  engine.break2_schedule("600,900");
  engine.breaks_enabled(kFlagTrue);
  engine.usage_threshold = 240;
  // WORKAROUND: GCC 12 warns (-Wrestrict, a false positive) on assigning a one-letter
  // literal to a std::string here.
  engine.name_internet.assign(1, '0');
}

std::optional<std::string> stored_day_pattern(const fs::path& database, int year, int month,
                                              int day) {
  const std::vector<PatternRow> days = stored_days_of(database, year, month, day);
  // No row gives nullopt, which a test can tell from a row with an empty pattern.
  if (days.empty()) return std::nullopt;
  return days.front().pattern;
}

int stored_day_rows(const fs::path& database) {
  return static_cast<int>(stored_days(database).size());
}

std::vector<std::string> debug_log_lines(const fs::path& database) {
  return test::debug_lines_if_any(database);
}

std::string registry_statistics(const EngineWorld& world, const std::string& value_name) {
  clsRegistry registry(world.folder.hives());
  return registry.GetStringSetting(HKEY_CURRENT_USER, "Quarnel\\Lumora", "Statistics", value_name,
                                   "");
}

std::vector<std::string> break_times(const RecordingListener& listener) {
  std::vector<std::string> times;
  // The date and the blank take 11 characters, so "2011-02-07 10:05:00" becomes "10:05:00".
  for (const auto& b : listener.breaks) times.push_back(b.at.substr(11));
  return times;
}

bool logged(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace lumora::test

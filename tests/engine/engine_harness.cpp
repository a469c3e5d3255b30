#include "engine_harness.h"

#include <gtest/gtest.h>

#include "persistence/clsRegistry.h"
#include "usage_tables.h"

namespace lumora::test {

namespace fs = std::filesystem;

void RecordingListener::breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                                 const std::string& breakMessage, const std::int16_t& breakCancel,
                                 const std::int16_t& breakManual) {
  const LocalTime t = clock_.now();
  RaisedBreak raised{clock_.text(), t.hour * 60 + t.minute, breakType, breakDuration,
                     breakMessage, breakCancel, breakManual};
  breaks.push_back(raised);
  if (on_break) on_break(raised);
}

void RecordingListener::newDay() {
  ++new_days;
  if (on_new_day) on_new_day();
}

EngineWorld::EngineWorld(LocalTime start, std::string command_line_text)
    : command_line(std::move(command_line_text)), clock(start) {}

std::unique_ptr<clsLumora> EngineWorld::make_engine() {
  auto engine = std::make_unique<clsLumora>(services());
  engine->set_listener(&listener);
  return engine;
}

void apply_default_settings(clsLumora& engine) {
  engine.break1_space_value(20);
  engine.break1_mark_value(1);
  engine.break1_mark_unit(kUnitMinutes);
  engine.break1_message("Micro Pause");
  engine.break1_cancel = kFlagTrue;
  engine.break1_postpone = kFlagTrue;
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

bool always_typing(const LocalTime&) { return true; }
bool never_typing(const LocalTime&) { return false; }

void heartbeat(clsLumora& engine, ScriptedKeySource& keys, bool typing) {
  if (typing) keys.tap(kVkA);
  const bool used = engine.oFunctions().f_inputcheck();
  keys.queries.clear();
  engine.settings_tick(as_flag(used));
}

void run_until(EngineWorld& world, clsLumora& engine, const LocalTime& until,
               const Typist& typist) {
  while (world.clock.now() < until) {
    world.clock.advance(1);
    SCOPED_TRACE(world.clock.text());
    heartbeat(engine, world.keys, typist(world.clock.now()));
  }
}

std::optional<std::string> stored_day_pattern(const fs::path& database, int year, int month,
                                              int day) {
  const std::vector<StoredDay> days = stored_days_of(database, year, month, day);
  if (days.empty()) return std::nullopt;
  return days.front().pattern;
}

int stored_day_rows(const fs::path& database) { return static_cast<int>(stored_days(database).size()); }

std::vector<std::string> debug_log_lines(const fs::path& database) {
  return test::debug_lines_if_any(database);
}

std::string registry_statistics(const std::string& value_name) {
  clsRegistry registry;
  return registry.GetStringSetting(HKEY_CURRENT_USER, "Quarnel\\Lumora", "Statistics",
                                   value_name, "");
}

LocalTime at(const FakeClock& clock, int hour, int minute, int second) {
  LocalTime t = clock.now();
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

}  // namespace lumora::test

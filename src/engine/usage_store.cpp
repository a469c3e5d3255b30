// The daily usage store: today's pattern in the registry, one row a day in the database.
#include <exception>
#include <iostream>
#include <string>

#include "engine/clsLumora.h"
#include "persistence/clsLogWriter.h"
#include "persistence/clsRegistry.h"
#include "persistence/settings_values.h"
#include "persistence/usage_database.h"
#include "persistence/usage_values.h"
#include "util/minute_mark.h"

namespace lumora {

void clsLumora::usage_registry_save(SaveDurability durability) {
  log("usage_registry_save()");
  // A database locked at start, or not made for a read-only home, gets its day's row as soon
  // as it is free or can be made.
  if ((usage_db_locked_ || usage_db_unwritable_) && reopen_closed_database()) usage_database_save();
  clsRegistry registry = this->registry();
  const std::string application(kRegistryApplication);
  const std::string section(kStatisticsSection);
  // One rewrite for both values: a date saved without its pattern would let a restart
  // file yesterday's pattern under today.
  registry.SaveStringSettings(
      HKEY_CURRENT_USER, application, section,
      {{std::string(kPatternDateName), clsFunctions::f_formatdate(tick_day_)},
       {std::string(kPatternValueName), usage_get_pattern()}},
      durability);
}

void clsLumora::usage_registry_load() {
  log("usage_registry_load()");
  clsRegistry registry = this->registry();
  const std::string application(kRegistryApplication);
  const std::string section(kStatisticsSection);
  const std::string date_text = registry.GetStringSettingOrDefault(
      HKEY_CURRENT_USER, application, section, std::string(kPatternDateName),
      clsFunctions::f_formatdate(now()));
  const std::string pattern = registry.GetStringSettingOrDefault(
      HKEY_CURRENT_USER, application, section, std::string(kPatternValueName), empty_pattern());

  if (const auto day = parse_pattern_date(date_text)) {
    tick_day_ = to_serial_date(*day);
  } else {
    std::cerr << "lumora: the stored pattern_date \"" << date_text
              << "\" is not a date; the pattern is taken as today's\n";
    tick_day_ = now();
  }
  // A pattern of another length, or with other letters, cannot be a day of this program's;
  // the pattern in memory stays as it is.
  if (is_pattern_text(pattern)) {
    for (int minute = 0; minute < kMinutesPerDay; ++minute)
      usage_pattern_.set(minute, pattern[minute]);
  } else {
    std::cerr << "lumora: the stored pattern_value is not a day's pattern (" << pattern.size()
              << " characters); it is ignored\n";
  }
}

void clsLumora::usage_database_save(RowDurability durability) {
  // Losing one save is better than stopping the heartbeat: failures end the save quietly,
  // with a line on standard error for whoever looks.
  try {
    if (usage_db_locked_ || usage_db_unwritable_) reopen_closed_database();
    if (!usage_db_ || !usage_db_->is_open()) return;
    // The calendar day itself, so a time just before midnight cannot round into the next.
    const LocalTime day = from_serial_date(static_cast<double>(serial_day(tick_day_)));
    const UsageDayKey key{name_machine, name_logon, day.year, day.month, day.day};
    // Merged with what the row holds, so a pattern restored from an older or unreadable
    // registry copy never erases minutes an earlier save stored.
    const std::string pattern = usage_get_pattern();
    usage_db_->save_day(
        key, client_number(name_internet),
        [&pattern](const std::string& stored) { return merge_patterns(stored, pattern); },
        usage_threshold, durability);
    log("usage_database_save()");
  } catch (const std::exception& e) {
    std::cerr << "lumora: the day's usage could not be stored in the database: " << e.what()
              << '\n';
  }
}

}  // namespace lumora

#pragma once

// A generated year of stored days in a real lme.lml, for the history reader, its export and
// the History window. Header only: its users link lumora_persistence and SQLiteCpp.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/usage_history.h"
#include "test_paths.h"

namespace lumora::test {

// What the generated year holds, so tests can check the series and the export against it.
struct UsageYear {
  CalendarDay today{2011, 2, 5};
  int days = 365;  // rows for today - days + 1 .. today - 1 (today is the running day)
  std::string machine = "desk-1";
  std::string user = "Pat \"the typist\", O'Neil";
  int limit_minutes = 360;
  // No row at all.
  int missing_offset = 10;
  // Typed through from 07:00 to 17:00: 600 minutes against the 360-minute limit.
  int over_limit_offset = 3;
  // Stored with a pattern one character short: skipped, so it shows as a day without data.
  int short_pattern_offset = 20;
  // A row of another user on the over-limit day, which the window must not show.
  std::string other_user = "someone else";

  CalendarDay day_at(int offset) const { return add_days(today, -offset); }

  // The pattern of the day `offset` days before today: an office day of typing runs and short
  // pauses between 08:00 and about 17:00, lighter on every seventh day; the over-limit day is
  // typed through.
  std::string pattern_at(int offset) const {
    std::string pattern(1440, 'X');
    if (offset == over_limit_offset) {
      for (int m = 6 * 60; m < 7 * 60; ++m) pattern[m] = 'L';
      for (int m = 7 * 60; m < 17 * 60; ++m) pattern[m] = 'A';
      return pattern;
    }
    std::uint32_t seed = 2654435761U * static_cast<std::uint32_t>(offset + 1);
    const auto next = [&seed](int below) {
      seed = seed * 1664525U + 1013904223U;
      return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    const bool light = offset % 7 == 5;
    const int start = 8 * 60 + next(40);
    const int end = (light ? 10 * 60 : 16 * 60 + 30) + next(60);
    for (int m = start; m < end;) {
      const int typing = 10 + next(light ? 10 : 30);
      for (int i = 0; i < typing && m < end; ++i) pattern[m++] = 'A';
      const int pause = 10 + next(20);
      for (int i = 0; i < pause && m < end; ++i) pattern[m++] = 'L';
    }
    return pattern;
  }

  // Whether the generated rows hold a readable row for the day `offset` days before today.
  bool stored_at(int offset) const {
    return offset > 0 && offset < days && offset != missing_offset &&
           offset != short_pattern_offset;
  }
};

// Adds the year to an existing database: a row for every day but the missing one, the
// malformed rows, and a row of another user.
inline void fill_usage_year(const std::filesystem::path& database, const UsageYear& year) {
  SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
  SQLite::Transaction transaction(db);
  SQLite::Statement insert(
      db,
      "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, dDay, pattern, "
      "usageLimit) VALUES (0, ?, ?, ?, ?, ?, ?, ?)");
  const auto add = [&](const std::string& user, int y, int m, int d, const std::string& pattern) {
    insert.bind(1, year.machine);
    insert.bind(2, user);
    insert.bind(3, y);
    insert.bind(4, m);
    insert.bind(5, d);
    insert.bind(6, pattern);
    insert.bind(7, year.limit_minutes);
    insert.exec();
    insert.reset();
  };
  for (int offset = year.days - 1; offset > 0; --offset) {
    if (offset == year.missing_offset) continue;
    const CalendarDay day = year.day_at(offset);
    std::string pattern = year.pattern_at(offset);
    if (offset == year.short_pattern_offset) pattern.pop_back();
    add(year.user, day.year, day.month, day.day, pattern);
  }
  // Dates that do not exist, among the stored days (for the default today, 30 February and
  // the 13th month of 2010 sort inside the year).
  const int earlier_year = year.today.year - 1;
  add(year.user, earlier_year, 2, 30, year.pattern_at(1));
  add(year.user, earlier_year, 13, 1, year.pattern_at(1));
  const CalendarDay busy = year.day_at(year.over_limit_offset);
  add(year.other_user, busy.year, busy.month, busy.day, std::string(1440, 'A'));
  transaction.commit();
}

// Copies the built template to `database` and fills it with the year.
inline void write_usage_year(const std::filesystem::path& database, const UsageYear& year) {
  std::filesystem::create_directories(database.parent_path());
  std::filesystem::copy_file(std::filesystem::path(kBinDir) / "lme.lmt", database,
                             std::filesystem::copy_options::overwrite_existing);
  fill_usage_year(database, year);
}

}  // namespace lumora::test

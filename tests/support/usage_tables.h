#pragma once

// Reads and writes the two tables of a usage database lme.lml (tbl_pattern, tbl_debug) the
// way every test checks them: through a connection of the test's own. Header only: its
// users link lumora_persistence, which brings SQLiteCpp.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/usage_database.h"

namespace lumora {

// The usage database's own connection, for tests that must act on that very connection
// (hold a transaction open on it, drop a table under it).
struct UsageDatabaseTestAccess {
  static SQLite::Database& sqlite(UsageDatabase& database) { return database.sqlite(); }
};

namespace test {

// One row of tbl_pattern as a test writes or reads it: every column, the pattern among them
// (lumora::StoredDay is a history row, which holds fewer).
struct PatternRow {
  std::int64_t client = 0;
  std::string machine;
  std::string user;
  int year = 0;
  int month = 0;
  int day = 0;
  std::string pattern;
  std::int64_t usage_limit = 240;
  std::int64_t usage_first = 0;
  std::int64_t usage_last = 0;
  std::int64_t usage_total = 0;
  std::int64_t logon_total = 0;
  std::int64_t processed = 0;
  std::int64_t uploaded = 0;
};

// Every row of tbl_pattern, in the order they were inserted.
inline std::vector<PatternRow> stored_days(const std::filesystem::path& database) {
  SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(db,
                          "SELECT client, machine, \"user\", dYear, dMonth, dDay, pattern, "
                          "usageLimit, usageFirst, usageLast, usageTotal, logonTotal, "
                          "processed, uploaded FROM tbl_pattern ORDER BY AutoID");
  std::vector<PatternRow> days;
  while (query.executeStep()) {
    PatternRow d;
    d.client = query.getColumn(0).getInt64();
    d.machine = query.getColumn(1).getString();
    d.user = query.getColumn(2).getString();
    d.year = query.getColumn(3).getInt();
    d.month = query.getColumn(4).getInt();
    d.day = query.getColumn(5).getInt();
    d.pattern = query.getColumn(6).getString();
    d.usage_limit = query.getColumn(7).getInt64();
    d.usage_first = query.getColumn(8).getInt64();
    d.usage_last = query.getColumn(9).getInt64();
    d.usage_total = query.getColumn(10).getInt64();
    d.logon_total = query.getColumn(11).getInt64();
    d.processed = query.getColumn(12).getInt64();
    d.uploaded = query.getColumn(13).getInt64();
    days.push_back(d);
  }
  return days;
}

// The rows of one calendar day (one a computer and user), in the order they were inserted.
inline std::vector<PatternRow> stored_days_of(const std::filesystem::path& database, int year,
                                              int month, int day) {
  std::vector<PatternRow> days;
  for (PatternRow& d : stored_days(database)) {
    if (d.year == year && d.month == month && d.day == day) days.push_back(std::move(d));
  }
  return days;
}

// Inserts the row as it stands (its totals are left at their defaults).
inline void insert_stored_day(const std::filesystem::path& database, const PatternRow& d) {
  SQLite::Database db(database.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement insert(db,
                           "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, "
                           "dDay, pattern, usageLimit, processed, uploaded) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, d.client);
  insert.bind(2, d.machine);
  insert.bind(3, d.user);
  insert.bind(4, d.year);
  insert.bind(5, d.month);
  insert.bind(6, d.day);
  insert.bind(7, d.pattern);
  insert.bind(8, d.usage_limit);
  insert.bind(9, d.processed);
  insert.bind(10, d.uploaded);
  insert.exec();
}

inline bool has_debug_table(const std::filesystem::path& database) {
  SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
  return db.tableExists("tbl_debug");
}

// Every line of tbl_debug, oldest first; throws SQLite::Exception when there is no such table.
inline std::vector<std::string> debug_lines(const std::filesystem::path& database) {
  SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
  SQLite::Statement query(db, "SELECT debug_data FROM tbl_debug ORDER BY AutoID");
  std::vector<std::string> lines;
  while (query.executeStep()) lines.push_back(query.getColumn(0).getString());
  return lines;
}

// The same, but empty when the debug log never made its table.
inline std::vector<std::string> debug_lines_if_any(const std::filesystem::path& database) {
  if (!has_debug_table(database)) return {};
  return debug_lines(database);
}

}  // namespace test
}  // namespace lumora

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/usage_database.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace lumora {

// There is no usage database to read: the file is missing or empty (Lumora has not saved a
// day there yet). The message names the file.
class NoUsageDatabase : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// A calendar day as the rows of tbl_pattern hold it.
struct CalendarDay {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  auto operator<=>(const CalendarDay&) const = default;
};

// The day `days` days after (or before, when negative) `from`.
CalendarDay add_days(const CalendarDay& from, long days);
// "2026-12-18".
std::string iso_date(const CalendarDay& day);

// One stored day of tbl_pattern, as written by the engine's daily save.
struct StoredDay {
  CalendarDay date;
  std::string machine;
  std::string user;
  std::string pattern;           // exactly 1440 characters
  std::int64_t usage_limit = 0;  // the daily limit in minutes when the row was last saved
};

// What a day's pattern says, counted the way the main window counts today.
struct DayFigures {
  std::optional<int> first_active;  // minute of the day of the first "A" minute
  std::optional<int> last_active;   // minute of the day of the last "A" minute
  int usage_minutes = 0;            // "A" minutes
  int longest_continuous = 0;       // longest run of "A" minutes (0 when no two touch)
};
DayFigures day_figures(std::string_view pattern);

// A row left out of a read because it cannot be a day's usage.
struct SkippedRow {
  std::int64_t auto_id = 0;
  std::string reason;  // "no such date 2026-02-30", "a pattern of 1439 characters"
};

// A read-only reader of the stored days in lme.lml, for the history view and the export.
// It opens its own read-only connection with a short busy timeout; in the WAL journal the
// engine sets, reading never holds up the engine's saves, nor they the reading. Rows with an
// impossible date or a pattern of the wrong length are skipped and listed in skipped(); a row
// whose pattern is still empty (the engine inserts a day's row before it stores the pattern)
// is left out without a word.
class UsageHistoryReader {
 public:
  // Opens the database file. Throws NoUsageDatabase when it is missing or empty, and
  // DatabaseError naming it and the reason when it cannot be read (not a database, no
  // permission, no tbl_pattern).
  explicit UsageHistoryReader(const std::filesystem::path& file);
  ~UsageHistoryReader();
  UsageHistoryReader(const UsageHistoryReader&) = delete;
  UsageHistoryReader& operator=(const UsageHistoryReader&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // The days of one computer and user from `first` to `last` inclusive, in date order.
  std::vector<StoredDay> days_of(const std::string& machine, const std::string& user,
                                 const CalendarDay& first, const CalendarDay& last);
  // Every stored day of every computer and user, in the order of date, computer and user,
  // one call each, so an export never holds the whole table in memory.
  void each_day(const std::function<void(const StoredDay&)>& visit);
  // Whether the table holds any row for this computer and user.
  bool has_days_of(const std::string& machine, const std::string& user);

  // The rows the last read skipped.
  const std::vector<SkippedRow>& skipped() const { return skipped_; }
  // Writes one line naming the rows the last read skipped (nothing when none was).
  void report_skipped(std::ostream& out) const;

 private:
  // The day of the current row of a query of the reader's columns, or nothing (and the row
  // noted as skipped) when it cannot be a day's usage.
  std::optional<StoredDay> day_of_row(SQLite::Statement& query);

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> db_;
  std::vector<SkippedRow> skipped_;
};

}  // namespace lumora

#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application_files.h"

namespace SQLite {
class Database;
}

namespace lumora {

// The usage database cannot be prepared or opened; the message names the file.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another program holds a lock on the usage database, so it cannot even be read now.
class DatabaseLockedError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The identity of one day's row of tbl_pattern: one row per computer, user and day.
struct UsageDayKey {
  std::string machine;
  std::string user;
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// Whether a day's save waits for its commit to reach the disk.
enum class RowDurability {
  // The commit returns once the journal is on the disk.
  flushed,
  // The commit reaches the disk with the next flushed commit or checkpoint; a power cut
  // before then takes the row back to its last flushed state, whole. Only for a row whose
  // pattern is also kept, flushed, elsewhere.
  deferred,
};

// A calendar day of tbl_pattern's dYear, dMonth and dDay.
struct UsageDate {
  std::int64_t year = 0;
  std::int64_t month = 0;
  std::int64_t day = 0;
  auto operator<=>(const UsageDate&) const = default;
};

// One row of tbl_pattern as the upload reads it.
struct UsageDayRow {
  std::int64_t auto_id = 0;
  std::int64_t client = 0;
  std::string machine;
  std::string user;
  UsageDate date;
  std::string pattern;
  std::int64_t usage_limit = 0;
  std::int64_t usage_first = 0;
  std::int64_t usage_last = 0;
  std::int64_t usage_total = 0;
  std::int64_t logon_total = 0;
};

// The totals the upload works out from a day's pattern and stores in its row.
struct UsageDayTotals {
  std::int64_t usage_first = 0;
  std::int64_t usage_last = 0;
  std::int64_t usage_total = 0;
  std::int64_t logon_total = 0;
};

// The engine's connection to the usage database lme.lml (SQLite). Default-constructed it is
// not open; open() connects it. Every value reaches SQLite as a bound parameter.
class UsageDatabase {
 public:
  UsageDatabase();
  ~UsageDatabase();
  UsageDatabase(const UsageDatabase&) = delete;
  UsageDatabase& operator=(const UsageDatabase&) = delete;

  // "PROVIDER=SQLITE;DATA SOURCE=<folder>/lme.lml;" (the path quoted when it holds a ';').
  static std::string connection_text(const std::filesystem::path& folder);
  // The DATA SOURCE of a connection text; empty when it names none or another provider.
  static std::filesystem::path data_source(std::string_view connection_text);

  // Makes sure <folder>/lme.lml exists: when it is missing or 0 bytes long, copies
  // <folder>/lme.lmt over it and answers true (a first run); an existing non-empty file is
  // left untouched and gives false. The copy is made 0600 and an existing lme.lml or journal
  // that others may read is made private. Throws DatabaseError naming the files when neither
  // a usable lme.lml nor lme.lmt exists or the copy fails.
  static bool prepare_live_file(const std::filesystem::path& folder);

  // Opens the file named by the connection text, waiting up to busy_timeout_ms for another
  // program's lock. Never creates or rewrites a file: throws DatabaseLockedError while it is
  // locked, DatabaseError naming it and the cause when it is missing, cannot be opened or is
  // not a database.
  void open(const std::string& connection_text, int busy_timeout_ms = kDefaultBusyTimeoutMs);
  static constexpr int kDefaultBusyTimeoutMs = 2000;
  // Closes the connection (nothing happens when it is not open).
  void close();
  bool is_open() const;
  // Whether the open connection can only read (the file or its file system is read-only).
  bool read_only() const;
  // The text the connection was opened with; empty when not open.
  const std::string& connection() const { return connection_text_; }
  // The file of the open connection.
  const std::filesystem::path& file() const { return file_; }

  // The AutoID of the day's row, or nothing; throws SQLite::Exception (e.g. no tbl_pattern).
  std::optional<std::int64_t> find_day(const UsageDayKey& key);
  // Inserts the day's row with its client number, every other column at its default.
  void insert_day(const UsageDayKey& key, std::int64_t client);
  // Stores the pattern and the daily limit in the row with that AutoID.
  void update_day(std::int64_t auto_id, const std::string& pattern, std::int64_t usage_limit);
  // The pattern stored in the row with that AutoID (empty when there is none).
  std::string day_pattern(std::int64_t auto_id);
  // The day's save as one transaction, so it waits for one commit and a crash leaves the
  // row as it was or wholly saved: the row (inserted with its client number when missing)
  // gets the pattern `pattern_for` makes of the one it holds, and the daily limit.
  void save_day(const UsageDayKey& key, std::int64_t client,
                const std::function<std::string(const std::string& stored)>& pattern_for,
                std::int64_t usage_limit, RowDurability durability = RowDurability::flushed);

  // The upload's rows of the user (every open day and today's), read in full before any is
  // written back: the writes change the very columns the selection's index is ordered by.
  std::vector<UsageDayRow> days_to_prepare(const std::string& user, const UsageDate& today);
  // Stores the totals in the row with that AutoID; a closed_flag also sets its processed.
  void store_day_totals(std::int64_t auto_id, const UsageDayTotals& totals,
                        std::optional<std::int64_t> closed_flag);
  // The user's closed days not yet accepted, and today's row every time.
  std::vector<UsageDayRow> days_to_send(const std::string& user, const UsageDate& today);
  // Stores whether the service accepted the day of that AutoID.
  void mark_day_uploaded(std::int64_t auto_id, std::int64_t uploaded_flag);
  // Gives every stored day that belongs to another client number to this one.
  void assign_all_days_to_client(std::int64_t client);

 private:
  // The open SQLite connection; throws DatabaseError when not open.
  SQLite::Database& sqlite();
  friend struct UsageDatabaseTestAccess;

  std::unique_ptr<SQLite::Database> db_;
  std::string connection_text_;
  std::filesystem::path file_;
};

}  // namespace lumora

#include "persistence/usage_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <iostream>
#include <system_error>

#include "persistence/private_files.h"
#include "platform/atomic_file.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Lets the commits made while it lives skip the journal's flush, then puts back the
// connection's own setting. Only in WAL mode: there a power cut may undo those commits but
// leaves the database whole; a rollback journal keeps its flush.
class UnflushedCommits {
 public:
  UnflushedCommits(SQLite::Database& db, bool active) : db_(db) {
    if (!active || upper(db_.execAndGet("PRAGMA journal_mode").getString()) != "WAL") return;
    previous_ = db_.execAndGet("PRAGMA synchronous").getInt();
    db_.exec("PRAGMA synchronous = NORMAL");
  }
  ~UnflushedCommits() {
    if (previous_ < 0) return;
    try {
      db_.exec("PRAGMA synchronous = " + std::to_string(previous_));
    } catch (const std::exception& e) {
      std::cerr << "lumora: the database's flush setting could not be restored: " << e.what()
                << '\n';
    }
  }
  UnflushedCommits(const UnflushedCommits&) = delete;
  UnflushedCommits& operator=(const UnflushedCommits&) = delete;

 private:
  SQLite::Database& db_;
  int previous_ = -1;
};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// A value of a connection text is quoted when it would otherwise not read back as itself.
bool needs_quotes(const std::string& value) {
  return value.find(';') != std::string::npos || value.find('"') != std::string::npos ||
         value.find('\'') != std::string::npos || value != trimmed(value);
}

std::string quoted_value(const std::string& value) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Reads "KEY=value;KEY=value;..." where a value may be quoted with ' or " (the quote doubled
// inside). Answers the value of the key, or nothing.
std::optional<std::string> connection_value(std::string_view text, std::string_view wanted) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto eq = text.find('=', pos);
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string key = upper(trimmed(text.substr(pos, eq - pos)));
    pos = eq + 1;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    std::string value;
    if (pos < text.size() && (text[pos] == '"' || text[pos] == '\'')) {
      const char quote = text[pos++];
      while (pos < text.size()) {
        if (text[pos] == quote) {
          if (pos + 1 < text.size() && text[pos + 1] == quote) {
            value += quote;
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        value += text[pos++];
      }
      const auto end = text.find(';', pos);
      pos = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      const auto end = text.find(';', pos);
      const auto stop = end == std::string_view::npos ? text.size() : end;
      value = trimmed(text.substr(pos, stop - pos));
      pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    if (key == wanted) return value;
  }
  return std::nullopt;
}

std::string shown(const fs::path& file) { return "\"" + file.string() + "\""; }

// Stale journals beside a live file that is missing or empty belong to a database that is
// gone; SQLite would otherwise play them back into the fresh copy.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

void remove_stale_journals(const fs::path& live) {
  for (const char* suffix : kJournalSuffixes) {
    std::error_code ignored;
    fs::remove(fs::path(live).concat(suffix), ignored);
  }
}

// SQLite gives its journals the mode of the database file, so a private file keeps them
// private too; files an older copy left readable to others are tightened.
void make_database_private(const fs::path& live) {
  if (tighten_private_file(live))
    std::cerr << "lumora: the usage database " << live.string()
              << " was readable by others; it is private now.\n";
  for (const char* suffix : kJournalSuffixes) tighten_private_file(fs::path(live).concat(suffix));
}

// Why a database file that SQLite could not open cannot be used, in words, when the file
// system says so; empty when it is the file's content.
std::string file_system_cause(const fs::path& file) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  struct statvfs volume {};
  if (::statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
    return "its folder " + shown(folder) + " is on a read-only file system";
  if (::access(file.c_str(), R_OK) != 0) return "this user has no permission to read it";
  if (::access(file.c_str(), W_OK) != 0) return "it is read-only for this user";
  // WAL mode keeps its index in a file beside the database.
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "its folder " + shown(folder) + " is read-only for this user";
  return {};
}

bool is_lock_failure(const SQLite::Exception& e) {
  const int code = e.getErrorCode() & 0xFF;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

}  // namespace

UsageDatabase::UsageDatabase() = default;
UsageDatabase::~UsageDatabase() = default;

std::string UsageDatabase::connection_text(const fs::path& folder) {
  std::string source = (folder / kLiveDatabaseName).string();
  if (needs_quotes(source)) source = quoted_value(source);
  return "PROVIDER=SQLITE;DATA SOURCE=" + source + ";";
}

fs::path UsageDatabase::data_source(std::string_view connection_text) {
  const auto provider = connection_value(connection_text, "PROVIDER");
  if (provider && upper(*provider) != "SQLITE") return {};
  return connection_value(connection_text, "DATA SOURCE").value_or(std::string());
}

bool UsageDatabase::prepare_live_file(const fs::path& folder) {
  const fs::path live = folder / kLiveDatabaseName;
  const fs::path blank = folder / kTemplateDatabaseName;
  std::error_code ec;
  const auto status = fs::status(live, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status))
      throw DatabaseError("The usage database " + shown(live) + " is not a file.");
    const auto size = fs::file_size(live, ec);
    if (ec)
      throw DatabaseError("Cannot read the size of the usage database " + shown(live) + ": " +
                          ec.message() + ".");
    if (size > 0) {
      make_database_private(live);
      return false;
    }
  }
  if (!fs::is_regular_file(blank, ec))
    throw DatabaseError("Cannot create the usage database " + shown(live) +
                        ": its empty template " + shown(blank) + " is missing.");
  // Journals of a database that is gone would be played back into the fresh copy.
  remove_stale_journals(live);
  // The copy an earlier version made under a fixed name, left if it was cut short.
  std::error_code ignored;
  fs::remove(fs::path(live).concat(".new"), ignored);
  // Copied whole beside the target, flushed and renamed, so a copy cut short or a power
  // loss never leaves a part of a database posing as one.
  try {
    replace_file_with_copy(blank, live);
  } catch (const FileReplaceError& error) {
    throw DatabaseError("Cannot copy the empty template " + shown(blank) + " to " + shown(live) +
                        ": " + std::strerror(error.error()) + ".");
  }
  return true;
}

void UsageDatabase::open(const std::string& connection_text, int busy_timeout_ms) {
  close();
  const fs::path file = data_source(connection_text);
  if (file.empty())
    throw DatabaseError("The connection text \"" + connection_text +
                        "\" names no SQLite usage database.");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec))
    throw DatabaseError("The usage database " + shown(file) + " does not exist.");
  std::unique_ptr<SQLite::Database> db;
  try {
    // Never OPEN_CREATE: a missing file is an error, not a new empty database.
    db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, busy_timeout_ms);
    // SQLite reads the file lazily; this is where a file that is not a database shows.
    SQLite::Statement probe(*db, "SELECT count(*) FROM sqlite_master");
    probe.executeStep();
  } catch (const SQLite::Exception& e) {
    if (is_lock_failure(e))
      throw DatabaseLockedError("The usage database " + shown(file) +
                                " is locked by another program (" + e.what() + ").");
    // Only a file whose content is at fault is worth moving aside.
    if (const std::string cause = file_system_cause(file); !cause.empty())
      throw DatabaseError("Cannot open the usage database " + shown(file) + ": " + cause + " (" +
                          e.what() + "). The file was left as it is.");
    throw DatabaseError("Cannot open the usage database " + shown(file) + ": " + e.what() +
                        ". The file was left as it is; move it aside to start an empty one.");
  }
  try {
    // Lets the debug log's connection write while this one reads, and the other way round.
    SQLite::Statement wal(*db, "PRAGMA journal_mode=WAL");
    wal.executeStep();
  } catch (const SQLite::Exception&) {
    // A read-only file keeps its journal mode; the saves will fail on their own.
  }
  if (sqlite3_db_readonly(db->getHandle(), "main") == 1)
    std::cerr << "lumora: the usage database " << shown(file)
              << " is read-only; the day's usage will not be stored in it.\n";
  db_ = std::move(db);
  connection_text_ = connection_text;
  file_ = file;
}

void UsageDatabase::close() {
  db_.reset();
  connection_text_.clear();
  file_.clear();
}

bool UsageDatabase::is_open() const { return db_ != nullptr; }

bool UsageDatabase::read_only() const {
  return db_ && sqlite3_db_readonly(db_->getHandle(), "main") == 1;
}

SQLite::Database& UsageDatabase::sqlite() {
  if (!db_) throw DatabaseError("The usage database is not open.");
  return *db_;
}

std::optional<std::int64_t> UsageDatabase::find_day(const UsageDayKey& key) {
  SQLite::Statement query(sqlite(),
                          "SELECT AutoID FROM tbl_pattern WHERE machine = ? AND \"user\" = ? "
                          "AND dYear = ? AND dMonth = ? AND dDay = ?");
  query.bind(1, key.machine);
  query.bind(2, key.user);
  query.bind(3, key.year);
  query.bind(4, key.month);
  query.bind(5, key.day);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getInt64();
}

std::string UsageDatabase::day_pattern(std::int64_t auto_id) {
  SQLite::Statement query(sqlite(), "SELECT pattern FROM tbl_pattern WHERE AutoID = ?");
  query.bind(1, auto_id);
  if (!query.executeStep()) return {};
  return query.getColumn(0).getString();
}

void UsageDatabase::save_day(
    const UsageDayKey& key, std::int64_t client,
    const std::function<std::string(const std::string& stored)>& pattern_for,
    std::int64_t usage_limit, RowDurability durability) {
  const UnflushedCommits unflushed(sqlite(), durability == RowDurability::deferred);
  SQLite::Transaction transaction(sqlite(), SQLite::TransactionBehavior::IMMEDIATE);
  auto row = find_day(key);
  if (!row) {
    insert_day(key, client);
    row = find_day(key);
    if (!row) return;
  }
  update_day(*row, pattern_for(day_pattern(*row)), usage_limit);
  transaction.commit();
}

void UsageDatabase::insert_day(const UsageDayKey& key, std::int64_t client) {
  SQLite::Statement insert(sqlite(),
                           "INSERT INTO tbl_pattern (client, machine, \"user\", dYear, dMonth, "
                           "dDay) VALUES (?, ?, ?, ?, ?, ?)");
  insert.bind(1, client);
  insert.bind(2, key.machine);
  insert.bind(3, key.user);
  insert.bind(4, key.year);
  insert.bind(5, key.month);
  insert.bind(6, key.day);
  insert.exec();
}

void UsageDatabase::update_day(std::int64_t auto_id, const std::string& pattern,
                               std::int64_t usage_limit) {
  SQLite::Statement update(sqlite(),
                           "UPDATE tbl_pattern SET pattern = ?, usageLimit = ? WHERE AutoID = ?");
  update.bind(1, pattern);
  update.bind(2, usage_limit);
  update.bind(3, auto_id);
  update.exec();
}

namespace {

constexpr const char* kRowColumns =
    "SELECT AutoID, client, machine, \"user\", dYear, dMonth, dDay, pattern, usageLimit, "
    "usageFirst, usageLast, usageTotal, logonTotal FROM tbl_pattern ";

std::string column_text(const SQLite::Column& column) {
  return column.isNull() ? std::string() : column.getString();
}

std::vector<UsageDayRow> read_rows(SQLite::Statement& query) {
  std::vector<UsageDayRow> rows;
  while (query.executeStep()) {
    UsageDayRow row;
    row.auto_id = query.getColumn(0).getInt64();
    row.client = query.getColumn(1).getInt64();
    row.machine = column_text(query.getColumn(2));
    row.user = column_text(query.getColumn(3));
    row.date = {query.getColumn(4).getInt64(), query.getColumn(5).getInt64(),
                query.getColumn(6).getInt64()};
    row.pattern = column_text(query.getColumn(7));
    row.usage_limit = query.getColumn(8).getInt64();
    row.usage_first = query.getColumn(9).getInt64();
    row.usage_last = query.getColumn(10).getInt64();
    row.usage_total = query.getColumn(11).getInt64();
    row.logon_total = query.getColumn(12).getInt64();
    rows.push_back(std::move(row));
  }
  return rows;
}

void bind_user_and_today(SQLite::Statement& query, const std::string& user,
                         const UsageDate& today) {
  query.bind(1, user);
  query.bind(2, today.year);
  query.bind(3, today.month);
  query.bind(4, today.day);
}

}  // namespace

std::vector<UsageDayRow> UsageDatabase::days_to_prepare(const std::string& user,
                                                        const UsageDate& today) {
  SQLite::Statement query(
      sqlite(),
      std::string(kRowColumns) +
          "WHERE \"user\" = ? AND (processed = 0 OR (dYear = ? AND dMonth = ? AND dDay = ?))");
  bind_user_and_today(query, user, today);
  return read_rows(query);
}

void UsageDatabase::store_day_totals(std::int64_t auto_id, const UsageDayTotals& totals,
                                     std::optional<std::int64_t> closed_flag) {
  SQLite::Statement update(sqlite(),
                           "UPDATE tbl_pattern SET usageFirst = ?, usageLast = ?, "
                           "usageTotal = ?, logonTotal = ?, "
                           "processed = CASE WHEN ? THEN ? ELSE processed END "
                           "WHERE AutoID = ?");
  update.bind(1, totals.usage_first);
  update.bind(2, totals.usage_last);
  update.bind(3, totals.usage_total);
  update.bind(4, totals.logon_total);
  update.bind(5, closed_flag ? 1 : 0);
  update.bind(6, closed_flag.value_or(0));
  update.bind(7, auto_id);
  update.exec();
}

std::vector<UsageDayRow> UsageDatabase::days_to_send(const std::string& user,
                                                     const UsageDate& today) {
  SQLite::Statement query(sqlite(),
                          std::string(kRowColumns) +
                              "WHERE \"user\" = ? AND ((processed <> 0 AND uploaded = 0) OR "
                              "(dYear = ? AND dMonth = ? AND dDay = ?))");
  bind_user_and_today(query, user, today);
  return read_rows(query);
}

void UsageDatabase::mark_day_uploaded(std::int64_t auto_id, std::int64_t uploaded_flag) {
  SQLite::Statement mark(sqlite(), "UPDATE tbl_pattern SET uploaded = ? WHERE AutoID = ?");
  mark.bind(1, uploaded_flag);
  mark.bind(2, auto_id);
  mark.exec();
}

void UsageDatabase::assign_all_days_to_client(std::int64_t client) {
  SQLite::Statement update(sqlite(), "UPDATE tbl_pattern SET client = ? WHERE client <> ?");
  update.bind(1, client);
  update.bind(2, client);
  update.exec();
}

}  // namespace lumora

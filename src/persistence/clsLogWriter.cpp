#include "persistence/clsLogWriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <system_error>

#include "persistence/usage_database.h"

namespace lumora {

namespace {

// A line that has to wait longer than this for the engine's connection is dropped rather
// than holding up the user interface.
constexpr int kLogBusyTimeoutMs = 200;

// The same table as the original debug log: an auto-numbered key, the required line and
// the local time at which the database stored it.
constexpr const char* kCreateDebugTable =
    "CREATE TABLE tbl_debug ("
    "AutoID INTEGER PRIMARY KEY AUTOINCREMENT, "
    "debug_data TEXT NOT NULL, "
    "debug_date DATETIME NOT NULL DEFAULT (datetime('now', 'localtime')))";

std::unique_ptr<SQLite::Database> open_existing_database(const std::string& connection) {
  const std::filesystem::path file = UsageDatabase::data_source(connection);
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
  try {
    auto db = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, kLogBusyTimeoutMs);
    SQLite::Statement probe(*db, "SELECT count(*) FROM sqlite_master");
    probe.executeStep();
    return db;
  } catch (const SQLite::Exception&) {
    return nullptr;
  }
}

bool has_debug_table(SQLite::Database& db) {
  SQLite::Statement query(db,
                          "SELECT count(*) FROM sqlite_master "
                          "WHERE type = 'table' AND lower(name) = 'tbl_debug'");
  query.executeStep();
  return query.getColumn(0).getInt() > 0;
}

std::string without_quotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\'' && c != '"') out += c;
  return out;
}

}  // namespace

clsLogWriter::clsLogWriter() = default;
clsLogWriter::~clsLogWriter() = default;

void clsLogWriter::db_connection(const std::string& sConnection) {
  db_.reset();
  db_connection_.clear();
  auto db = open_existing_database(sConnection);
  if (!db) return;
  db_ = std::move(db);
  db_connection_ = sConnection;
  if (!has_debug_table(*db_)) {
    SQLite::Transaction create(*db_, SQLite::TransactionBehavior::IMMEDIATE);
    db_->exec(kCreateDebugTable);
    create.commit();
  }
}

void clsLogWriter::writeData(std::string_view Data) noexcept {
  if (db_connection_.empty() || !db_) return;
  try {
    // The line is bound, so the quotes could do no harm; they are left out all the same,
    // as readers of the log have always seen it.
    SQLite::Statement insert(*db_, "INSERT INTO tbl_debug (debug_data) VALUES (?)");
    insert.bind(1, without_quotes(Data));
    insert.exec();
  } catch (...) {
    // A line that cannot be stored is lost; the next one tries again.
  }
}

}  // namespace lumora

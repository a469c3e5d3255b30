#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace lumora {

// The debug log: stores lines of text in tbl_debug of the usage database, each with the time
// the database stored it. Until it is given a connection text every write is a no-op.
class clsLogWriter {
 public:
  clsLogWriter();
  ~clsLogWriter();
  clsLogWriter(const clsLogWriter&) = delete;
  clsLogWriter& operator=(const clsLogWriter&) = delete;

  // Opens the writer's own connection from the text and switches logging on; when the
  // database cannot be opened logging stays off (no error). Creates tbl_debug when it is
  // missing; a failure to create it is thrown (SQLite::Exception).
  void db_connection(const std::string& sConnection);
  // The connection text in use; empty while logging is off.
  const std::string& db_connection() const { return db_connection_; }

  // Stores one line, without its apostrophes and double quotes, when logging is on. A line
  // that cannot be stored is dropped silently.
  void writeData(std::string_view Data) noexcept;

 private:
  std::string db_connection_;
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace lumora

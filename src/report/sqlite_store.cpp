// The embedded store: one SQLite file, one connection shared under a lock.
#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <ctime>
#include <mutex>

#include "report/report_store.h"
#include "report/schema_migrations.h"
#include "report/sql_value.h"

namespace lumora::report {

// The list position decides the parameter: machine, second here, is bound to $2 of kPutDay.
// Swapping two entries of the same type would still bind and store wrong data, so a change to the
// SQL's columns must be made here in the same order.
std::vector<SqlValue> day_parameters(const UsageDay& day, const std::string& received_at) {
  return {day.account,
          day.machine,
          day.logon,
          day.iso_date(),
          std::int64_t{day.first_minute},
          std::int64_t{day.last_minute},
          std::int64_t{day.usage_minutes},
          std::int64_t{day.usage_threshold},
          std::int64_t{day.logon_minutes},
          day.pattern,
          day.version,
          received_at};
}

std::string utc_now_text() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

namespace {

// Binds by name, so values[0] goes to "$1" and values[11] to "$12". kPutDay uses $1 twice, and one
// bind fills both places.
void bind_all(SQLite::Statement& statement, const std::vector<SqlValue>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string name = "$" + std::to_string(i + 1);
    if (const auto* number = std::get_if<std::int64_t>(&values[i])) {
      statement.bind(name, static_cast<std::int64_t>(*number));
    } else {
      statement.bind(name, std::get<std::string>(values[i]));
    }
  }
}

class SqliteStore final : public ReportStore {
 public:
  // Another connection's lock is waited for up to 5000 ms before a statement fails as busy. No
  // tables are made here; that is left to migrate().
  explicit SqliteStore(const std::string& file)
      : db_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX, 5000) {
    db_.exec("PRAGMA journal_mode = WAL");
    // A day the service said "done_" to must survive a power cut: the program never sends
    // an accepted past day again.
    db_.exec("PRAGMA synchronous = FULL");
    // SQLite keeps this setting per connection, not in the file, so it has to be set at each open.
    db_.exec("PRAGMA foreign_keys = ON");
  }

  // Each newer step runs in its own transaction together with its version row. With version 2
  // recorded and steps up to 4, a failure in step 4 leaves 3 recorded, and the next call resumes
  // at 4.
  int migrate() override {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      db_.exec(std::string(kCreateMigrationsTable));
      int current = current_version();
      for (const Migration& step : schema_migrations()) {
        if (step.version <= current) continue;
        // Leaving the loop body by an exception destroys the transaction without a commit, which
        // rolls the whole step back.
        SQLite::Transaction transaction(db_, SQLite::TransactionBehavior::IMMEDIATE);
        for (std::string_view sql : step.statements) db_.exec(std::string(sql));
        SQLite::Statement record(db_, std::string(kRecordVersion));
        bind_all(record, {std::int64_t{step.version}, utc_now_text()});
        record.exec();
        transaction.commit();
        current = step.version;
      }
      return current;
    });
  }

  int schema_version() override {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      return current_version();
    });
  }

  // Bypasses guarded(), because here a failure is the answer and not an error to pass on.
  bool reachable() override {
    try {
      std::lock_guard lock(mutex_);
      return db_.execAndGet("SELECT 1").getInt() == 1;
    } catch (const std::exception&) {
      return false;
    }
  }

  // A taken account number makes the insert do nothing, so exec() reports 0 changed rows and the
  // result is false.
  bool add_account(const NewAccount& a) override {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      SQLite::Statement insert(db_, std::string(kInsertAccount));
      bind_all(insert, {a.account, a.email, a.logon, a.fixed_date, a.created_at, a.created_from});
      return insert.exec() == 1;
    });
  }

  bool account_exists(std::int64_t account) override {
    return count(kAccountExists, {account}) > 0;
  }

  // True for a new day and for one that overwrites the same account, machine, logon and date;
  // false when the account does not exist, since the SELECT then yields no row.
  bool put_day(const UsageDay& day, std::string_view received_at) override {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      SQLite::Statement put(db_, std::string(kPutDay));
      bind_all(put, day_parameters(day, std::string(received_at)));
      return put.exec() == 1;
    });
  }

  std::vector<ReportedDay> days(std::int64_t account, std::string_view logon, int limit) override {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      SQLite::Statement query(db_, std::string(kDaysOf));
      bind_all(query, {account, std::string(logon), std::int64_t{limit}});
      std::vector<ReportedDay> found;
      while (query.executeStep()) {
        // Columns are read by position, so these indexes must follow the SELECT list of kDaysOf.
        found.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(),
                         query.getColumn(2).getInt(), query.getColumn(3).getInt(),
                         query.getColumn(4).getInt(), query.getColumn(5).getInt(),
                         query.getColumn(6).getInt(), query.getColumn(7).getString(),
                         query.getColumn(8).getString()});
      }
      return found;
    });
  }

  std::int64_t count_accounts() override { return count(kCountAccounts, {}); }
  std::int64_t count_days() override { return count(kCountDays, {}); }

 private:
  // Turns the library's exception into StoreError, so callers of the store need not know SQLite.
  // Other exceptions pass through unchanged.
  template <typename F>
  auto guarded(F&& work) -> decltype(work()) {
    try {
      return work();
    } catch (const SQLite::Exception& e) {
      throw StoreError(e.what());
    }
  }

  // The caller must already hold mutex_, which is not recursive. An empty table gives 0, so every
  // step with a positive version is then due.
  int current_version() { return db_.execAndGet(std::string(kCurrentVersion)).getInt(); }

  // Takes the lock itself, so it must not be called with mutex_ held. COUNT(*) yields one row even
  // for an empty table, which is why the step's result is not tested.
  std::int64_t count(std::string_view sql, const std::vector<SqlValue>& values) {
    return guarded([&] {
      std::lock_guard lock(mutex_);
      SQLite::Statement query(db_, std::string(sql));
      bind_all(query, values);
      query.executeStep();
      return static_cast<std::int64_t>(query.getColumn(0).getInt64());
    });
  }

  // Held from preparing a statement until its result is read: the changed-row count belongs to the
  // connection, and another thread's write could otherwise replace it.
  std::mutex mutex_;
  SQLite::Database db_;
};

}  // namespace

std::unique_ptr<ReportStore> open_sqlite_store(const std::string& file) {
  try {
    return std::make_unique<SqliteStore>(file);
  } catch (const SQLite::Exception& e) {
    throw StoreError("cannot open " + file + ": " + e.what());
  }
}

// The prefix must stand at the very start and in lower case; open_store() takes any other text as
// a SQLite file name.
bool is_postgres_url(std::string_view location) {
  return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::unique_ptr<ReportStore> open_store(const std::string& location) {
  if (is_postgres_url(location)) return open_postgres_store(location);
  return open_sqlite_store(location);
}

}  // namespace lumora::report

// The organisation's store: PostgreSQL through libpqxx, a few connections shared by the
// server's threads.
#include <condition_variable>
#include <mutex>
#include <pqxx/pqxx>

#include "report/report_store.h"
#include "report/schema_migrations.h"
#include "report/sql_value.h"

namespace lumora::report {

namespace {

// Caps the connections open at one time; a ninth concurrent caller waits in take() until one is
// given back or lost.
constexpr std::size_t kMaxConnections = 8;

// Turns the values into text parameters in the same order, so 42 becomes "42". A value that is not
// an int64 must hold a string, or std::get throws.
std::vector<std::string> as_texts(const std::vector<SqlValue>& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const SqlValue& v : values) {
    if (const auto* number = std::get_if<std::int64_t>(&v)) {
      texts.push_back(std::to_string(*number));
    } else {
      texts.push_back(std::get<std::string>(v));
    }
  }
  return texts;
}

// The public methods pass their SQL through run(), which borrows a connection, calls the work with
// it and settles what becomes of the connection afterwards. Failures inside the work reach the
// caller as StoreError.
class PostgresStore final : public ReportStore {
 public:
  explicit PostgresStore(std::string url) : url_(std::move(url)) {
    // Fails at start when the server cannot be reached, rather than at the first request.
    give_back(take());
  }

  int migrate() override {
    return run([&](pqxx::connection& c) {
      {
        pqxx::work setup(c);
        setup.exec(std::string(kCreateMigrationsTable));
        setup.commit();
      }
      // The pending steps share this one transaction, so a failing step also rolls back the
      // earlier ones and their version records.
      pqxx::work transaction(c);
      // Two servers starting at once on one database take turns.
      transaction.exec("SELECT pg_advisory_xact_lock(72066530)");
      // Read after the lock is held: a server that had to wait sees the version the first one
      // committed and skips those steps.
      int current = transaction.exec(std::string(kCurrentVersion))[0][0].as<int>();
      for (const Migration& step : schema_migrations()) {
        // Relies on the steps coming in ascending order: with 3 listed before 2, step 2 would be
        // skipped.
        if (step.version <= current) continue;
        for (std::string_view sql : step.statements) transaction.exec(std::string(sql));
        transaction.exec_params(std::string(kRecordVersion),
                                pqxx::prepare::make_dynamic_params(
                                    as_texts({std::int64_t{step.version}, utc_now_text()})));
        current = step.version;
      }
      transaction.commit();
      return current;
    });
  }

  int schema_version() override { return static_cast<int>(count(kCurrentVersion, {})); }

  bool reachable() override {
    try {
      // Makes a real round trip to the server, so a failed connect and a failed query both end as
      // false.
      return count("SELECT 1", {}) == 1;
    } catch (const StoreError&) {
      return false;
    }
  }

  bool add_account(const NewAccount& a) override {
    // True when exactly one row was inserted; an error raised by the server comes out as
    // StoreError, not as false.
    return changes(kInsertAccount,
                   {a.account, a.email, a.logon, a.fixed_date, a.created_at, a.created_from}) == 1;
  }

  bool account_exists(std::int64_t account) override {
    return count(kAccountExists, {account}) > 0;
  }

  bool put_day(const UsageDay& day, std::string_view received_at) override {
    return changes(kPutDay, day_parameters(day, std::string(received_at))) == 1;
  }

  std::vector<ReportedDay> days(std::int64_t account, std::string_view logon, int limit) override {
    return run([&](pqxx::connection& c) {
      pqxx::read_transaction transaction(c);
      const pqxx::result rows = transaction.exec_params(
          std::string(kDaysOf), pqxx::prepare::make_dynamic_params(
                                    as_texts({account, std::string(logon), std::int64_t{limit}})));
      std::vector<ReportedDay> found;
      for (const auto& row : rows) {
        // Columns are read by position, so the column order of kDaysOf and the member order of
        // ReportedDay must both match this list.
        found.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<int>(),
                         row[3].as<int>(), row[4].as<int>(), row[5].as<int>(), row[6].as<int>(),
                         row[7].as<std::string>(), row[8].as<std::string>()});
      }
      return found;
    });
  }

  std::int64_t count_accounts() override { return count(kCountAccounts, {}); }
  std::int64_t count_days() override { return count(kCountDays, {}); }

 private:
  std::unique_ptr<pqxx::connection> take() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [&] { return !idle_.empty() || open_ < kMaxConnections; });
    if (!idle_.empty()) {
      auto c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
    // Claims the slot before connecting, so that other threads count it while the lock is off
    // during the slow connect.
    ++open_;
    lock.unlock();
    try {
      return std::make_unique<pqxx::connection>(url_);
    } catch (const std::exception& e) {
      // Returns the claimed slot and wakes a waiter. It locks mutex_ itself, so the lock above
      // must already be released.
      lost();
      // The address may hold a password: only the failure is told.
      throw StoreError(std::string("cannot connect to PostgreSQL: ") + e.what());
    }
  }

  void give_back(std::unique_ptr<pqxx::connection> c) {
    {
      std::lock_guard lock(mutex_);
      idle_.push_back(std::move(c));
    }
    available_.notify_one();
  }

  void lost() {
    {
      std::lock_guard lock(mutex_);
      --open_;
    }
    available_.notify_one();
  }

  // The work's transaction is destroyed, and rolled back if uncommitted, before a catch block puts
  // the connection back. The work must not call run() again: it would hold one connection while
  // waiting for another.
  template <typename F>
  auto run(F&& work) -> decltype(work(std::declval<pqxx::connection&>())) {
    std::unique_ptr<pqxx::connection> c = take();
    try {
      auto result = work(*c);
      give_back(std::move(c));
      return result;
    } catch (const pqxx::broken_connection& e) {
      // A connection the server dropped is not put back; the next request opens a new one.
      c.reset();
      lost();
      throw StoreError(e.what());
    } catch (const std::exception& e) {
      // A failed statement, such as a violated constraint, leaves the connection usable, so it
      // goes back to the pool.
      if (c->is_open()) {
        give_back(std::move(c));
      } else {
        // Closed before its slot is freed, so the number held stays within kMaxConnections.
        c.reset();
        lost();
      }
      throw StoreError(e.what());
    }
  }

  // The statement must yield a row whose first column is a number. Nothing needs keeping, so the
  // transaction ends without a commit.
  std::int64_t count(std::string_view sql, const std::vector<SqlValue>& values) {
    return run([&](pqxx::connection& c) {
      pqxx::read_transaction transaction(c);
      const pqxx::result rows = transaction.exec_params(
          std::string(sql), pqxx::prepare::make_dynamic_params(as_texts(values)));
      return rows[0][0].as<std::int64_t>();
    });
  }

  std::int64_t changes(std::string_view sql, const std::vector<SqlValue>& values) {
    return run([&](pqxx::connection& c) {
      pqxx::work transaction(c);
      const pqxx::result rows = transaction.exec_params(
          std::string(sql), pqxx::prepare::make_dynamic_params(as_texts(values)));
      transaction.commit();
      return static_cast<std::int64_t>(rows.affected_rows());
    });
  }

  std::string url_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  // Counts connections that are idle, in use or being opened; guarded by mutex_, as idle_ is.
  std::size_t open_ = 0;
};

}  // namespace

std::unique_ptr<ReportStore> open_postgres_store(const std::string& url) {
  return std::make_unique<PostgresStore>(url);
}

}  // namespace lumora::report

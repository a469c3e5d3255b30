#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "report/dodata_request.h"

namespace lumora::report {

// The store failed: the database is unreachable, or a statement failed.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct NewAccount {
  std::int64_t account = 0;
  std::string email;
  std::string logon;
  std::string fixed_date;    // what the program sent as LM2
  std::string created_at;    // UTC, "2026-12-18T14:20:00Z"
  std::string created_from;  // the sender's address
};

// A day as the program reported it and the service keeps it, for the report to show.
struct ReportedDay {
  std::string machine;
  std::string date;  // "2011-02-05"
  int first_minute = 0, last_minute = 0;
  int usage_minutes = 0, usage_threshold = 0, logon_minutes = 0;
  std::string pattern;
  std::string received_at;
};

// Where the service keeps accounts and days: one row per account, machine, user and day.
// Every value goes to the database as a bound parameter. Safe to call from many threads.
class ReportStore {
 public:
  virtual ~ReportStore() = default;

  // Brings the schema up to the newest version; returns that version.
  virtual int migrate() = 0;
  virtual int schema_version() = 0;
  // True when a trivial query answers.
  virtual bool reachable() = 0;

  // False when the number is already taken.
  virtual bool add_account(const NewAccount& account) = 0;
  virtual bool account_exists(std::int64_t account) = 0;
  // Stores the day in one statement, replacing the row of the same account, machine, user
  // and day. False (nothing stored) when the account does not exist.
  virtual bool put_day(const UsageDay& day, std::string_view received_at) = 0;
  // The account's days for one logon name, newest first, at most `limit`.
  virtual std::vector<ReportedDay> days(std::int64_t account, std::string_view logon,
                                        int limit) = 0;

  virtual std::int64_t count_accounts() = 0;
  virtual std::int64_t count_days() = 0;
};

// "postgresql://..." (or "postgres://...") opens PostgreSQL; anything else is taken as
// the path of an SQLite database file. Throws StoreError when it cannot be opened.
std::unique_ptr<ReportStore> open_store(const std::string& location);
std::unique_ptr<ReportStore> open_sqlite_store(const std::string& file);
std::unique_ptr<ReportStore> open_postgres_store(const std::string& url);

bool is_postgres_url(std::string_view location);

// Now in UTC, "2026-12-18T14:20:00Z".
std::string utc_now_text();

}  // namespace lumora::report

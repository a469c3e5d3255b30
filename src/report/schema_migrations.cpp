/*
 * Holds the database schema as numbered steps, each a version with the SQL statements that lead to
 * it, for a migration runner to carry out.
 */
#include "report/schema_migrations.h"

namespace lumora::report {

const std::vector<Migration>& schema_migrations() {
  // Built once, on the first call. Statement order matters: usage_days refers to accounts, so
  // accounts is created first. CREATE TABLE fails on a table that exists, so a step must not be
  // run twice.
  static const std::vector<Migration> kSteps{
      {1,
       {"CREATE TABLE accounts ("
        "account BIGINT PRIMARY KEY, "
        "email TEXT NOT NULL, "
        "logon TEXT NOT NULL, "
        "fixed_date TEXT NOT NULL, "
        "created_at TEXT NOT NULL, "
        "created_from TEXT NOT NULL)",
        "CREATE TABLE usage_days ("
        "account BIGINT NOT NULL REFERENCES accounts (account), "
        "machine TEXT NOT NULL, "
        "logon TEXT NOT NULL, "
        "day_date TEXT NOT NULL, "
        "first_minute INTEGER NOT NULL, "
        "last_minute INTEGER NOT NULL, "
        "usage_minutes INTEGER NOT NULL, "
        "usage_threshold INTEGER NOT NULL, "
        "logon_minutes INTEGER NOT NULL, "
        "pattern TEXT NOT NULL, "
        "client_version TEXT NOT NULL, "
        "received_at TEXT NOT NULL, "
        "PRIMARY KEY (account, machine, logon, day_date))",
        // The report reads one account's user, newest day first.
        "CREATE INDEX ix_usage_days_report ON usage_days (account, logon, day_date)"}},
  };
  return kSteps;
}

}  // namespace lumora::report

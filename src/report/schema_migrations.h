#pragma once

#include <string_view>
#include <vector>

namespace lumora::report {

// One step of the schema. The SQL is written once for both SQLite and PostgreSQL.
struct Migration {
  int version;
  std::vector<std::string_view> statements;
};

// Every step, oldest first. A step, once released, never changes: add a new one.
const std::vector<Migration>& schema_migrations();

// The bookkeeping table each store creates before looking at the steps.
inline constexpr std::string_view kCreateMigrationsTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations ("
    "version INTEGER PRIMARY KEY, applied_at TEXT NOT NULL)";
inline constexpr std::string_view kCurrentVersion =
    "SELECT COALESCE(MAX(version), 0) FROM schema_migrations";
inline constexpr std::string_view kRecordVersion =
    "INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)";

// The statements of the stores, shared by both; parameters are $1, $2, ... in order.
inline constexpr std::string_view kInsertAccount =
    "INSERT INTO accounts (account, email, logon, fixed_date, created_at, created_from) "
    "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (account) DO NOTHING";
inline constexpr std::string_view kAccountExists =
    "SELECT COUNT(*) FROM accounts WHERE account = $1";
// Inserting only when the account exists keeps a forged number from leaving any row.
inline constexpr std::string_view kPutDay =
    "INSERT INTO usage_days (account, machine, logon, day_date, first_minute, last_minute, "
    "usage_minutes, usage_threshold, logon_minutes, pattern, client_version, received_at) "
    "SELECT CAST($1 AS BIGINT), CAST($2 AS TEXT), CAST($3 AS TEXT), CAST($4 AS TEXT), "
    "CAST($5 AS INTEGER), CAST($6 AS INTEGER), CAST($7 AS INTEGER), CAST($8 AS INTEGER), "
    "CAST($9 AS INTEGER), CAST($10 AS TEXT), CAST($11 AS TEXT), CAST($12 AS TEXT) "
    "WHERE EXISTS (SELECT 1 FROM accounts WHERE account = CAST($1 AS BIGINT)) "
    "ON CONFLICT (account, machine, logon, day_date) DO UPDATE SET "
    "first_minute = excluded.first_minute, last_minute = excluded.last_minute, "
    "usage_minutes = excluded.usage_minutes, usage_threshold = excluded.usage_threshold, "
    "logon_minutes = excluded.logon_minutes, pattern = excluded.pattern, "
    "client_version = excluded.client_version, received_at = excluded.received_at";
inline constexpr std::string_view kDaysOf =
    "SELECT machine, day_date, first_minute, last_minute, usage_minutes, usage_threshold, "
    "logon_minutes, pattern, received_at FROM usage_days WHERE account = $1 AND logon = $2 "
    "ORDER BY day_date DESC, machine LIMIT $3";
inline constexpr std::string_view kCountAccounts = "SELECT COUNT(*) FROM accounts";
inline constexpr std::string_view kCountDays = "SELECT COUNT(*) FROM usage_days";

}  // namespace lumora::report

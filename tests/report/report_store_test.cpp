/*
 * Puts accounts and usage days into a store and reads them back, to pin down what the server
 * relies on: unique account numbers, one row per day, and text kept unchanged. The tests use the
 * store and location provided by the StoreTest fixture and go only through the store's own
 * methods. An account has to be added before its days, since a day without one is refused.
 */
#include "report/report_store.h"

#include <gtest/gtest.h>

#include "report/schema_migrations.h"
#include "store_backends.h"

namespace lumora::report::test {
namespace {

NewAccount account(std::int64_t number) {
  return {number, "anna@example.org", "anna", "01-Jan-2040", "2026-12-18T10:00:00Z", "127.0.0.1"};
}

// Fills a day in February 2011 in which only the account, day, usage and machine vary.
UsageDay day_of(std::int64_t number, int dday, int usage, const std::string& machine = "desk7") {
  UsageDay day;
  day.account = number;
  day.machine = machine;
  day.logon = "anna";
  day.year = 2011;
  day.month = 2;
  day.day = dday;
  day.first_minute = 480;
  day.last_minute = 482;
  day.usage_minutes = usage;
  day.usage_threshold = 240;
  day.logon_minutes = 5;
  // At most three A are written, for minutes 480 to 482. With a usage of 3 the text is 480 + 3 +
  // 1440 = 1923 letters long, and the resize below cuts it to the 1440 minutes of a day.
  day.pattern =
      std::string(480, 'X') + std::string(usage > 3 ? 3 : usage, 'A') + std::string(1440, 'X');
  day.pattern.resize(1440);
  day.version = "1.0";
  return day;
}

using ReportStoreTest = StoreTest;

TEST_P(ReportStoreTest, MigratesOnceAndAgainWithoutChange) {
  // Taken from the end of the migration list, so the test still holds when a migration is added.
  const int newest = schema_migrations().back().version;
  EXPECT_EQ(store->schema_version(), newest);
  EXPECT_EQ(store->migrate(), newest);
  // A second server process opening the same database finds it ready.
  auto again = open_store(location);
  EXPECT_EQ(again->migrate(), newest);
  EXPECT_TRUE(store->reachable());
}

TEST_P(ReportStoreTest, AnAccountNumberIsTakenOnce) {
  EXPECT_TRUE(store->add_account(account(123456789012345)));
  // A number already in use is reported by false, which lets a caller try another one.
  EXPECT_FALSE(store->add_account(account(123456789012345)));
  EXPECT_TRUE(store->account_exists(123456789012345));
  EXPECT_FALSE(store->account_exists(123456789012346));
  EXPECT_EQ(store->count_accounts(), 1);
}

TEST_P(ReportStoreTest, OneRowPerAccountMachineUserAndDayAndAResendReplacesIt) {
  ASSERT_TRUE(store->add_account(account(111111111111111)));
  EXPECT_TRUE(store->put_day(day_of(111111111111111, 5, 3), "t1"));
  EXPECT_TRUE(store->put_day(day_of(111111111111111, 5, 40), "t2"));  // the same day later on
  EXPECT_TRUE(store->put_day(day_of(111111111111111, 5, 7, "laptop"), "t2"));
  EXPECT_TRUE(store->put_day(day_of(111111111111111, 6, 9), "t3"));
  // Four calls leave three rows: the second had the same account, machine, logon and date as the
  // first and replaced its 3 minutes with 40.
  EXPECT_EQ(store->count_days(), 3);
  // The newest date comes first, and within a date desk7 stands before laptop. The last argument
  // caps the number of rows.
  const std::vector<ReportedDay> days = store->days(111111111111111, "anna", 10);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].date, "2011-02-06");
  EXPECT_EQ(days[1].date, "2011-02-05");
  EXPECT_EQ(days[1].machine, "desk7");
  EXPECT_EQ(days[1].usage_minutes, 40);
  EXPECT_EQ(days[1].received_at, "t2");
  EXPECT_EQ(days[2].machine, "laptop");
  EXPECT_EQ(store->days(111111111111111, "anna", 1).size(), 1u);
  EXPECT_TRUE(store->days(111111111111111, "bert", 10).empty());
}

TEST_P(ReportStoreTest, ADayOfAnUnknownAccountLeavesNoRow) {
  EXPECT_FALSE(store->put_day(day_of(999999999999999, 5, 3), "t1"));
  EXPECT_EQ(store->count_days(), 0);
}

TEST_P(ReportStoreTest, ValuesAreBoundNotPastedIntoTheStatements) {
  ASSERT_TRUE(store->add_account(account(222222222222222)));
  UsageDay day = day_of(222222222222222, 5, 3, "x'); DROP TABLE usage_days; --");
  // Besides both kinds of quote this holds $1 and ?, the placeholder forms of PostgreSQL and
  // SQLite, which must come back as plain text.
  day.logon = "o'brien\" $1 ?";
  ASSERT_TRUE(store->put_day(day, "t1"));
  const auto days = store->days(222222222222222, "o'brien\" $1 ?", 10);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].machine, "x'); DROP TABLE usage_days; --");
  EXPECT_EQ(store->count_days(), 1);
}

LUMORA_BOTH_STORES(ReportStoreTest);

}  // namespace
}  // namespace lumora::report::test

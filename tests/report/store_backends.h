#pragma once

// The two stores the service runs on, for tests that run once on each: an SQLite file in
// the test's folder and a new database on a real PostgreSQL that the tests start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "report/report_store.h"

namespace lumora::report::test {

enum class Backend { SQLite, PostgreSQL };

std::string backend_name(const ::testing::TestParamInfo<Backend>& info);

// Where a fresh, empty store of that kind is, or the empty text with `skip_reason` set
// when PostgreSQL cannot be started here.
std::string fresh_store_location(Backend backend, std::string& skip_reason);

// A fixture that opens and migrates a fresh store, skipping when it cannot be had.
class StoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  std::string location;
  std::unique_ptr<ReportStore> store;
};

#define LUMORA_BOTH_STORES(suite)                                                          \
  INSTANTIATE_TEST_SUITE_P(Stores, suite,                                                  \
                           ::testing::Values(::lumora::report::test::Backend::SQLite,      \
                                             ::lumora::report::test::Backend::PostgreSQL), \
                           ::lumora::report::test::backend_name)

}  // namespace lumora::report::test

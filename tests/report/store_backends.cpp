/*
 * Gives each test a store of the backend that is its parameter: SetUp asks for a location, opens
 * the store there and migrates it, while an empty location skips the test with the reason.
 */
#include "store_backends.h"

#include <cstdlib>
#include <filesystem>

#include "postgres_server.h"

namespace lumora::report::test {

std::string backend_name(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

std::string fresh_store_location(Backend backend, std::string& skip_reason) {
  // Numbers the SQLite folders store-1, store-2 and so on, so stores made in one process do not
  // share a file.
  static int count = 0;
  if (backend == Backend::SQLite) {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    const auto folder =
        std::filesystem::path(root ? root : "/tmp") / ("store-" + std::to_string(++count));
    std::filesystem::create_directories(folder);
    return (folder / "lumora-report.db").string();
  }
  lumora::test::PostgresServer& server = lumora::test::PostgresServer::shared();
  if (!server.running()) {
    skip_reason = server.reason();
    return {};
  }
  return server.url(server.create_database());
}

void StoreTest::SetUp() {
  std::string reason;
  location = fresh_store_location(GetParam(), reason);
  if (location.empty()) GTEST_SKIP() << "PostgreSQL cannot be started here: " << reason;
  store = open_store(location);
  store->migrate();
}

}  // namespace lumora::report::test

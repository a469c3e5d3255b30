// How many flushes a save waits for, counted by strace on a process that makes one save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/clsRegistry.h"
#include "registry_test_folder.h"
#include "traced_flushes.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApp = "Quarnel\\Lumora";

// The flush calls (fsync, fdatasync, sync_file_range, syncfs, sync) one save made, as strace
// saw them from a process of its own.
int flushes_of_one_save(const HiveLocations& hives, const fs::path& log, SaveDurability durability,
                        const std::string& value) {
  const auto flushed = test::flushes_of(
      [&] {
        clsRegistry(hives).SaveStringSettings(
            HKEY_CURRENT_USER, kApp, "Statistics",
            {{"pattern_date", "2011-02-05"}, {"pattern_value", value}}, durability);
      },
      log);
  return flushed ? static_cast<int>(flushed->size()) : -1;
}

TEST(RegistryFlushes, AFrequentSaveFlushesTheFileOnlyAndTheFolderWhenTheFileIsNew) {
  test::RegistryFolder folder;
  clsRegistry registry(folder.hives());
  const struct {
    const char* what;
    bool file_exists;
    SaveDurability durability;
    int flushes;
  } cases[] = {
      {"a frequent save of an existing hive", true, SaveDurability::frequent, 1},
      {"a frequent save that creates the hive", false, SaveDurability::frequent, 2},
      {"a full save of an existing hive", true, SaveDurability::full, 2},
      {"a full save that creates the hive", false, SaveDurability::full, 2},
  };
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder.user_hive());
    if (c.file_exists) {
      registry.SaveStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_date",
                                 "2011-02-04");
    }
    const std::string value = "round " + std::to_string(++round);
    EXPECT_EQ(
        flushes_of_one_save(folder.hives(), folder.path() / "strace.log", c.durability, value),
        c.flushes);
    // Whatever it flushed, the save is whole.
    EXPECT_EQ(registry.GetStringSetting(HKEY_CURRENT_USER, kApp, "Statistics", "pattern_value"),
              value);
  }
}

}  // namespace
}  // namespace lumora

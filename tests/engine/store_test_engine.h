#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clsLumora.h"
#include "fake_clock.h"
#include "persistence/clsRegistry.h"
#include "platform/connectivity.h"
#include "platform/identity.h"
#include "platform/shell.h"
#include "scripted_keys.h"
#include "test_paths.h"

namespace lumora::test {

// A test folder holding the application folder (with the built lme.lmt) and both hives,
// and an engine made on it with a fake clock. Everything on disk is real.
class StoreEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(root ? root : ::testing::TempDir()) / "engine-stores" /
              info->test_suite_name() / info->name();
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(app_folder());
    std::filesystem::copy_file(std::filesystem::path(kBinDir) / "lme.lmt",
                               app_folder() / "lme.lmt");
    setenv("LUMORA_USER_HIVE", (folder_ / "user.reg").c_str(), 1);
    setenv("LUMORA_SYSTEM_HIVE", (folder_ / "system.reg").c_str(), 1);
  }

  void TearDown() override {
    engine_.reset();
    unsetenv("LUMORA_USER_HIVE");
    unsetenv("LUMORA_SYSTEM_HIVE");
  }

  std::filesystem::path app_folder() const { return folder_ / "app"; }
  std::filesystem::path live_database() const { return app_folder() / "lme.lml"; }

  clsLumora& make_engine(const std::string& command_line = "lumora") {
    engine_.reset();
    EngineServices services{clock_,  keys_,         identity_,    shell_,
                            nullptr, connectivity_, app_folder(), command_line};
    engine_ = std::make_unique<clsLumora>(services);
    return *engine_;
  }
  // Destroys the engine, which saves the day's row.
  void drop_engine() { engine_.reset(); }

  static void save(std::uint32_t root, const std::string& section, const std::string& name,
                   const std::string& text) {
    clsRegistry().SaveStringSetting(root, "Quarnel\\Lumora", section, name, text);
  }
  // The stored text, or "<none>" when the value does not exist.
  static std::string load(std::uint32_t root, const std::string& section, const std::string& name) {
    return clsRegistry().GetStringSetting(root, "Quarnel\\Lumora", section, name, "<none>");
  }

  FakeClock clock_{{2011, 2, 5, 10, 20, 0}};
  ScriptedKeySource keys_;
  SystemIdentity identity_;
  XdgShell shell_;
  SystemConnectivity connectivity_;
  std::filesystem::path folder_;
  std::unique_ptr<clsLumora> engine_;
};

}  // namespace lumora::test

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/clsLumora.h"
#include "engine_folder.h"
#include "persistence/clsRegistry.h"

namespace lumora::test {

// A test folder holding the application folder (with the built lme.lmt) and both hives,
// and an engine made on it with a fake clock. Everything on disk is real.
class StoreEngineTest : public ::testing::Test {
 protected:
  void TearDown() override { engine_.reset(); }

  std::filesystem::path app_folder() const { return folder_.app_folder(); }
  std::filesystem::path live_database() const { return folder_.live_database(); }

  clsLumora& make_engine(const std::string& command_line = "lumora") {
    engine_.reset();
    engine_ = std::make_unique<clsLumora>(machine_.services(clock_, keys_, app_folder(), command_line));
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

  EngineFolder folder_{"engine-stores"};
  FakeClock clock_{{2011, 2, 5, 10, 20, 0}};
  ScriptedKeySource keys_;
  MachineServices machine_;
  std::unique_ptr<clsLumora> engine_;
};

}  // namespace lumora::test

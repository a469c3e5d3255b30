#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/clsLumora.h"
#include "persistence/clsRegistry.h"
#include "test_world.h"

namespace lumora::test {

// The shared world at 10:20 on a Saturday, whose engine a test makes and restarts. Everything
// on disk is real.
class StoreEngineTest : public ::testing::Test {
 protected:
  void TearDown() override { world_.engine.reset(); }

  std::filesystem::path app_folder() const { return world_.app_folder; }
  std::filesystem::path live_database() const { return world_.live_database(); }

  clsLumora& make_engine(const std::string& command_line = "lumora") {
    world_.command_line = command_line;
    return world_.make_engine();
  }
  // Destroys the engine, which saves the day's row.
  void drop_engine() { world_.engine.reset(); }

  void save(std::uint32_t root, const std::string& section, const std::string& name,
            const std::string& text) const {
    clsRegistry(world_.folder.hives())
        .SaveStringSetting(root, "Quarnel\\Lumora", section, name, text);
  }
  // The stored text, or "<none>" when the value does not exist.
  std::string load(std::uint32_t root, const std::string& section, const std::string& name) const {
    return clsRegistry(world_.folder.hives())
        .GetStringSetting(root, "Quarnel\\Lumora", section, name, "<none>");
  }

  TestWorld world_{{.start = {2011, 2, 5, 10, 20, 0}}};
  FakeClock& clock_ = world_.clock;
};

}  // namespace lumora::test

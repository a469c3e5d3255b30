#pragma once

// A real engine for the window tests: its own application folder holding the built
// lme.lmt, its own hive files, the real identity, shell and connectivity, and the
// simulated clock and keyboard. Header-only, so only the window tests that include it
// link the engine.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine_folder.h"
#include "usage_tables.h"

namespace lumora::test {

class WindowTestWorld {
 public:
  // The engine starts two hours before `start`, so the table built at `start` holds
  // breaks from the current minute on (a fresh start keeps its first quarter hour clear).
  explicit WindowTestWorld(LocalTime start = {2011, 2, 7, 10, 0, 0},
                           TopMostService* topmost = nullptr,
                           std::string command_line = "lumora fsbe55whxkc")
      : clock(start) {
    clock.advance(-7200);
    engine = std::make_unique<clsLumora>(machine.services(clock, keys, app_folder, command_line, topmost));
    clock.set(start);
    apply_settings();
    engine->settings_change();
  }

  // Every line the debug log stored, oldest first.
  std::vector<std::string> debug_lines() const { return debug_lines_if_any(folder.live_database()); }

  EngineFolder folder{"window-world"};
  const std::filesystem::path root = folder.root();
  const std::filesystem::path app_folder = folder.app_folder();
  FakeClock clock;
  ScriptedKeySource keys;
  MachineServices machine;
  std::unique_ptr<clsLumora> engine;

 private:
  // A Micro Pause of one minute every 20 minutes, a Rest Break of 10 minutes in place of
  // every 3rd; Preventative mode; no online account.
  void apply_settings() {
    clsLumora& e = *engine;
    e.break1_space_value(20);
    e.break1_mark_value(1);
    e.break1_mark_unit(kUnitMinutes);
    e.break1_message("Time for a Micro Pause");
    e.break1_cancel = kFlagTrue;
    e.break2_space_value(3);
    e.break2_mark_value(10);
    e.break2_cancel = kFlagTrue;
    e.break2_message("Time for a Rest Break");
    e.break2_type(kRepeatingRestBreaks);
    e.break2_schedule("600,900");
    e.breaks_enabled(kFlagTrue);
    e.usage_threshold = 240;
    e.name_internet = "0";
  }
};

}  // namespace lumora::test

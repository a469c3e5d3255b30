#pragma once

// A real engine for the window tests: its own application folder holding the built
// lme.lmt, its own hive files, the real identity, shell and connectivity, and the
// simulated clock and keyboard. Header-only, so only the window tests that include it
// link the engine.

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "fake_clock.h"
#include "platform/connectivity.h"
#include "platform/identity.h"
#include "platform/shell.h"
#include "scripted_keys.h"
#include "test_paths.h"

namespace lumora::test {

class WindowTestWorld {
 public:
  // The engine starts two hours before `start`, so the table built at `start` holds
  // breaks from the current minute on (a fresh start keeps its first quarter hour clear).
  explicit WindowTestWorld(LocalTime start = {2011, 2, 7, 10, 0, 0},
                           TopMostService* topmost = nullptr,
                           std::string command_line = "lumora fsbe55whxkc")
      : root(make_private_folder()), app_folder(root / "app"), clock(start) {
    std::filesystem::create_directories(app_folder);
    std::filesystem::copy_file(std::filesystem::path(kBinDir) / "lme.lmt", app_folder / "lme.lmt");
    setenv("LUMORA_USER_HIVE", (root / "user.reg").c_str(), 1);
    setenv("LUMORA_SYSTEM_HIVE", (root / "system.reg").c_str(), 1);
    clock.advance(-7200);
    engine = std::make_unique<clsLumora>(EngineServices{clock, keys, identity, shell, topmost,
                                                        connectivity, app_folder, command_line});
    clock.set(start);
    apply_settings();
    engine->settings_change();
  }

  ~WindowTestWorld() {
    engine.reset();
    unsetenv("LUMORA_USER_HIVE");
    unsetenv("LUMORA_SYSTEM_HIVE");
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }

  WindowTestWorld(const WindowTestWorld&) = delete;
  WindowTestWorld& operator=(const WindowTestWorld&) = delete;

  // Every line the debug log stored, oldest first.
  std::vector<std::string> debug_lines() const {
    SQLite::Database db((app_folder / "lme.lml").string(), SQLite::OPEN_READONLY);
    std::vector<std::string> lines;
    if (!db.tableExists("tbl_debug")) return lines;
    SQLite::Statement query(db, "SELECT debug_data FROM tbl_debug ORDER BY AutoID");
    while (query.executeStep()) lines.push_back(query.getColumn(0).getString());
    return lines;
  }

  std::filesystem::path root;
  std::filesystem::path app_folder;
  FakeClock clock;
  ScriptedKeySource keys;
  SystemIdentity identity;
  XdgShell shell;
  SystemConnectivity connectivity;
  std::unique_ptr<clsLumora> engine;

 private:
  static std::filesystem::path make_private_folder() {
    const char* base = std::getenv("LUMORA_TEST_ROOT");
    std::string pattern =
        (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().c_str()) /
         "window-world.XXXXXX")
            .string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
    return pattern;
  }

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

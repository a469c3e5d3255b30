#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/frmStatistics.h"
#include "breakwindow/frmMessage.h"
#include "engine/engine_services.h"
#include "fake_clock.h"
#include "persistence/clsRegistry.h"
#include "persistence/settings_values.h"
#include "platform/connectivity.h"
#include "platform/identity.h"
#include "platform/shell.h"
#include "scripted_keys.h"
#include "test_paths.h"

namespace lumora::test {

// A main window on real files in a private folder: the database and its template, the two
// hive files; only the clock and the keyboard are simulated.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    const char* root = std::getenv("LUMORA_TEST_ROOT");
    folder_ = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
              ("app-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(app_folder());
    std::filesystem::copy_file(std::filesystem::path(kBinDir) / "lme.lmt", app_folder() / "lme.lmt");
    setenv("LUMORA_USER_HIVE", (folder_ / "user.reg").c_str(), 1);
    setenv("LUMORA_SYSTEM_HIVE", (folder_ / "system.reg").c_str(), 1);
  }

  void TearDown() override {
    form.reset();
    unsetenv("LUMORA_USER_HIVE");
    unsetenv("LUMORA_SYSTEM_HIVE");
  }

  std::filesystem::path folder() const { return folder_; }
  std::filesystem::path app_folder() const { return folder_ / "app"; }
  std::filesystem::path user_hive() const { return folder_ / "user.reg"; }

  // Stores a setting in the user's hive before the window loads.
  void store_setting(const std::string& name, const std::string& value) {
    clsRegistry().SaveStringSetting(HKEY_CURRENT_USER, std::string(kRegistryApplication),
                                    std::string(kConfigurationSection), name, value);
  }
  std::string stored_setting(const std::string& name) {
    return clsRegistry().GetStringSetting(HKEY_CURRENT_USER, std::string(kRegistryApplication),
                                          std::string(kConfigurationSection), name, "<none>");
  }

  // Makes the window (not yet loaded). A later run is one whose database already exists.
  frmStatistics& make_form(bool tray_available = false, const std::string& command_line = "",
                           const std::string& input_problem = "") {
    const Connectivity& connectivity = connectivity_override ? *connectivity_override : connectivity_;
    services_ = std::make_unique<EngineServices>(EngineServices{clock, keys, identity_, shell_, &topmost_,
                                                               connectivity, app_folder(), command_line});
    frmStatistics::Options options;
    options.services = services_.get();
    options.tray_available = tray_available;
    options.input_problem = input_problem;
    form = std::make_unique<frmStatistics>(options);
    return *form;
  }

  // Loads and shows the window as the program does.
  frmStatistics& start(bool tray_available = false, const std::string& command_line = "") {
    make_form(tray_available, command_line);
    form->Show();
    return *form;
  }

  // One heartbeat at the clock's time, then the clock moves on a second.
  void beat(bool typing = false) {
    if (typing) keys.tap(kVkA);
    form->timSecond_Timer();
    clock.advance(1);
  }

  // Heartbeats until the clock reads hour:minute:second (exclusive).
  void beat_until(int hour, int minute, int second, bool typing = false) {
    while (!(clock.now().hour == hour && clock.now().minute == minute && clock.now().second == second)) {
      beat(typing);
    }
  }

  FakeClock clock{LocalTime{2011, 2, 5, 10, 0, 0}};
  ScriptedKeySource keys;
  // Set before make_form to answer the connected test instead of the machine.
  const Connectivity* connectivity_override = nullptr;
  std::unique_ptr<frmStatistics> form;

 private:
  std::filesystem::path folder_;
  SystemIdentity identity_;
  XdgShell shell_;
  QtTopMostService topmost_;
  SystemConnectivity connectivity_;
  std::unique_ptr<EngineServices> services_;
};

}  // namespace lumora::test

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frmStatistics.h"
#include "app/idle_beat.h"
#include "breakwindow/frmMessage.h"
#include "persistence/clsRegistry.h"
#include "persistence/settings_values.h"
#include "qtservices/qt_topmost.h"
#include "test_world.h"

namespace lumora::test {

// What the program gives the main window at start; a test names only what it changes:
// start({.tray_available = true}).
// The world's clock, counting how often it is read.
class CountedClock final : public Clock {
 public:
  explicit CountedClock(const Clock& source) : source_(source) {}
  LocalTime now() const override {
    ++readings;
    return source_.now();
  }
  std::int64_t boot_milliseconds() const override { return source_.boot_milliseconds(); }
  mutable int readings = 0;

 private:
  const Clock& source_;
};

struct FormStart {
  bool tray_available = false;
  // Whether each heartbeat holds one reading of the clock, as the program's does.
  bool held_clock = false;
  std::string command_line = "";
  std::string input_problem = "";
  std::string activity_notice = "";
  // What wakes a heartbeat that sleeps while nobody types; none keeps it beating.
  ClockAlarm* idle_alarm = nullptr;
};

// A main window on the shared world (real files in a private folder: the database and its
// template, the two hive files); only the clock and the keyboard are simulated.
class AppFixture : public ::testing::Test {
 protected:
  void TearDown() override { form.reset(); }

  std::filesystem::path folder() const { return world_.root; }
  std::filesystem::path app_folder() const { return world_.app_folder; }
  std::filesystem::path user_hive() const { return world_.folder.user_hive(); }
  const HiveLocations& hives() const { return world_.folder.hives(); }

  // Stores a setting in the user's hive before the window loads.
  void store_setting(const std::string& name, const std::string& value) {
    clsRegistry(hives()).SaveStringSetting(HKEY_CURRENT_USER, std::string(kRegistryApplication),
                                           std::string(kConfigurationSection), name, value);
  }
  std::string stored_setting(const std::string& name) {
    return clsRegistry(hives()).GetStringSetting(
        HKEY_CURRENT_USER, std::string(kRegistryApplication), std::string(kConfigurationSection),
        name, "<none>");
  }

  // Makes the window (not yet loaded). A later run is one whose database already exists.
  frmStatistics& make_form(const FormStart& given = {}) {
    world_.command_line = given.command_line;
    world_.connectivity = connectivity_override;
    world_.quiet = quiet;
    world_.calls = calls;
    services_ = std::make_unique<EngineServices>(
        world_.services(given.held_clock ? &held_clock_ : nullptr));
    frmStatistics::Options options;
    options.services = services_.get();
    if (given.held_clock) options.beat_clock = &held_clock_;
    options.tray_available = given.tray_available;
    options.input_problem = given.input_problem;
    options.activity_notice = given.activity_notice;
    options.idle_alarm = given.idle_alarm;
    options.monotonic_ms = [this] { return clock.boot_milliseconds() - suspended_ms; };
    options.help_page = help_page;
    options.tray_probe = [this] { return tray_appeared; };
    form = std::make_unique<frmStatistics>(options);
    return *form;
  }

  // Loads and shows the window as the program does.
  frmStatistics& start(const FormStart& given = {}) {
    make_form(given);
    form->Show();
    return *form;
  }

  // One heartbeat at the clock's time, then the clock moves on a second.
  void beat(bool typing = false) {
    if (typing) keys.tap(kVkA);
    form->timSecond_Timer();
    clock.advance(1);
  }

  // Heartbeats until the clock reads hour:minute:second today: the last beat is the second
  // before it.
  void tick_until(int hour, int minute, int second, bool typing = false) {
    world_.tick_until(at(clock, hour, minute, second), [&] { beat(typing); });
  }

 private:
  QtTopMostService topmost_;
  // Before the window, so the window and its engine are gone before the folder and its
  // hives.
  TestWorld world_{{.start = {2011, 2, 5, 10, 0, 0}, .topmost = &topmost_}};

 protected:
  FakeClock& clock = world_.clock;
  // The world's clock as a window made with held_clock reads it.
  CountedClock counted_clock{world_.clock};
  ScriptedKeySource& keys = world_.keys;
  // Set before make_form to answer the connected test instead of the machine.
  const Connectivity* connectivity_override = nullptr;
  // Set before make_form: the full-screen programs and do-not-disturb the engine is told of.
  QuietSource* quiet = nullptr;
  CallQuietSource* calls = nullptr;
  std::unique_ptr<frmStatistics> form;
  // What the window learns when it looks again for a notification area.
  bool tray_appeared = false;
  // How long the simulated machine was suspended: the clock that stands still in a suspend
  // is the boot clock less this.
  std::int64_t suspended_ms = 0;
  // The installed help page the window is given; empty for none.
  std::filesystem::path help_page;

 private:
  HeldClock held_clock_{counted_clock};
  std::unique_ptr<EngineServices> services_;
};

}  // namespace lumora::test

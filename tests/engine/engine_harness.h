#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine_folder.h"

namespace lumora::test {

// One breakDue as the main window would receive it, with the clock's time.
struct RaisedBreak {
  std::string at;  // "yyyy-mm-dd hh:mm:ss"
  int minute = 0;  // minute of the day
  std::int16_t type = 0;
  std::int32_t duration = 0;
  std::string message;
  std::int16_t cancel = 0;
  std::int16_t manual = 0;
};

// Stands in for the main window: records every event the engine raises.
class RecordingListener final : public EngineListener {
 public:
  explicit RecordingListener(const FakeClock& clock) : clock_(clock) {}

  void breakDue(const std::int16_t& breakType, const std::int32_t& breakDuration,
                const std::string& breakMessage, const std::int16_t& breakCancel,
                const std::int16_t& breakManual) override;
  void newDay() override;
  void quietEnded() override { ++quiet_ends; }
  void hide_balloon_tip() override { ++balloon_hides; }
  bool debug_schedule_visible() const override { return label_visible; }
  void show_debug_schedule(const std::string& text) override {
    label = text;
    ++label_updates;
  }

  std::vector<RaisedBreak> breaks;
  int new_days = 0;
  int quiet_ends = 0;
  int balloon_hides = 0;
  bool label_visible = true;
  std::string label;
  int label_updates = 0;
  std::function<void(const RaisedBreak&)> on_break;
  std::function<void()> on_new_day;

 private:
  const FakeClock& clock_;
};

// A private world for one engine: an application folder holding the installed lme.lmt,
// hive files of its own (through LUMORA_USER_HIVE / LUMORA_SYSTEM_HIVE), the real identity,
// shell and connectivity, and the simulated clock and keyboard.
class EngineWorld {
 public:
  explicit EngineWorld(LocalTime start = {2011, 2, 7, 9, 0, 0},
                       std::string command_line = "lumora");

  EngineServices services() {
    EngineServices services = machine.services(clock, keys, app_folder, command_line);
    services.quiet = quiet;
    return services;
  }
  // A new engine at the clock's time, with the recording listener attached.
  std::unique_ptr<clsLumora> make_engine();

  EngineFolder folder{"engine-world"};
  const std::filesystem::path root = folder.root();
  const std::filesystem::path app_folder = folder.app_folder();
  std::string command_line;
  QuietSource* quiet = nullptr;  // none unless a test gives one
  FakeClock clock;
  ScriptedKeySource keys;
  MachineServices machine;
  RecordingListener listener{clock};
};

// The settings a first start loads from an empty registry, set through the properties.
void apply_default_settings(clsLumora& engine);

// Whether the user types in the second shown by the clock.
using Typist = std::function<bool(const LocalTime&)>;
bool always_typing(const LocalTime&);
bool never_typing(const LocalTime&);

// One heartbeat at the clock's current second: a letter is tapped when the user types,
// the engine's own probe reads the keys, and the tick gets its answer.
void heartbeat(clsLumora& engine, ScriptedKeySource& keys, bool typing);

// Moves the clock one second at a time up to and including `until` (same day or later),
// with a heartbeat in each second. Failures name the simulated time.
void run_until(EngineWorld& world, clsLumora& engine, const LocalTime& until,
               const Typist& typist);

// What the stores hold, read back through the real files.
// The pattern of the day's row in tbl_pattern, or nothing when the day has no row.
std::optional<std::string> stored_day_pattern(const std::filesystem::path& database, int year,
                                              int month, int day);
int stored_day_rows(const std::filesystem::path& database);
// Every line of tbl_debug, oldest first; empty when the table does not exist.
std::vector<std::string> debug_log_lines(const std::filesystem::path& database);
// pattern_date and pattern_value of the registry's Statistics section ("" when missing).
std::string registry_statistics(const std::string& value_name);

// A time today.
LocalTime at(const FakeClock& clock, int hour, int minute, int second = 0);

}  // namespace lumora::test

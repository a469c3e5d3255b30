#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "test_world.h"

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

  // The minute of the day of every break raised, oldest first.
  std::vector<int> minutes() const {
    std::vector<int> raised;
    for (const auto& b : breaks) raised.push_back(b.minute);
    return raised;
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

// The engine tests' world: the shared one, with the recording listener attached to every
// engine it makes.
class EngineWorld : public TestWorld {
 public:
  explicit EngineWorld(WorldOptions options = {});
  ~EngineWorld() { engine.reset(); }

  RecordingListener listener{clock};
};

// The command line that switches the debug log on.
inline constexpr const char* kDebugCommandLine = "lumora fsbe55whxkc";

// A time of the engine tests' usual day, Monday 7 February 2011.
constexpr LocalTime day_at(int hour, int minute, int second = 0) {
  return {2011, 2, 7, hour, minute, second};
}

// The clock time ("hh:mm:ss") of every break raised, oldest first.
std::vector<std::string> break_times(const RecordingListener& listener);
// Whether a line of the log holds `text`.
bool logged(const std::vector<std::string>& lines, const std::string& text);

// The settings a first start loads from an empty registry, set through the properties.
void apply_default_settings(clsLumora& engine);

// What the stores hold, read back through the real files.
// The pattern of the day's row in tbl_pattern, or nothing when the day has no row.
std::optional<std::string> stored_day_pattern(const std::filesystem::path& database, int year,
                                              int month, int day);
int stored_day_rows(const std::filesystem::path& database);
// Every line of tbl_debug, oldest first; empty when the table does not exist.
std::vector<std::string> debug_log_lines(const std::filesystem::path& database);
// pattern_date and pattern_value of the registry's Statistics section ("" when missing).
std::string registry_statistics(const EngineWorld& world, const std::string& value_name);

}  // namespace lumora::test

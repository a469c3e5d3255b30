/*
 * Steers a desktop session for end-to-end tests and watches how the program reacts. Settings go
 * into the user hive as registry text before a launch. Afterwards one polling loop types, notes
 * breaks as they appear and tests the caller's condition, while debug rows are read straight from
 * the program's database.
 */
#include "journey.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace lumora::test {

namespace fs = std::filesystem;

void Journey::SetUp() {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  desk_ = std::make_unique<DesktopSession>(fs::path(root ? root : "/tmp") / "desktop");
}

void Journey::write_settings(const std::map<std::string, std::string>& values) {
  std::ofstream hive(desk_->user_hive());
  // Opening the stream truncates the hive, so each call replaces the settings of the one before.
  hive << "Windows Registry Editor Version 5.00\r\n\r\n"
       << "[HKEY_CURRENT_USER\\SOFTWARE\\Quarnel\\Lumora\\Configuration]\r\n";
  for (const auto& [name, value] : values) hive << '"' << name << "\"=\"" << value << "\"\r\n";
}

int Journey::program_minute() {
  if (title_shows_clock_) {
    if (const auto clock = desk_->title_clock()) return clock->first;
  }
  // Without a readable title the minute comes from the computed clock, which may be a few faked
  // seconds off; 10:20 gives 620.
  const std::time_t now = static_cast<std::time_t>(desk_->program_epoch());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 60 + local.tm_min;
}

std::optional<WindowInfo> Journey::break_window() {
  if (auto w = desk_->window_named("Micro Pause")) return w;
  return desk_->window_named("Rest Break");
}

bool Journey::drive(const std::function<bool()>& done, bool typing,
                    std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    const std::optional<WindowInfo> shown = break_window();
    // Only the change from hidden to shown is recorded, so a break seen over many polls counts
    // once.
    if (shown && !break_showing_) {
      breaks_seen_.push_back(
          {shown->name.rfind("Micro Pause", 0) == 0 ? "Micro Pause" : "Rest Break",
           program_minute()});
    }
    break_showing_ = shown.has_value();
    if (done()) return true;
    if (typing && !break_showing_) desk_->tap_key();
    std::this_thread::sleep_for(80ms);
  }
  return false;
}

bool Journey::drive_to_minute(int minute, bool typing, std::chrono::milliseconds limit) {
  // Minutes restart at 0 at midnight, so the target must lie later in the same day.
  return drive([&] { return program_minute() >= minute; }, typing, limit);
}

std::vector<std::pair<std::string, std::string>> Journey::debug_lines(const std::string& prefix) {
  SQLite::Database db(desk_->database().string(), SQLite::OPEN_READONLY);
  // Comparing with substr keeps % and _ in the prefix literal, which LIKE would treat as
  // wildcards.
  SQLite::Statement query(
      db,
      "SELECT debug_data, time(debug_date) FROM tbl_debug WHERE substr(debug_data, 1, ?) = ? "
      "ORDER BY rowid");
  query.bind(1, static_cast<int>(prefix.size()));
  query.bind(2, prefix);
  std::vector<std::pair<std::string, std::string>> lines;
  while (query.executeStep())
    lines.emplace_back(query.getColumn(0).getString(), query.getColumn(1).getString());
  return lines;
}

}  // namespace lumora::test

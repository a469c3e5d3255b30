// clsLumora: the break table shown on the debug page and written under debug/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/clsLumora.h"
#include "persistence/private_files.h"

namespace lumora {

namespace {

// The table is shown from this many minutes before the current one.
constexpr int kDebugLookBackMinutes = 20;

std::string four_digits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

}  // namespace

std::string clsLumora::schedule_debug_label(int start) const {
  std::string caption;
  for (int r = start; r <= kMinutesPerDay; ++r) {
    const auto& row = break_schedule_[r];
    if (r <= 0 || row[kColType] <= 0) continue;
    caption += clsFunctions::f_mins2time(r, true);
    caption += " ... ";
    caption += row[kColType] == kMicroPause ? "MP " : "RB ";
    caption += row[kColHandled] == 1 ? "P" : "U";
    caption += " ";
    caption += "   ";
  }
  return caption;
}

std::string clsLumora::schedule_debug_lines(int start, int current_minute) const {
  std::string lines;
  for (int r = start; r <= kMinutesPerDay; ++r) {
    const auto& row = break_schedule_[r];
    lines += "Time:" + clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(r)) + ", " +
             "Minute:" + four_digits(r) + (r == current_minute ? "*" : " ") + ", " +
             "Not Used:" + std::to_string(row[kColUnused]) + ", " +
             "LM/RB:" + std::to_string(row[kColType]) + ", " +
             "Processed:" + std::to_string(row[kColHandled]) + ", " +
             "Manual:" + std::to_string(row[kColKind]) + "\r\n";
  }
  return lines;
}

void clsLumora::schedule_debug(std::int16_t flag) {
  const int m = oFunctions().f_now2mins();
  const int start = m > kDebugLookBackMinutes ? m - kDebugLookBackMinutes : 0;
  if (listener_ && listener_->debug_schedule_visible()) {
    listener_->show_debug_schedule(schedule_debug_label(start));
  }
  if (flag != 1) return;

  const auto folder = services_.application_folder / "debug";
  std::filesystem::create_directories(folder);
  const LocalTime t = services_.clock.now();
  const auto file = folder / ("schedule_debug_" + std::to_string(t.year) + std::to_string(t.month) +
                              std::to_string(t.day) + std::to_string(t.hour) +
                              std::to_string(t.minute) + std::to_string(t.second) + ".txt");
  // The table tells when its owner works: for their eyes only.
  write_private_file(file, schedule_debug_lines(start, m));
}

}  // namespace lumora

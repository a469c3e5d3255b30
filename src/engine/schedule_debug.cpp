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

}  // namespace

void clsLumora::schedule_debug(std::int16_t flag) {
  const int m = oFunctions().f_now2mins();
  const int start = m > kDebugLookBackMinutes ? m - kDebugLookBackMinutes : 0;
  if (listener_ && listener_->debug_schedule_visible()) {
    listener_->show_debug_schedule(break_table_.debug_label(start));
  }
  if (flag != 1) return;

  const auto folder = services_.application_folder / "debug";
  std::filesystem::create_directories(folder);
  const LocalTime t = services_.clock.now();
  const auto file = folder / ("schedule_debug_" + std::to_string(t.year) + std::to_string(t.month) +
                              std::to_string(t.day) + std::to_string(t.hour) +
                              std::to_string(t.minute) + std::to_string(t.second) + ".txt");
  // The table tells when its owner works: for their eyes only.
  write_private_file(file, break_table_.debug_lines(start, m));
}

}  // namespace lumora

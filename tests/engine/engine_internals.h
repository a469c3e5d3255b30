#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine/web_exchanges.h"

namespace lumora {

// Reads and sets the engine's private state for tests: the break table, the stored
// schedule text, the day of the pattern, the history.
class clsLumoraInspector {
 public:
  using Row = std::array<std::int16_t, 4>;

  static Row row(const clsLumora& engine, int r) { return engine.break_schedule_.at(r); }
  static void set_row(clsLumora& engine, int r, std::int16_t type, std::int16_t handled,
                      std::int16_t kind) {
    engine.break_schedule_.at(r) = Row{0, type, handled, kind};
  }
  static void clear_table(clsLumora& engine) {
    for (auto& row : engine.break_schedule_) row.fill(0);
  }
  // Minutes in from..to whose row holds a break of the type (0 = any type).
  static std::vector<int> breaks(const clsLumora& engine, std::int16_t type, int from, int to) {
    std::vector<int> rows;
    for (int r = from; r <= to; ++r) {
      const auto t = engine.break_schedule_.at(r)[kColType];
      if (t > 0 && (type == 0 || t == type)) rows.push_back(r);
    }
    return rows;
  }
  // The same, only rows not yet handled.
  static std::vector<int> open_breaks(const clsLumora& engine, std::int16_t type, int from,
                                      int to) {
    std::vector<int> rows;
    for (const int r : breaks(engine, type, from, to)) {
      if (engine.break_schedule_.at(r)[kColHandled] == 0) rows.push_back(r);
    }
    return rows;
  }
  // Stores the fixed Rest Break text as it stands, bypassing the property's sorting.
  static void set_schedule_text(clsLumora& engine, const std::string& text) {
    engine.break2_schedule_ = text;
  }
  static void schedule_scheduled(clsLumora& engine) { engine.schedule_scheduled(); }
  static void schedule_debug(clsLumora& engine, std::int16_t flag) { engine.schedule_debug(flag); }
  static void set_pattern(clsLumora& engine, int minute, char value) {
    engine.usage_pattern_value(static_cast<std::int16_t>(minute), value);
  }
  static double tick_day(const clsLumora& engine) { return engine.tick_day_; }
  // Waits, in real time and without a tick, for the answer of the upload's send under way;
  // the next tick takes it. True when there is one now.
  static bool wait_for_upload_answer(clsLumora& engine, std::chrono::milliseconds limit) {
    if (!engine.upload_run_ || !engine.upload_run_->sending) return false;
    return engine.upload_run_->sending->result_within(limit).has_value();
  }
  // Records one second of the history and the pattern without a whole tick.
  static void record(clsLumora& engine, std::int16_t usage) { engine.usage_record(usage); }
};

}  // namespace lumora

#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "engine/web_exchanges.h"

namespace lumora {

// The rows of a break table in from..to (0 = any type) that hold a break, and the same
// rows not yet dealt with.
inline std::vector<int> table_breaks(const BreakTable& table, std::int16_t type, int from, int to) {
  std::vector<int> rows;
  for (int r = from; r <= to; ++r) {
    const auto t = table.row(r)[kColType];
    if (t > 0 && (type == 0 || t == type)) rows.push_back(r);
  }
  return rows;
}
inline std::vector<int> table_open_breaks(const BreakTable& table, std::int16_t type, int from,
                                          int to) {
  std::vector<int> rows;
  for (const int r : table_breaks(table, type, from, to)) {
    if (table.row(r)[kColHandled] == 0) rows.push_back(r);
  }
  return rows;
}

// Sets the engine's private state for tests, and reads what no caller may: the break
// table's rows, the stored schedule text, the pattern, the day of the pattern, the history.
class clsLumoraInspector {
 public:
  using Row = BreakTable::Row;

  static void set_row(clsLumora& engine, int r, std::int16_t type, std::int16_t handled,
                      std::int16_t kind) {
    engine.break_table_.set(r, Row{0, type, handled, kind});
  }
  static void clear_table(clsLumora& engine) { engine.break_table_.clear(); }
  // Stores the fixed Rest Break text as it stands, bypassing the property's sorting.
  static void set_schedule_text(clsLumora& engine, const std::string& text) {
    engine.break2_schedule_ = text;
  }
  static void schedule_scheduled(clsLumora& engine) { engine.schedule_scheduled(); }
  static void schedule_debug(clsLumora& engine, std::int16_t flag) { engine.schedule_debug(flag); }
  static void set_pattern(clsLumora& engine, int minute, char value) {
    engine.usage_pattern_.set(minute, value);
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

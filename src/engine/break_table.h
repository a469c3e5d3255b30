#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumora {

inline constexpr int kScheduleLastRow = 4000;  // rows past 1439 are room for pushed breaks

// Columns of the break table.
inline constexpr int kColUnused = 0;
inline constexpr int kColType = 1;
inline constexpr int kColHandled = 2;
inline constexpr int kColKind = 3;

// break2_type codes.
inline constexpr std::int32_t kRepeatingRestBreaks = 1;
inline constexpr std::int32_t kFixedRestBreaks = 2;

// The settings the day's breaks are planned from, as the engine holds them at the moment.
struct BreakPlan {
  std::int32_t micro_space_seconds = 0;  // work between Micro Pauses
  std::int32_t micro_mark_seconds = 0;   // a Micro Pause's length
  std::int32_t rest_mark_seconds = 0;    // a Rest Break's length
  std::int32_t rest_type = 0;            // kRepeatingRestBreaks or kFixedRestBreaks
  std::int32_t rest_every = 0;           // a repeating Rest Break replaces every n-th Micro Pause
  std::int32_t pad_minutes = 0;          // Micro Pauses closed around a fixed Rest Break
  std::string fixed_times;               // the fixed Rest Break minutes, "600,900"
};

// The day's break table: a row a minute, and rows past the day's end that pushed breaks may
// move into. A row holds a break type, whether its minute has been dealt with, and whether
// the user asked for it (kind 1) or it was planned (kind 0). Only the table and its rules:
// the engine decides when a row is dealt with. Lines for the debug log go to `log`.
class BreakTable {
 public:
  using Row = std::array<std::int16_t, 4>;  // [kColUnused, kColType, kColHandled, kColKind]
  using Log = std::function<void(const std::string&)>;

  explicit BreakTable(Log log = {});

  const Row& row(int r) const { return rows_.at(static_cast<std::size_t>(r)); }
  void set(int r, const Row& value) { rows_.at(static_cast<std::size_t>(r)) = value; }
  // Every row back to empty: the day changed.
  void clear();
  // The row's minute has been dealt with.
  void mark_handled(int r) { rows_.at(static_cast<std::size_t>(r))[kColHandled] = 1; }
  // Row of the first break not yet dealt with from `from` to the day's last minute, or -1.
  int next_open_row(int from) const;

  // The day's plan from `now_minute` on: Micro Pauses on a grid from midnight, Rest Breaks
  // in their place, nothing in the past; just after the start nothing in the first quarter
  // of an hour.
  void build(const BreakPlan& plan, int now_minute, bool just_started);
  // With fixed Rest Breaks, closes the Micro Pauses around each Rest Break from
  // `now_minute` on; otherwise only logs.
  void pad(const BreakPlan& plan, int now_minute);
  // Puts the fixed Rest Breaks in place of the planned ones, then pads them.
  void enter_fixed_rest_breaks(const BreakPlan& plan, int now_minute);
  // A break of `type` the user asked for at `minute`. Throws std::out_of_range for a minute
  // outside the table.
  void enter_request(const BreakPlan& plan, int now_minute, std::int16_t minute, std::int16_t type);
  // Pushes the break types after `point` later by `length` minutes. Throws
  // std::out_of_range when a row it would touch lies outside the table.
  void insert(const BreakPlan& plan, int now_minute, std::int16_t point, std::int16_t length);
  // Pulls the breaks earlier by `length` minutes. Throws std::out_of_range for a negative
  // length.
  void remove(const BreakPlan& plan, int now_minute, std::int16_t length);

  // The debug label: the breaks from `start` to the day's end, "hh:mm ... MP P".
  std::string debug_label(int start) const;
  // Every row from `start` to the day's end, a line each, the current minute starred.
  std::string debug_lines(int start, int current_minute) const;

 private:
  void log(const std::string& line) const;
  // Empties a row's break; the unused column stays as it is.
  void clear_row(int r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    row[kColType] = row[kColHandled] = row[kColKind] = 0;
  }
  // A break of `type` at row r, not yet dealt with, planned or asked for.
  static constexpr std::int16_t kPlanned = 0;
  static constexpr std::int16_t kAsked = 1;
  void place(int r, std::int16_t type, std::int16_t kind);

  Log log_;
  std::vector<Row> rows_ = std::vector<Row>(kScheduleLastRow + 1);
};

}  // namespace lumora

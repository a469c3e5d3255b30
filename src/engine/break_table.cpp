// The day's break table, one row per minute, and the operations that move it.
#include "engine/break_table.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/break_types.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {

namespace {

constexpr int kMinutesInDay = 1440;

// Whole minutes of a length in seconds, rounded up (a 30-second break takes a minute).
long long whole_minutes_up(std::int32_t seconds) {
  return static_cast<long long>(clsFunctions::f_round2value(seconds / 60.0, 1, true));
}

std::int16_t to_row_argument(long long value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw std::overflow_error("break length in minutes is too large");
  }
  return static_cast<std::int16_t>(value);
}

// Items of the fixed Rest Break text that name a row of the table; anything else (an
// empty item, text, a fraction, a minute outside the table) is skipped.
std::vector<int> fixed_rest_break_rows(const std::string& schedule) {
  std::vector<std::string> items;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = schedule.find(',', start);
    items.push_back(schedule.substr(start, comma == std::string::npos ? comma : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The stored text has at most eight characters in its last item.
  items.back() = trim(items.back()).substr(0, 8);

  std::vector<int> rows;
  for (const auto& raw : items) {
    const auto value = parse_number(trim(raw));
    if (!value || *value != whole_part(*value) || *value < 0 || *value > kScheduleLastRow) {
      continue;
    }
    rows.push_back(static_cast<int>(*value));
  }
  return rows;
}

std::string four_digits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

}  // namespace

BreakTable::BreakTable(Log log) : log_(std::move(log)) {}

void BreakTable::log(const std::string& line) const {
  if (log_) log_(line);
}

void BreakTable::place(int r, std::int16_t type, std::int16_t kind) {
  auto& row = rows_[static_cast<std::size_t>(r)];
  row[kColType] = type;
  row[kColHandled] = 0;
  row[kColKind] = kind;
}

void BreakTable::clear() {
  for (auto& row : rows_) row.fill(0);
}

int BreakTable::next_open_row(int from) const {
  for (int r = from; r < kMinutesInDay; ++r) {
    const auto& row = rows_[static_cast<std::size_t>(r)];
    if (row[kColHandled] == 0 && row[kColType] > 0) return r;
  }
  return -1;
}

void BreakTable::build(const BreakPlan& plan, int now_minute, bool just_started) {
  const int m = now_minute;
  const long long mp_space = whole_minutes_up(plan.micro_space_seconds);
  const long long mp_mark = whole_minutes_up(plan.micro_mark_seconds);
  const long long rb_mark = whole_minutes_up(plan.rest_mark_seconds);

  for (int r = 0; r <= kScheduleLastRow; ++r) clear_row(r);

  // Micro Pauses on a grid that starts at midnight, not at the current time.
  const long long step = mp_mark + mp_space;
  if (step >= 1) {
    for (long long r = 0; r <= kScheduleLastRow; r += step) {
      place(static_cast<int>(r), kMicroPause, kPlanned);
    }
  }

  if (plan.rest_type == kRepeatingRestBreaks) {
    // Every n-th Micro Pause from a quarter of an hour ahead becomes a Rest Break; the
    // grid after it moves by the Rest Break's extra length, and the walk follows it.
    long long count = 0;
    for (int r = m + 15; r <= kScheduleLastRow; ++r) {
      auto& row = rows_[static_cast<std::size_t>(r)];
      if (row[kColType] != kMicroPause) continue;
      ++count;
      if (count >= plan.rest_every) {
        row[kColType] = kRestBreak;
        row[kColKind] = 0;
        if (rb_mark > mp_mark) {
          insert(plan, now_minute, static_cast<std::int16_t>(r),
                 to_row_argument(rb_mark - mp_mark));
        }
        count = 0;
      }
    }
  }

  if (plan.rest_type == kFixedRestBreaks) {
    enter_fixed_rest_breaks(plan, now_minute);
  } else {
    pad(plan, now_minute);
  }

  if (just_started) {
    // Just started: no break in the first quarter of an hour.
    for (int r = 0; r <= m + 15; ++r) clear_row(r);
  } else {
    // No break of the past fires.
    for (int r = 0; r <= m; ++r) rows_[static_cast<std::size_t>(r)][kColHandled] = 1;
  }
}

void BreakTable::pad(const BreakPlan& plan, int now_minute) {
  if (plan.rest_type != kFixedRestBreaks) {
    log("schedule_pad() :: not required due to repetitive breaks");
    return;
  }
  log("schedule_pad() :: required due to scheduled breaks");
  const long long pad = plan.pad_minutes;
  const long long rest_minutes = static_cast<long long>(whole_part(plan.rest_mark_seconds / 60.0));
  for (int r = now_minute; r <= kScheduleLastRow; ++r) {
    if (rows_[static_cast<std::size_t>(r)][kColType] != kRestBreak) continue;
    for (long long q = std::max<long long>(r - pad, 0); q <= r - 1; ++q) {
      rows_[static_cast<std::size_t>(q)][kColHandled] = 1;
    }
    const long long last = std::min<long long>(r + 1 + rest_minutes + pad, kScheduleLastRow);
    for (long long q = r + 1; q <= last; ++q) rows_[static_cast<std::size_t>(q)][kColHandled] = 1;
  }
}

void BreakTable::enter_fixed_rest_breaks(const BreakPlan& plan, int now_minute) {
  log("schedule_scheduled()");
  for (int r = 0; r <= kScheduleLastRow; ++r) {
    if (rows_[static_cast<std::size_t>(r)][kColType] == kRestBreak) clear_row(r);
  }
  for (const int r : fixed_rest_break_rows(plan.fixed_times)) place(r, kRestBreak, kPlanned);
  pad(plan, now_minute);
}

void BreakTable::enter_request(const BreakPlan& plan, int now_minute, std::int16_t minute,
                               std::int16_t type) {
  log("schedule_temporary( " + std::to_string(minute) + ", " + std::to_string(type) + ")");
  if (minute < 0 || minute > kScheduleLastRow) {
    throw std::out_of_range("schedule_temporary: minute " + std::to_string(minute) +
                            " lies outside the break table");
  }
  place(minute, type, kAsked);
  pad(plan, now_minute);
}

void BreakTable::insert(const BreakPlan& plan, int now_minute, std::int16_t point,
                        std::int16_t length) {
  log("schedule_insert( " + std::to_string(point) + ", " + std::to_string(length) + " )");
  const int p = point;
  const int l = length;
  if (l < 0 || p < -1) {
    throw std::out_of_range("schedule_insert: rows outside the break table");
  }
  // Only the types move; handled flags and kinds stay with their minutes.
  for (int r = kScheduleLastRow; r >= p + 1 + l; --r) {
    rows_[static_cast<std::size_t>(r)][kColType] = rows_[static_cast<std::size_t>(r - l)][kColType];
  }
  if (p + 1 + l < kScheduleLastRow) {
    for (int r = p + 1; r <= p + l; ++r) {
      rows_[static_cast<std::size_t>(r)][kColType] = 0;
      rows_[static_cast<std::size_t>(r)][kColHandled] = 0;
    }
  }
  if (plan.rest_type == kFixedRestBreaks) enter_fixed_rest_breaks(plan, now_minute);
}

void BreakTable::remove(const BreakPlan& plan, int now_minute, std::int16_t length) {
  log("schedule_remove( " + std::to_string(length) + " )");
  const int len = length;
  if (len < 0) throw std::out_of_range("schedule_remove: a negative length");
  if (plan.rest_type != kFixedRestBreaks) {
    // The whole table, past rows included, moves earlier; the last rows keep their values.
    for (int r = len; r <= kScheduleLastRow; ++r) {
      rows_[static_cast<std::size_t>(r - len)] = rows_[static_cast<std::size_t>(r)];
    }
    return;
  }
  // Fixed Rest Breaks neither move nor get overwritten.
  for (int r = len; r <= kScheduleLastRow; ++r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    auto& target = rows_[static_cast<std::size_t>(r - len)];
    if (row[kColType] != kRestBreak && target[kColType] != kRestBreak) target = row;
    if (r > now_minute) row[kColHandled] = 0;
  }
  pad(plan, now_minute);
}

std::string BreakTable::debug_label(int start) const {
  std::string caption;
  for (int r = start; r <= kMinutesInDay; ++r) {
    const auto& row = rows_[static_cast<std::size_t>(r)];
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

std::string BreakTable::debug_lines(int start, int current_minute) const {
  std::string lines;
  for (int r = start; r <= kMinutesInDay; ++r) {
    const auto& row = rows_[static_cast<std::size_t>(r)];
    lines += "Time:" + clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(r)) + ", " +
             "Minute:" + four_digits(r) + (r == current_minute ? "*" : " ") + ", " +
             "Not Used:" + std::to_string(row[kColUnused]) + ", " +
             "LM/RB:" + std::to_string(row[kColType]) + ", " +
             "Processed:" + std::to_string(row[kColHandled]) + ", " +
             "Manual:" + std::to_string(row[kColKind]) + "\r\n";
  }
  return lines;
}

}  // namespace lumora

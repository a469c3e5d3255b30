// clsLumora: the day's break table, one row per minute, and the operations that move it.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clsLumora.h"
#include "util/numeric.h"

namespace lumora {

namespace {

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

}  // namespace

void clsLumora::schedule_build() {
  const int m = oFunctions().f_now2mins();
  const long long mp_space = whole_minutes_up(break1_space_seconds_);
  const long long mp_mark = whole_minutes_up(break1_mark_seconds_);
  const long long rb_mark = whole_minutes_up(break2_mark_seconds_);

  for (auto& row : break_schedule_) row[kColType] = row[kColHandled] = row[kColKind] = 0;

  // Micro Pauses on a grid that starts at midnight, not at the current time.
  const long long step = mp_mark + mp_space;
  if (step >= 1) {
    for (long long r = 0; r <= kScheduleLastRow; r += step) {
      break_schedule_[r][kColType] = kMicroPause;
      break_schedule_[r][kColHandled] = 0;
      break_schedule_[r][kColKind] = 0;
    }
  }

  if (break2_type_ == kRepeatingRestBreaks) {
    // Every n-th Micro Pause from a quarter of an hour ahead becomes a Rest Break; the
    // grid after it moves by the Rest Break's extra length, and the walk follows it.
    long long count = 0;
    for (int r = m + 15; r <= kScheduleLastRow; ++r) {
      if (break_schedule_[r][kColType] != kMicroPause) continue;
      ++count;
      if (count >= break2_space_value_) {
        break_schedule_[r][kColType] = kRestBreak;
        break_schedule_[r][kColKind] = 0;
        if (rb_mark > mp_mark) {
          schedule_insert(static_cast<std::int16_t>(r), to_row_argument(rb_mark - mp_mark));
        }
        count = 0;
      }
    }
  }

  if (break2_type_ == kFixedRestBreaks) {
    schedule_scheduled();
  } else {
    schedule_pad();
  }

  if (seconds_since(application_started) < 60) {
    // Just started: no break in the first quarter of an hour.
    for (int r = 0; r <= m + 15; ++r) {
      break_schedule_[r][kColType] = break_schedule_[r][kColHandled] =
          break_schedule_[r][kColKind] = 0;
    }
  } else {
    // No break of the past fires.
    for (int r = 0; r <= m; ++r) break_schedule_[r][kColHandled] = 1;
  }
}

void clsLumora::schedule_pad() {
  if (break2_type_ != kFixedRestBreaks) {
    log("schedule_pad() :: not required due to repetitive breaks");
    return;
  }
  log("schedule_pad() :: required due to scheduled breaks");
  const long long pad = break1_space_value_;
  const long long rest_minutes = static_cast<long long>(whole_part(break2_mark_seconds_ / 60.0));
  const int m = oFunctions().f_now2mins();
  for (int r = m; r <= kScheduleLastRow; ++r) {
    if (break_schedule_[r][kColType] != kRestBreak) continue;
    for (long long q = std::max<long long>(r - pad, 0); q <= r - 1; ++q) {
      break_schedule_[q][kColHandled] = 1;
    }
    const long long last = std::min<long long>(r + 1 + rest_minutes + pad, kScheduleLastRow);
    for (long long q = r + 1; q <= last; ++q) break_schedule_[q][kColHandled] = 1;
  }
}

void clsLumora::schedule_scheduled() {
  log("schedule_scheduled()");
  for (auto& row : break_schedule_) {
    if (row[kColType] == kRestBreak) row[kColType] = row[kColHandled] = row[kColKind] = 0;
  }
  for (const int r : fixed_rest_break_rows(break2_schedule_)) {
    break_schedule_[r][kColType] = kRestBreak;
    break_schedule_[r][kColHandled] = 0;
    break_schedule_[r][kColKind] = 0;
  }
  schedule_pad();
}

void clsLumora::schedule_temporary(std::int16_t iStartTime, std::int16_t iType) {
  log("schedule_temporary( " + std::to_string(iStartTime) + ", " + std::to_string(iType) + ")");
  if (iStartTime < 0 || iStartTime > kScheduleLastRow) {
    throw std::out_of_range("schedule_temporary: minute " + std::to_string(iStartTime) +
                            " lies outside the break table");
  }
  auto& row = break_schedule_[iStartTime];
  row[kColType] = iType;
  row[kColHandled] = 0;
  row[kColKind] = 1;
  schedule_pad();
}

void clsLumora::schedule_insert(std::int16_t insertPoint, std::int16_t insertLength) {
  log("schedule_insert( " + std::to_string(insertPoint) + ", " + std::to_string(insertLength) +
      " )");
  const int p = insertPoint;
  const int l = insertLength;
  if (l < 0 || p < -1) {
    throw std::out_of_range("schedule_insert: rows outside the break table");
  }
  // Only the types move; handled flags and kinds stay with their minutes.
  for (int r = kScheduleLastRow; r >= p + 1 + l; --r) {
    break_schedule_[r][kColType] = break_schedule_[r - l][kColType];
  }
  if (p + 1 + l < kScheduleLastRow) {
    for (int r = p + 1; r <= p + l; ++r) {
      break_schedule_[r][kColType] = 0;
      break_schedule_[r][kColHandled] = 0;
    }
  }
  if (break2_type_ == kFixedRestBreaks) schedule_scheduled();
}

void clsLumora::schedule_remove(std::int16_t removeLength) {
  const int m = oFunctions().f_now2mins();
  log("schedule_remove( " + std::to_string(removeLength) + " )");
  const int len = removeLength;
  if (len < 0) throw std::out_of_range("schedule_remove: a negative length");
  if (break2_type_ != kFixedRestBreaks) {
    // The whole table, past rows included, moves earlier; the last rows keep their values.
    for (int r = len; r <= kScheduleLastRow; ++r) break_schedule_[r - len] = break_schedule_[r];
    return;
  }
  // Fixed Rest Breaks neither move nor get overwritten.
  for (int r = len; r <= kScheduleLastRow; ++r) {
    if (break_schedule_[r][kColType] != kRestBreak &&
        break_schedule_[r - len][kColType] != kRestBreak) {
      break_schedule_[r - len] = break_schedule_[r];
    }
    if (r > m) break_schedule_[r][kColHandled] = 0;
  }
  schedule_pad();
}

}  // namespace lumora

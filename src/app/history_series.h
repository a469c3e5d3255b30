#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/usage_history.h"

namespace lumora {

// The heat map gives a column to each quarter hour of the day.
inline constexpr int kHeatMapMinutesPerCell = 15;
inline constexpr int kHeatMapCells = 1440 / kHeatMapMinutesPerCell;
// A heat-map cell whose minutes are all "X": Lumora was not running.
inline constexpr float kNoDataShare = -1.0F;

// The day that is running now, as the engine holds it.
struct LiveDay {
  CalendarDay date;
  std::string pattern;    // 1440 characters
  int limit_minutes = 0;  // the daily limit now
};

// One day of the history's chart and heat map.
struct HistoryDay {
  CalendarDay date;
  bool recorded = false;  // a stored row (or, for today, the running day) exists
  bool today = false;
  DayFigures figures;
  int limit_minutes = 0;
  bool over_limit = false;  // more "A" minutes than the day's limit, as the main window judges
  // Share of "A" minutes in each quarter hour, 0 to 1, or kNoDataShare.
  std::array<float, kHeatMapCells> shares{};
};

// The days shown, oldest first; the last is today.
struct HistorySeries {
  std::vector<HistoryDay> days;
};

// The day made from its pattern and its daily limit.
HistoryDay history_day(const CalendarDay& date, std::string_view pattern, int limit_minutes);
// A day without a row: nothing recorded, every cell without data.
HistoryDay unrecorded_day(const CalendarDay& date);

// The `day_count` days up to and including `live.date`, from the stored rows of one computer
// and user (any order; rows outside the days are ignored, two rows of one day are merged) and
// the running day, whose minutes join today's stored row.
HistorySeries build_history_series(const std::vector<StoredDay>& rows, const LiveDay& live,
                                   int day_count);

// The stored pattern of `date` among the rows, merged from every row of that day; empty when
// there is none.
std::string stored_pattern_of(const std::vector<StoredDay>& rows, const CalendarDay& date);

// The running day again from its stored pattern and the engine's pattern now.
HistoryDay live_history_day(std::string_view stored_pattern, const LiveDay& live);

}  // namespace lumora

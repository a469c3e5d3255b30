/*
 * Turns stored minute patterns and the running day into the list of days to draw.
 * build_history_series gathers past rows by date, fills dates without a row through unrecorded_day
 * and appends today from live_history_day. Recorded days, today included, pass through
 * history_day, which works out the figures, the limit check and the share of each quarter hour.
 */
#include "app/history_series.h"

#include <algorithm>
#include <map>

#include "persistence/usage_values.h"
#include "util/minute_mark.h"

namespace lumora {

HistoryDay unrecorded_day(const CalendarDay& date) {
  HistoryDay day;
  day.date = date;
  day.shares.fill(kNoDataShare);
  return day;
}

HistoryDay history_day(const CalendarDay& date, std::string_view pattern, int limit_minutes) {
  HistoryDay day = unrecorded_day(date);
  day.recorded = true;
  day.figures = day_figures(pattern);
  day.limit_minutes = limit_minutes;
  day.over_limit = day.figures.usage_minutes > limit_minutes;
  for (int cell = 0; cell < kHeatMapCells; ++cell) {
    const std::size_t first = static_cast<std::size_t>(cell) * kHeatMapMinutesPerCell;
    // Cells past the end of a short pattern keep kNoDataShare, and substr cannot be given a start
    // beyond the end, where it would throw.
    if (first >= pattern.size()) break;
    const std::string_view minutes = pattern.substr(first, kHeatMapMinutesPerCell);
    if (minutes.find_first_not_of(letter(MinuteMark::no_data)) == std::string_view::npos) continue;
    const auto used = count_marks(minutes, MinuteMark::used);
    // The divisor stays 15 even when some of the minutes have no data: 6 used minutes give 0.4.
    day.shares[cell] = static_cast<float>(used) / kHeatMapMinutesPerCell;
  }
  return day;
}

std::string stored_pattern_of(const std::vector<StoredDay>& rows, const CalendarDay& date) {
  std::string pattern;
  for (const StoredDay& row : rows) {
    if (row.date == date)
      pattern = pattern.empty() ? row.pattern : merge_patterns(pattern, row.pattern);
  }
  return pattern;
}

HistoryDay live_history_day(std::string_view stored_pattern, const LiveDay& live) {
  HistoryDay day =
      history_day(live.date,
                  stored_pattern.empty() ? std::string(live.pattern)
                                         : merge_patterns(stored_pattern, live.pattern),
                  live.limit_minutes);
  day.today = true;
  return day;
}

HistorySeries build_history_series(const std::vector<StoredDay>& rows, const LiveDay& live,
                                   int day_count) {
  // Today counts as one of the days, so 7 days start 6 days before it.
  const CalendarDay first = add_days(live.date, -(day_count - 1));
  // Each day's merged pattern and the limit of its last row.
  std::map<CalendarDay, std::pair<std::string, std::int64_t>> stored;
  for (const StoredDay& row : rows) {
    // Today's rows are skipped here because they are merged with the running pattern at the end.
    if (row.date < first || row.date >= live.date) continue;
    auto [entry, inserted] = stored.try_emplace(row.date, row.pattern, row.usage_limit);
    // try_emplace leaves an existing entry alone, so a further row of the same date is merged into
    // it and brings its own limit.
    if (!inserted)
      entry->second = {merge_patterns(entry->second.first, row.pattern), row.usage_limit};
  }
  HistorySeries series;
  series.days.reserve(static_cast<std::size_t>(std::max(day_count, 1)));
  for (int offset = day_count - 1; offset > 0; --offset) {
    const CalendarDay date = add_days(live.date, -offset);
    const auto found = stored.find(date);
    series.days.push_back(
        found == stored.end()
            ? unrecorded_day(date)
            : history_day(date, found->second.first, static_cast<int>(found->second.second)));
  }
  series.days.push_back(live_history_day(stored_pattern_of(rows, live.date), live));
  return series;
}

}  // namespace lumora

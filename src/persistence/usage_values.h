#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "util/minute_mark.h"

namespace lumora {

// The registry section of the day's usage pattern (under HKEY_CURRENT_USER).
inline constexpr std::string_view kStatisticsSection = "Statistics";
inline constexpr std::string_view kPatternDateName = "pattern_date";
inline constexpr std::string_view kPatternValueName = "pattern_value";

// The pattern of a day without data: 1440 times "X".
std::string empty_pattern();

// The two patterns of one day joined minute by minute, each minute at the later of its two
// states ("X" before "L" before "A"). A day's minutes only ever move forward, so this never
// loses a minute that an earlier save stored. Texts of other lengths give `current`.
std::string merge_patterns(std::string_view stored, std::string_view current);

// The day of a stored date key "ddmmyyyy" (characters 1-2 day, 3-4 month, 5-8 year; any
// further characters are ignored), or nothing when those do not form a real calendar date.
std::optional<LocalTime> parse_pattern_date(std::string_view text);

// The client number a new day's row records: the number in the text rounded to a whole
// number, or 0 when the text is not a number (so the day is still stored).
std::int64_t client_number(std::string_view name_internet);

}  // namespace lumora

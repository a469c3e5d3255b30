#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "persistence/usage_history.h"

namespace lumora {

// The header row of an export of the stored days, one column a field of usage_csv_record.
inline constexpr std::string_view kUsageCsvHeader =
    "date,machine,user,first_active,last_active,usage_minutes,longest_continuous_minutes,"
    "daily_limit_minutes,pattern";

// The text as valid UTF-8: every byte that is not part of a well-formed sequence becomes
// U+FFFD, so a name stored in another encoding cannot make the whole file unreadable.
std::string valid_utf8(std::string_view text);

// One field as RFC 4180 wants it: in double quotes, with its quotes doubled, when it holds
// a comma, a double quote, a carriage return or a line feed; as it is otherwise.
std::string csv_field(std::string_view text);

// One record, without its line end: the ISO 8601 date, computer, user, first and last
// active minute ("HH:MM", empty on a day without use), the "A" minutes, the longest
// continuous run, the daily limit and the 1440-character pattern.
std::string usage_csv_record(const StoredDay& day);

// Writes the header and a record for every stored day the reader finds (RFC 4180: CRLF line
// ends), and answers the number of records. `live_today`, when given, is the running day of
// one computer and user as the engine holds it now: its stored row is merged with it, or it
// is added in its place when the day has no row yet. Reports skipped rows on `errors`.
std::size_t write_usage_csv(UsageHistoryReader& reader, std::ostream& out, std::ostream& errors,
                            const StoredDay* live_today = nullptr);

}  // namespace lumora

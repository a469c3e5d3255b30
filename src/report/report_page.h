#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_store.h"

namespace lumora::report {

// What the report address carries once unscrambled.
struct ReportQuery {
  std::int64_t account = 0;
  std::string logon;
  std::string stamp;  // "5-Feb-2011 9:7", when the program made the address
};

// Undoes the program's scrambling of p1, p2 and p3 (already percent-decoded); nothing
// when any of them does not unscramble to what the program puts there.
std::optional<ReportQuery> decode_report_query(std::string_view p1, std::string_view p2,
                                               std::string_view p3);

// The report page: usage per day against the limit, each day's minute pattern, first and
// last active times. Server-rendered HTML with inline SVG and no scripts.
std::string render_report(const ReportQuery& query,
                          const std::vector<ReportedDay>& days_newest_first);

// A small page for a refusal ("This report address is not valid.").
std::string render_notice(std::string_view title, std::string_view text);

}  // namespace lumora::report

#include "persistence/usage_history.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <system_error>

#include "persistence/usage_values.h"
#include "platform/clock.h"
#include "util/minute_mark.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out the moment the engine's save checkpoints its journal, short enough
// that a reader never keeps a window waiting.
constexpr int kReaderBusyTimeoutMs = 250;
// A skipped-row line names this many rows and counts the rest.
constexpr std::size_t kSkippedRowsNamed = 5;

constexpr const char* kDayColumns =
    "SELECT AutoID, dYear, dMonth, dDay, machine, \"user\", pattern, usageLimit FROM tbl_pattern ";

std::string shown(const fs::path& file) { return "\"" + file.string() + "\""; }

LocalTime midnight_of(const CalendarDay& day) {
  return LocalTime{day.year, day.month, day.day, 0, 0, 0};
}

bool is_calendar_day(const CalendarDay& day) {
  // Years outside these are no day this program can have stored, and keep the arithmetic
  // below far from overflow.
  if (day.year < 1900 || day.year > 9999 || day.month < 1 || day.month > 12 || day.day < 1 ||
      day.day > 31)
    return false;
  const LocalTime back = from_serial_date(to_serial_date(midnight_of(day)));
  return back.year == day.year && back.month == day.month && back.day == day.day;
}

std::string padded(long value, int width) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*ld", width, value);
  return text;
}

// The date as stored, for a message about a date that does not exist.
std::string stored_date_text(std::int64_t year, std::int64_t month, std::int64_t day) {
  return padded(static_cast<long>(year), 4) + "-" + padded(static_cast<long>(month), 2) + "-" +
         padded(static_cast<long>(day), 2);
}

int day_key(const CalendarDay& day) { return day.year * 10000 + day.month * 100 + day.day; }

// Why the file cannot be read by this user, from the file system, or empty.
std::string access_problem(const fs::path& file) {
  if (access(file.c_str(), R_OK) == 0) return {};
  return std::strerror(errno);
}

}  // namespace

CalendarDay add_days(const CalendarDay& from, long days) {
  const double serial = static_cast<double>(serial_day(to_serial_date(midnight_of(from))) + days);
  const LocalTime t = from_serial_date(serial);
  return {t.year, t.month, t.day};
}

std::string iso_date(const CalendarDay& day) {
  return stored_date_text(day.year, day.month, day.day);
}

DayFigures day_figures(std::string_view pattern) {
  DayFigures figures;
  int run = 0;
  int best_pairs = 0;
  for (std::size_t minute = 0; minute < pattern.size(); ++minute) {
    if (pattern[minute] != letter(MinuteMark::used)) {
      run = 0;
      continue;
    }
    ++figures.usage_minutes;
    if (!figures.first_active) figures.first_active = static_cast<int>(minute);
    figures.last_active = static_cast<int>(minute);
    // Counted as the engine counts today's longest run: neighbouring "A" minutes, plus one.
    if (minute > 0 && pattern[minute - 1] == letter(MinuteMark::used))
      best_pairs = std::max(best_pairs, ++run);
  }
  figures.longest_continuous = best_pairs == 0 ? 0 : best_pairs + 1;
  return figures;
}

UsageHistoryReader::UsageHistoryReader(const fs::path& file) : file_(file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (!fs::exists(status))
    throw NoUsageDatabase("There is no usage database at " + shown(file) + " yet.");
  if (!fs::is_regular_file(status))
    throw DatabaseError("The usage database " + shown(file) + " is not a file.");
  if (fs::file_size(file, ec) == 0 && !ec)
    throw NoUsageDatabase("The usage database " + shown(file) +
                          " is empty: Lumora has stored no day yet.");
  try {
    db_ = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READONLY, kReaderBusyTimeoutMs);
    // Preparing is where a file that is not a database, or one without the table, shows.
    SQLite::Statement probe(*db_, "SELECT count(*) FROM tbl_pattern WHERE 0");
    probe.executeStep();
  } catch (const SQLite::Exception& e) {
    const std::string problem = access_problem(file);
    throw DatabaseError("Cannot read the usage database " + shown(file) + ": " +
                        (problem.empty() ? std::string(e.what()) : problem) + ".");
  }
}

UsageHistoryReader::~UsageHistoryReader() = default;

std::optional<StoredDay> UsageHistoryReader::day_of_row(SQLite::Statement& query) {
  const std::int64_t auto_id = query.getColumn(0).getInt64();
  const std::int64_t year = query.getColumn(1).getInt64();
  const std::int64_t month = query.getColumn(2).getInt64();
  const std::int64_t day = query.getColumn(3).getInt64();
  const bool fits = year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99;
  const CalendarDay date{static_cast<int>(fits ? year : 0), static_cast<int>(month),
                         static_cast<int>(day)};
  if (!fits || !is_calendar_day(date)) {
    skipped_.push_back({auto_id, "no such date " + stored_date_text(year, month, day)});
    return std::nullopt;
  }
  StoredDay stored;
  stored.date = date;
  stored.pattern = query.getColumn(6).getString();
  // The engine's save inserts a day's row and then stores its pattern, one statement after the
  // other: a row read in between (or left so by a failed save) holds nothing yet, and is no
  // fault of the data.
  if (stored.pattern.empty()) return std::nullopt;
  if (stored.pattern.size() != kPatternLength) {
    skipped_.push_back(
        {auto_id, "a pattern of " + std::to_string(stored.pattern.size()) + " characters"});
    return std::nullopt;
  }
  stored.machine = query.getColumn(4).getString();
  stored.user = query.getColumn(5).getString();
  stored.usage_limit = query.getColumn(7).getInt64();
  return stored;
}

std::vector<StoredDay> UsageHistoryReader::days_of(const std::string& machine,
                                                   const std::string& user,
                                                   const CalendarDay& first,
                                                   const CalendarDay& last) {
  skipped_.clear();
  SQLite::Statement query(*db_, std::string(kDayColumns) +
                                    "WHERE machine = ? AND \"user\" = ? "
                                    "AND dYear * 10000 + dMonth * 100 + dDay BETWEEN ? AND ? "
                                    "ORDER BY dYear, dMonth, dDay, AutoID");
  query.bind(1, machine);
  query.bind(2, user);
  query.bind(3, day_key(first));
  query.bind(4, day_key(last));
  std::vector<StoredDay> days;
  while (query.executeStep()) {
    if (auto day = day_of_row(query)) days.push_back(std::move(*day));
  }
  return days;
}

void UsageHistoryReader::each_day(const std::function<void(const StoredDay&)>& visit) {
  skipped_.clear();
  SQLite::Statement query(
      *db_, std::string(kDayColumns) + "ORDER BY dYear, dMonth, dDay, machine, \"user\", AutoID");
  while (query.executeStep()) {
    if (const auto day = day_of_row(query)) visit(*day);
  }
}

bool UsageHistoryReader::has_days_of(const std::string& machine, const std::string& user) {
  SQLite::Statement query(*db_,
                          "SELECT 1 FROM tbl_pattern WHERE machine = ? AND \"user\" = ? LIMIT 1");
  query.bind(1, machine);
  query.bind(2, user);
  return query.executeStep();
}

void UsageHistoryReader::report_skipped(std::ostream& out) const {
  if (skipped_.empty()) return;
  out << "lumora: skipped " << skipped_.size() << (skipped_.size() == 1 ? " row" : " rows")
      << " of the usage database " << shown(file_) << " that cannot be a day's usage:";
  for (std::size_t i = 0; i < skipped_.size() && i < kSkippedRowsNamed; ++i) {
    out << (i == 0 ? " " : ", ") << "row " << skipped_[i].auto_id << " (" << skipped_[i].reason
        << ")";
  }
  if (skipped_.size() > kSkippedRowsNamed)
    out << " and " << skipped_.size() - kSkippedRowsNamed << " more";
  out << '\n';
}

}  // namespace lumora

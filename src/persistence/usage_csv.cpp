/*
 * Exports the stored days as CSV in one pass, fitting the running day into the stream. The reader
 * hands write_usage_csv one stored day at a time, and each is turned into a line by
 * usage_csv_record, which repairs the encoding of its texts before quoting them. The running day
 * is placed by comparing date, machine and user, so the reader must deliver its days in ascending
 * order of those three.
 */
#include "persistence/usage_csv.h"

#include <ostream>
#include <tuple>

#include "persistence/usage_values.h"
#include "util/minute_mark.h"

namespace lumora {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kLineEnd = "\r\n";

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequence_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so the text must not be empty; valid_utf8 calls this only
  // while text remains.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms; 0x80 to 0xBF only
  // continue a sequence.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  // Only the second byte has the narrowed range; later ones may be anything from 0x80 to 0xBF.
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Takes a minute of the day, so 545 gives 09:05; no minute gives an empty field. The digit
// arithmetic holds only for hours below 100.
std::string hours_minutes(const std::optional<int>& minute) {
  if (!minute) return {};
  const int hours = *minute / 60;
  const int minutes = *minute % 60;
  return std::string{static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
                     static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10)};
}

// The tuple holds references into the day, so it must not outlive it.
auto day_order(const StoredDay& day) { return std::tie(day.date, day.machine, day.user); }

void write_record(std::ostream& out, const StoredDay& day) {
  out << usage_csv_record(day) << kLineEnd;
}

}  // namespace

std::string valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = sequence_length(text);
    if (length == 0) {
      out += kReplacement;
      // Skipping a single byte lets reading resume at the next possible start: E2 82 followed by A
      // becomes two replacement characters and the A.
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  // Each inner quote is written twice, so a"b,c becomes "a""b,c".
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string usage_csv_record(const StoredDay& day) {
  // The figures come from the pattern as stored, before its encoding is repaired for the last
  // column.
  const DayFigures figures = day_figures(day.pattern);
  std::string line = iso_date(day.date);
  for (const std::string& field :
       {valid_utf8(day.machine), valid_utf8(day.user), hours_minutes(figures.first_active),
        hours_minutes(figures.last_active), std::to_string(figures.usage_minutes),
        std::to_string(figures.longest_continuous), std::to_string(day.usage_limit),
        valid_utf8(day.pattern)}) {
    line += ',';
    line += csv_field(field);
  }
  return line;
}

std::size_t write_usage_csv(UsageHistoryReader& reader, std::ostream& out, std::ostream& errors,
                            const StoredDay* live_today) {
  out << kUsageCsvHeader << kLineEnd;
  std::size_t records = 0;
  // Starting as true when there is no running day keeps the callback from dereferencing the null
  // pointer.
  bool live_written = live_today == nullptr;
  // A running day that has seen no minute yet adds no record of its own.
  const bool live_adds_a_record =
      live_today != nullptr &&
      live_today->pattern.find_first_not_of(letter(MinuteMark::no_data)) != std::string::npos;
  reader.each_day([&](const StoredDay& stored) {
    // The first stored day that does not sort before the running day marks its place; the flag
    // makes this happen once.
    if (!live_written && day_order(stored) >= day_order(*live_today)) {
      live_written = true;
      if (day_order(stored) == day_order(*live_today)) {
        // The row holds the day up to its last hourly save; the engine holds it up to now.
        StoredDay merged = stored;
        merged.pattern = merge_patterns(stored.pattern, live_today->pattern);
        merged.usage_limit = live_today->usage_limit;
        write_record(out, merged);
        ++records;
        return;
      }
      // The running day sorts before this stored row and has none of its own, so it is written
      // first, and the stored row follows below.
      if (live_adds_a_record) {
        write_record(out, *live_today);
        ++records;
      }
    }
    write_record(out, stored);
    ++records;
  });
  // Reached with the flag still false when every stored day sorts before the running one, or when
  // there are none.
  if (!live_written && live_adds_a_record) {
    write_record(out, *live_today);
    ++records;
  }
  reader.report_skipped(errors);
  return records;
}

}  // namespace lumora

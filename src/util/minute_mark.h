#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// The letters of a day's usage pattern text, one a minute from 00:00. The hive, the usage
// database and the report service all hold the text with these very letters.
namespace lumora {

enum class MinuteMark : char {
  no_data = 'X',  // the program did not tick in the minute (or the day was restored)
  running = 'L',  // it ticked and saw no keyboard use
  used = 'A',     // it saw keyboard use at least once
};

// One character a minute of the day.
inline constexpr std::size_t kPatternLength = 1440;

constexpr char letter(MinuteMark mark) { return static_cast<char>(mark); }

constexpr bool is_minute_mark(char c) {
  return c == letter(MinuteMark::no_data) || c == letter(MinuteMark::running) ||
         c == letter(MinuteMark::used);
}

// A whole day's pattern: kPatternLength characters, each one of the letters.
constexpr bool is_pattern_text(std::string_view text) {
  return text.size() == kPatternLength && std::all_of(text.begin(), text.end(), is_minute_mark);
}

// How many minutes of the text hold the mark.
inline std::size_t count_marks(std::string_view text, MinuteMark mark) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), letter(mark)));
}

}  // namespace lumora

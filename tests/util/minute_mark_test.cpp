/*
 * Checks the one-letter minute marks and the text built from them: a pattern needs exactly
 * kPatternLength characters, all X, L or A, while counting also takes a shorter text.
 */
#include "util/minute_mark.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

std::string day_of(char letter_everywhere) {
  return std::string(kPatternLength, letter_everywhere);
}

// The letters are what the hive, the database and the report service hold: they never change.
TEST(MinuteMark, LettersAreTheStoredOnes) {
  EXPECT_EQ(letter(MinuteMark::no_data), 'X');
  EXPECT_EQ(letter(MinuteMark::running), 'L');
  EXPECT_EQ(letter(MinuteMark::used), 'A');
}

TEST(MinuteMark, OnlyAWholeDayOfTheThreeLettersIsAPattern) {
  std::string mixed = day_of('X');
  mixed[0] = 'L';
  mixed[kPatternLength - 1] = 'A';
  // Spoils a single minute of an otherwise good day, so a refusal can only be due to that
  // character; the first and last positions show that both ends are looked at.
  const auto with_at = [](std::size_t minute, char c) {
    std::string text = day_of('A');
    text[minute] = c;
    return text;
  };
  const struct {
    std::string name;
    std::string text;
    bool pattern;
  } cases[] = {
      {"all no data", day_of('X'), true},
      {"all running", day_of('L'), true},
      {"all used", day_of('A'), true},
      {"mixed", mixed, true},
      {"empty", "", false},
      {"one minute short", std::string(kPatternLength - 1, 'A'), false},
      {"one minute over", std::string(kPatternLength + 1, 'A'), false},
      {"lower-case letter", with_at(700, 'a'), false},
      {"blank minute", with_at(0, ' '), false},
      {"NUL minute", with_at(kPatternLength - 1, '\0'), false},
      {"other letter", with_at(1, 'B'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_pattern_text(c.text), c.pattern) << c.name;
}

TEST(MinuteMark, CountsOnlyTheMarkAsked) {
  // Eight characters, not a whole day: A stands at 3, 5 and 6, L at 2 and 4, X at 0, 1 and 7.
  const std::string text = "XXLALAAX";
  EXPECT_EQ(count_marks(text, MinuteMark::used), 3u);
  EXPECT_EQ(count_marks(text, MinuteMark::running), 2u);
  EXPECT_EQ(count_marks(text, MinuteMark::no_data), 3u);
}

}  // namespace
}  // namespace lumora

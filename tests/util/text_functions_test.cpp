#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scripted_keys.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {
namespace {

TEST(f_reduce, WritesEachRunAsLengthAndCharacter) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"XXXAA", "3X2A"}, {std::string(1440, 'X'), "1440X"}, {"", ""}, {"ABAB", "1A1B1A1B"},
      {"L", "1L"},       {"XXLLLLAX", "2X4L1A1X"},
  };
  // A run of one still gets its 1, so ABAB grows to 1A1B1A1B, and a run's length may take several
  // digits, as in 1440X.
  for (const auto& c : cases) EXPECT_EQ(clsFunctions::f_reduce(c.in), c.out) << c.in;
}

TEST(f_sortstring, NormalisesTheListOfTimes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"900, 600", "600,900"},
      {"600,900,", "600,900"},
      {"0600", "600"},
      {"", ""},
      {",", ""},
      {" 900 ,600 ", "600,900"},
      {"720,600,720", "600,720,720"},
      {"\t600\t", "600"},
      {"5,-3,0", "-3,0,5"},
      {" , ", ""},
  };
  // Items are ordered as numbers, so -3 comes before 0, and written back as such: 0600 becomes
  // 600. Duplicates stay, and a single trailing comma adds no item.
  for (const auto& c : cases)
    EXPECT_EQ(clsFunctions::f_sortstring(c.in), c.out) << '"' << c.in << '"';
}

TEST(f_sortstring, RejectsBadItemsAndTooLongLists) {
  // Only the last item may be blank: 600,,900 and ,600 have a gap earlier. 40000 is a number but
  // too large for 16 bits, and a tab inside the digits is not trimmed.
  for (const char* bad : {"600,,900", "abc", ",600", "600,9x0", "40000", "6\t00", ",,"}) {
    EXPECT_THROW(clsFunctions::f_sortstring(bad), ConversionError) << '"' << bad << '"';
  }
  std::string list;
  // Builds 99,98, down to 1, with a trailing comma: 99 items pass. Appending 5 fills the blank
  // after that comma and makes the hundredth, which is one too many.
  for (int i = 1; i <= 99; ++i) list += std::to_string(100 - i) + ",";
  EXPECT_EQ(clsFunctions::f_sortstring(list).substr(0, 8), "1,2,3,4,");
  EXPECT_THROW(clsFunctions::f_sortstring(list + "5"), ConversionError);
}

TEST(f_isalpha, CountsCharactersNotBytes) {
  // Despite the name, only the length is tested, against inclusive bounds: the exclamation mark in
  // Hi! passes.
  EXPECT_TRUE(clsFunctions::f_isalpha("Hi!", 2, 30));
  EXPECT_TRUE(clsFunctions::f_isalpha("ab", 2, 2));
  EXPECT_FALSE(clsFunctions::f_isalpha("a", 2, 30));
  EXPECT_FALSE(clsFunctions::f_isalpha("abcd", 2, 3));
  EXPECT_TRUE(clsFunctions::f_isalpha("", 0, 0));
  // "Grüße": five characters in seven bytes.
  EXPECT_TRUE(
      clsFunctions::f_isalpha("Gr\xc3\xbc\xc3\x9f"
                              "e",
                              5, 5));
  // A byte count of seven would pass a minimum of six; the five characters must not.
  EXPECT_FALSE(
      clsFunctions::f_isalpha("Gr\xc3\xbc\xc3\x9f"
                              "e",
                              6, 30));
}

TEST(f_validate_email, NeedsAtSignDotAndSevenCharacters) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"a@b.com", true},
      {"a@bcdef", false},
      {"ab.cdef", false},
      {"a@b.co", false},
      {".@abcde", true},
      {"", false},
      {"\xc3\xa9@b.\xc3\xa9"
       "f",
       false},
      {"\xc3\xa9@b.\xc3\xa9"
       "fg",
       true},
  };
  // The dot may stand before the at sign, as in .@abcde. Length counts characters: the accented
  // address ending in f has six in eight bytes and fails, the one ending in g has seven and
  // passes.
  for (const auto& c : cases)
    EXPECT_EQ(clsFunctions::f_validate_email(c.address), c.valid) << c.address;
}

// A fixed identity: the names do not depend on the machine running the test.
class FixedIdentity final : public Identity {
 public:
  FixedIdentity(std::string computer, std::optional<std::string> user)
      : computer_(std::move(computer)), user_(std::move(user)) {}
  std::string computer_name() const override { return computer_; }
  std::optional<std::string> qualified_user_name() const override { return user_; }

 private:
  std::string computer_;
  std::optional<std::string> user_;
};

TEST(f_machinelogon, ComputerNameAndUserWithoutDomain) {
  const struct {
    std::string computer;
    std::optional<std::string> user;
    std::string one, two;
  } cases[] = {
      {"OFFICE", "OFFICE\\clerk", "OFFICE", "clerk"},
      {"desk", "clerk", "desk", "clerk"},
      {"desk", std::nullopt, "desk", "UNKNOWN"},
      {"desk", "A\\b\\c", "desk", "b\\c"},
      {std::string(40, 'h'), "D\\" + std::string(120, 'u'), std::string(31, 'h'),
       std::string(99, 'u')},
      {std::string("de\0sk", 5), std::string("D\\cl\0erk", 8), "desk", "clerk"},
      {"", "D\\x", "UNKNOWN", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.computer);
    const FixedIdentity identity(c.computer, c.user);
    const clsFunctions functions({.identity = &identity});
    // A name stops at its first NUL, and the computer name is cut to 31 characters. The user loses
    // only the part up to the first backslash, so A\b\c gives b\c; the limit of 99 does not count
    // that dropped part, as the case with 120 letters shows.
    EXPECT_EQ(functions.f_machinelogon(1), c.one);
    EXPECT_EQ(functions.f_machinelogon(2), c.two);
    EXPECT_EQ(functions.f_machinelogon(3), "UNKNOWN");
    EXPECT_EQ(functions.f_machinelogon(0), "UNKNOWN");
  }
  const clsFunctions nobody;
  EXPECT_EQ(nobody.f_machinelogon(1), "UNKNOWN");
  EXPECT_EQ(nobody.f_machinelogon(2), "UNKNOWN");
}

TEST(f_machinelogon, RealIdentityNamesThisComputer) {
  const SystemIdentity identity;
  const clsFunctions functions({.identity = &identity});
  const std::string computer = functions.f_machinelogon(1);
  EXPECT_FALSE(computer.empty());
  EXPECT_NE(computer, "UNKNOWN");
  EXPECT_EQ(computer.find('.'), std::string::npos);
  EXPECT_FALSE(functions.f_machinelogon(2).empty());
  if (const auto user = identity.qualified_user_name()) {
    EXPECT_EQ(user->substr(0, identity.computer_name().size() + 1),
              identity.computer_name() + "\\");
  }
}

// Records what the windows layer was asked to do, answering with a chosen value.
class RecordingTopMost final : public TopMostService {
 public:
  std::int32_t set_topmost(WindowHandle window, bool topmost) override {
    last_window = window;
    last_topmost = topmost;
    ++calls;
    // Any value but 0 would do: it shows whether the answer was passed on or replaced by 0.
    return 7;
  }
  WindowHandle last_window = 0;
  bool last_topmost = false;
  int calls = 0;
};

TEST(f_settopmostwindow, AnswersOnlyWhenPuttingOnTop) {
  RecordingTopMost topmost;
  const clsFunctions functions({.topmost = &topmost});
  EXPECT_EQ(functions.f_settopmostwindow(99, true), 7);
  EXPECT_EQ(topmost.last_window, 99u);
  EXPECT_TRUE(topmost.last_topmost);
  // Taking a window off the top still reaches the service, as the two calls show, but its 7 is
  // dropped and 0 returned.
  EXPECT_EQ(functions.f_settopmostwindow(99, false), 0);
  EXPECT_FALSE(topmost.last_topmost);
  EXPECT_EQ(topmost.calls, 2);
  EXPECT_EQ(clsFunctions().f_settopmostwindow(99, true), 0);
}

// 57 codes in all: 2 + 9 + 10 + 26 + 10. The gaps between the ranges are part of the rule: a key
// from them, such as 0x29 (41), must not count as input.
std::vector<int> expected_probe_order() {
  std::vector<int> keys{1, 2};
  for (int k = 32; k <= 40; ++k) keys.push_back(k);
  for (int k = 48; k <= 57; ++k) keys.push_back(k);
  for (int k = 65; k <= 90; ++k) keys.push_back(k);
  for (int k = 96; k <= 105; ++k) keys.push_back(k);
  return keys;
}

TEST(f_inputcheck, AsksTheFixedKeysInOrder) {
  test::ScriptedKeySource keys;
  const clsFunctions functions({.keys = &keys});
  EXPECT_FALSE(functions.f_inputcheck());
  EXPECT_EQ(keys.queries, expected_probe_order());
}

TEST(f_inputcheck, CountsOnlyKeysPressedAndReleased) {
  test::ScriptedKeySource keys;
  const clsFunctions functions({.keys = &keys});
  for (const int key : expected_probe_order()) {
    keys.clear();
    keys.tap(key);
    EXPECT_TRUE(functions.f_inputcheck()) << key;
    EXPECT_EQ(keys.queries.back(), key);
  }
  // Shift, Ctrl, Alt, Enter, Backspace, Tab, Escape, F1, punctuation, Num Lock: not asked.
  for (const int key :
       {0x10, 0x11, 0x12, 0x0D, 0x08, 0x09, 0x1B, 0x70, 0xBA, 0xBC, 0x90, 0x29, 0x6A}) {
    keys.clear();
    keys.tap(key);
    EXPECT_FALSE(functions.f_inputcheck()) << key;
  }
  // Held down at the moment of the probe: the answer is not exactly 1.
  keys.clear();
  keys.hold('A');
  EXPECT_FALSE(functions.f_inputcheck());
  // The probe during the hold has already seen this press, so letting go does not turn it into a
  // new one.
  keys.release('A');
  EXPECT_FALSE(functions.f_inputcheck());
}

TEST(f_inputcheck, StopsAtTheFirstHitSoLaterKeysCountNextTime) {
  test::ScriptedKeySource keys;
  const clsFunctions functions({.keys = &keys});
  keys.tap(kVkLeftButton);
  keys.tap('Z');
  EXPECT_TRUE(functions.f_inputcheck());
  EXPECT_EQ(keys.queries, std::vector<int>{kVkLeftButton});
  // The first call never got to Z, so its press is still waiting; this call finds it, and the next
  // finds nothing.
  EXPECT_TRUE(functions.f_inputcheck());
  EXPECT_EQ(keys.queries.back(), 'Z');
  EXPECT_FALSE(functions.f_inputcheck());
  EXPECT_FALSE(clsFunctions().f_inputcheck());
}

TEST(Scrambling, DecodeUndoesEncode) {
  const std::string texts[] = {
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      "abcdefghijklmnopqrstuvwxyz",
      "0123456789",
      "4711",
      "clerk",
      "5-Feb-2011 9:7",
      "Mixed Case & symbols #%?/=+\xc3\xbc\t!",
      "",
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text);
    const std::string scrambled = clsFunctions::f_encode(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(clsFunctions::f_decode(scrambled), text);
  }
  EXPECT_NE(clsFunctions::f_encode("clerk"), "clerk");
  // Every letter and digit changes, and to a distinct letter or digit.
  const std::string all(kScrambleAlphabet);
  const std::string scrambled = clsFunctions::f_encode(all);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_NE(scrambled[i], all[i]);
    EXPECT_NE(all.find(scrambled[i]), std::string::npos);
  }
  // Equal sorted lists prove the mapping one to one: if two characters shared a result, another
  // would be missing, and decoding could not undo it.
  std::string sorted_in = all, sorted_out = scrambled;
  std::sort(sorted_in.begin(), sorted_in.end());
  std::sort(sorted_out.begin(), sorted_out.end());
  EXPECT_EQ(sorted_in, sorted_out);
}

TEST(Scrambling, FollowsTheRotatedAlphabet) {
  EXPECT_EQ(kScrambleAlphabet.size(), 62u);
  for (std::size_t i = 0; i < kScrambleAlphabet.size(); ++i) {
    const std::string one(1, kScrambleAlphabet[i]);
    // The remainder wraps the end of the alphabet to its start: i = 61 gives the character at
    // kScrambleRotation - 1.
    EXPECT_EQ(clsFunctions::f_encode(one),
              std::string(1, kScrambleAlphabet[(i + kScrambleRotation) % 62]));
  }
}

TEST(Scrambling, KeepsSpacesDashesAndColonsInPlace) {
  const std::string stamp = "5-Feb-2011 9:7";
  const std::string scrambled = clsFunctions::f_encode(stamp);
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    const bool separator = stamp[i] == ' ' || stamp[i] == '-' || stamp[i] == ':';
    // Tests both directions: the separators at 1, 5, 10 and 12 stay, and the other ten characters
    // must change.
    EXPECT_EQ(scrambled[i] == stamp[i], separator) << i;
  }
}

}  // namespace
}  // namespace lumora

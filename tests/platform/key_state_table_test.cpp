/*
 * Drives a KeyStateTable directly, with no keyboard or display. A press pairs a physical key's
 * code with a virtual key, a release names the code alone, and a query answers a mask of kKeyDown
 * and kKeyPressedSince. A query also changes the table: once the key is up, the first one uses up
 * the press, so the order and number of queries matter in these tests. The last two tests compare
 * the summaries quiet() and activity_waiting() with what queries would answer.
 */
#include "platform/key_state_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/key_state.h"

namespace lumora {
namespace {

// Virtual keys of letters run in alphabetical order from A, so Q, the 17th letter, is 16 past it.
constexpr int kVkQ = kVkA + 16;

TEST(KeyStateTable, TapBetweenQueriesAnswersOneOnceThenZero) {
  KeyStateTable table;
  table.press(30, kVkA);
  table.release(30);
  EXPECT_EQ(table.query(kVkA), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkA), 0);
}

TEST(KeyStateTable, KeyHeldThroughQueriesCountsOnceAtTheFirstQueryAfterRelease) {
  KeyStateTable table;
  table.press(30, kVkA);
  EXPECT_EQ(table.query(kVkA), kKeyDown | kKeyPressedSince);
  // Asking while the key is down must not use up the press, or the query after the release would
  // answer 0 and the keystroke would be lost.
  EXPECT_EQ(table.query(kVkA), kKeyDown | kKeyPressedSince);
  table.release(30);
  EXPECT_EQ(table.query(kVkA), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkA), 0);
}

TEST(KeyStateTable, RepeatedPressOfAHeldKeyIsNotANewPress) {
  KeyStateTable table;
  table.press(30, kVkA);
  table.release(30);
  ASSERT_EQ(table.query(kVkA), kKeyPressedSince);
  table.press(16, kVkQ);
  table.press(16, kVkQ);  // auto-repeat
  // One release must end both presses. If the repeat counted as a second holder, Q would still
  // answer kKeyDown here.
  table.release(16);
  EXPECT_EQ(table.query(kVkQ), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkQ), 0);
}

TEST(KeyStateTable, KeyStaysDownWhileAnyOfItsPhysicalKeysIsDown) {
  KeyStateTable table;
  table.press(1, kVkSpace);
  table.press(2, kVkSpace);
  // Codes 1 and 2 both hold Space. Releasing one leaves a holder, so kKeyDown stays until the
  // second release.
  table.release(1);
  EXPECT_EQ(table.query(kVkSpace), kKeyDown | kKeyPressedSince);
  table.release(2);
  EXPECT_EQ(table.query(kVkSpace), kKeyPressedSince);
}

TEST(KeyStateTable, ReleaseUndoesThePressOfTheSameCodeEvenIfItsMeaningChanged) {
  KeyStateTable table;
  table.press(79, kVkNumpad0 + 1);
  table.release(79);  // NumLock toggled in between: the release still finds keypad 1
  EXPECT_EQ(table.query(kVkNumpad0 + 1), kKeyPressedSince);
}

TEST(KeyStateTable, UnaskedKeysAndUnknownCodesChangeNothing) {
  KeyStateTable table;
  // Virtual key 0 marks a key nobody asks about. Its press must leave no trace, not even at
  // query(0), which the loop below includes.
  table.press(42, 0);  // Shift
  table.release(99);   // never pressed
  for (int vk = 0; vk < KeyStateTable::kVirtualKeys; ++vk) EXPECT_EQ(table.query(vk), 0) << vk;
  EXPECT_EQ(table.query(-1), 0);
  EXPECT_EQ(table.query(4096), 0);
}

TEST(KeyStateTable, ReleaseIfFreesTheMatchingHeldKeysOnly) {
  KeyStateTable table;
  // The upper 16 bits tell the two keys apart: 0x10001 >> 16 is 1 and 0x20001 >> 16 is 2, while
  // the lower half is 1 in both. The predicate below therefore frees A and leaves Space held.
  table.press(0x10001, kVkA);
  table.press(0x20001, kVkSpace);
  table.release_if([](std::uint32_t code) { return (code >> 16) == 1; });
  EXPECT_EQ(table.query(kVkA), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkSpace), kKeyDown | kKeyPressedSince);
}

// quiet() lets a probe stop early, so it must hold exactly when asking every key would
// answer 0 (and so change nothing).
TEST(KeyStateTable, QuietExactlyWhenEveryKeyWouldAnswerZero) {
  KeyStateTable table;
  const auto every_answer_zero = [&table] {
    // The queries go to a copy because they use up presses. Asking the table itself would clear
    // what the later steps build on.
    KeyStateTable asked = table;
    for (int vk = 0; vk < KeyStateTable::kVirtualKeys; ++vk) {
      if (asked.query(vk) != 0) return false;
    }
    return true;
  };
  // The steps run in order on one table, so each expected value depends on the rows above it.
  const struct {
    const char* step;
    std::function<void()> act;
    bool quiet;
  } steps[] = {
      {"a fresh table", [] {}, true},
      {"A pressed", [&] { table.press(30, kVkA); }, false},
      {"A asked while down", [&] { table.query(kVkA); }, false},
      {"A released", [&] { table.release(30); }, false},
      {"A asked after its release", [&] { table.query(kVkA); }, true},
      {"a key nobody asks about", [&] { table.press(59, 0); }, true},
      {"F1 held", [&] { table.press(67, 0x70); }, false},
      {"F1 released unasked", [&] { table.release(67); }, false},
      {"F1 asked", [&] { table.query(0x70); }, true},
      {"two taps",
       [&] {
         // Two presses now wait. Asking about A leaves the one at kVkA + 1, so quiet() must stay
         // false until that is asked about too.
         table.press(30, kVkA), table.release(30), table.press(48, kVkA + 1), table.release(48);
       },
       false},
      {"one of them asked", [&] { table.query(kVkA); }, false},
      {"the other asked", [&] { table.query(kVkA + 1); }, true},
      {"a device's keys held", [&] { table.press(0x10001, kVkSpace); }, false},
      {"the device gone, its key asked",
       [&] {
         // Freeing the device's key leaves its press waiting, as a release does, so the query is
         // still needed before the table is quiet.
         table.release_if([](std::uint32_t code) { return (code >> 16) == 1; });
         table.query(kVkSpace);
       },
       true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    EXPECT_EQ(table.quiet(), s.quiet);
    EXPECT_EQ(table.quiet(), every_answer_zero());
  }
}

// Activity waits exactly when a query would answer "pressed since, up now": what a probe
// counts.
TEST(KeyStateTable, ActivityWaitsOnlyForAKeyPressedSinceItsQueryAndUpAgain) {
  struct Case {
    const char* what;
    std::function<void(KeyStateTable&)> steps;
    bool waits;
  };
  const Case cases[] = {
      {"nothing", [](KeyStateTable&) {}, false},
      {"a tap", [](KeyStateTable& t) { t.press(30, kVkA), t.release(30); }, true},
      {"a key held", [](KeyStateTable& t) { t.press(30, kVkA); }, false},
      {"a key held, queried, then let go",
       [](KeyStateTable& t) { t.press(30, kVkA), t.query(kVkA), t.release(30); }, true},
      {"a tap already queried",
       [](KeyStateTable& t) { t.press(30, kVkA), t.release(30), t.query(kVkA); }, false},
      {"one key of two still down on the same virtual key",
       [](KeyStateTable& t) { t.press(1, kVkSpace), t.press(2, kVkSpace), t.release(1); }, false},
      {"a tap beside a held key",
       [](KeyStateTable& t) { t.press(16, kVkQ), t.press(30, kVkA), t.release(30); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh table for each case keeps a press left waiting by one from counting in the next.
    KeyStateTable table;
    c.steps(table);
    EXPECT_EQ(table.activity_waiting(), c.waits);
  }
}

}  // namespace
}  // namespace lumora

#include "platform/key_state_table.h"

#include <gtest/gtest.h>

#include "platform/key_state.h"

namespace lumora {
namespace {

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
  table.release(16);
  EXPECT_EQ(table.query(kVkQ), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkQ), 0);
}

TEST(KeyStateTable, KeyStaysDownWhileAnyOfItsPhysicalKeysIsDown) {
  KeyStateTable table;
  table.press(1, kVkSpace);
  table.press(2, kVkSpace);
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
  table.press(42, 0);  // Shift
  table.release(99);   // never pressed
  for (int vk = 0; vk < KeyStateTable::kVirtualKeys; ++vk) EXPECT_EQ(table.query(vk), 0) << vk;
  EXPECT_EQ(table.query(-1), 0);
  EXPECT_EQ(table.query(4096), 0);
}

TEST(KeyStateTable, ReleaseIfFreesTheMatchingHeldKeysOnly) {
  KeyStateTable table;
  table.press(0x10001, kVkA);
  table.press(0x20001, kVkSpace);
  table.release_if([](std::uint32_t code) { return (code >> 16) == 1; });
  EXPECT_EQ(table.query(kVkA), kKeyPressedSince);
  EXPECT_EQ(table.query(kVkSpace), kKeyDown | kKeyPressedSince);
}

}  // namespace
}  // namespace lumora

#include "platform/virtual_key_map.h"

#include <linux/input-event-codes.h>

#include <array>

#include "platform/key_state.h"

namespace lumora {

namespace {

constexpr int kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24;
constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27;

// Letters in the order of their evdev codes, row by row of a US keyboard.
struct LetterRow {
  unsigned first_code;
  const char* letters;
};
constexpr std::array<LetterRow, 3> kLetterRows{{
    {KEY_Q, "QWERTYUIOP"},
    {KEY_A, "ASDFGHJKL"},
    {KEY_Z, "ZXCVBNM"},
}};

int keypad_digit_of(unsigned code) {
  switch (code) {
    case KEY_KP0:
      return 0;
    case KEY_KP1:
      return 1;
    case KEY_KP2:
      return 2;
    case KEY_KP3:
      return 3;
    case KEY_KP4:
      return 4;
    case KEY_KP5:
      return 5;
    case KEY_KP6:
      return 6;
    case KEY_KP7:
      return 7;
    case KEY_KP8:
      return 8;
    case KEY_KP9:
      return 9;
    default:
      return -1;
  }
}

}  // namespace

int vk_for_keypad_digit(int digit, bool numlock) {
  if (digit < 0 || digit > 9) return 0;
  if (numlock) return kVkNumpad0 + digit;
  constexpr std::array<int, 10> kNavigation{0, kVkEnd,   kVkDown, kVkNext, kVkLeft,
                                            0, kVkRight, kVkHome, kVkUp,   kVkPrior};
  const int navigation = kNavigation[static_cast<unsigned>(digit)];
  return navigation != 0 ? navigation : kVkNumpad0 + digit;
}

int vk_for_evdev_code(unsigned code, bool numlock) {
  switch (code) {
    case BTN_LEFT:
      return kVkLeftButton;
    case BTN_RIGHT:
      return kVkRightButton;
    case KEY_SPACE:
      return kVkSpace;
    case KEY_PAGEUP:
      return kVkPrior;
    case KEY_PAGEDOWN:
      return kVkNext;
    case KEY_END:
      return kVkEnd;
    case KEY_HOME:
      return kVkHome;
    case KEY_LEFT:
      return kVkLeft;
    case KEY_UP:
      return kVkUp;
    case KEY_RIGHT:
      return kVkRight;
    case KEY_DOWN:
      return kVkDown;
    case KEY_0:
      return kVk0;
    default:
      break;
  }
  if (code >= KEY_1 && code <= KEY_9) return kVk0 + 1 + static_cast<int>(code - KEY_1);
  for (const LetterRow& row : kLetterRows) {
    for (unsigned i = 0; row.letters[i] != '\0'; ++i) {
      if (code == row.first_code + i) return row.letters[i];
    }
  }
  const int digit = keypad_digit_of(code);
  if (digit >= 0) return vk_for_keypad_digit(digit, numlock);
  return 0;
}

}  // namespace lumora

/*
 * Checks the two translations into virtual-key numbers, one from evdev codes and one from X
 * keysyms with a keycode, both taking the NumLock state. Each is driven by a table of inputs and
 * the expected number, where 0 stands for a key that must be ignored. A sweep over the evdev range
 * adds what single rows cannot show, that letters and digits come out in the right totals.
 */
#include "platform/virtual_key_map.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include "platform/key_state_x11.h"

#include <X11/keysym.h>

namespace lumora {
namespace {

struct EvdevCase {
  unsigned code;
  bool numlock;
  int vk;
};

TEST(VirtualKeyMap, EvdevCodesMapToTheProbeKeysAndNothingElse) {
  // NumLock matters for some keypad keys: KEY_KP7 without it gives 0x24, the same as KEY_HOME,
  // while KEY_KP0 and KEY_KP5 give 0x60 and 0x65 either way.
  const EvdevCase cases[] = {
      {BTN_LEFT, false, 0x01},   {BTN_RIGHT, false, 0x02},  {BTN_MIDDLE, false, 0},
      {KEY_SPACE, false, 0x20},  {KEY_PAGEUP, false, 0x21}, {KEY_PAGEDOWN, false, 0x22},
      {KEY_END, false, 0x23},    {KEY_HOME, false, 0x24},   {KEY_LEFT, false, 0x25},
      {KEY_UP, false, 0x26},     {KEY_RIGHT, false, 0x27},  {KEY_DOWN, false, 0x28},
      {KEY_0, false, '0'},       {KEY_1, false, '1'},       {KEY_9, false, '9'},
      {KEY_A, false, 'A'},       {KEY_Q, false, 'Q'},       {KEY_P, false, 'P'},
      {KEY_L, false, 'L'},       {KEY_Z, false, 'Z'},       {KEY_M, false, 'M'},
      {KEY_KP0, true, 0x60},     {KEY_KP5, true, 0x65},     {KEY_KP9, true, 0x69},
      {KEY_KP7, false, 0x24},    {KEY_KP1, false, 0x23},    {KEY_KP8, false, 0x26},
      {KEY_KP3, false, 0x22},    {KEY_KP0, false, 0x60},    {KEY_KP5, false, 0x65},
      {KEY_LEFTSHIFT, false, 0}, {KEY_LEFTCTRL, false, 0},  {KEY_LEFTALT, false, 0},
      {KEY_ENTER, false, 0},     {KEY_BACKSPACE, false, 0}, {KEY_TAB, false, 0},
      {KEY_F1, false, 0},        {KEY_COMMA, false, 0},     {KEY_SEMICOLON, false, 0},
      {KEY_KPDOT, true, 0},      {KEY_NUMLOCK, false, 0},   {KEY_KPENTER, false, 0},
  };
  for (const EvdevCase& c : cases) {
    EXPECT_EQ(vk_for_evdev_code(c.code, c.numlock), c.vk)
        << "code " << c.code << " numlock " << c.numlock;
  }
}

TEST(VirtualKeyMap, EveryLetterAndDigitHasOneEvdevKey) {
  int letters = 0, digits = 0;
  for (unsigned code = 0; code <= KEY_MAX; ++code) {
    // Keypad results start at 0x60 and arrow results end at 0x28, so neither falls among '0' to
    // '9' (0x30 to 0x39) or the letters and upsets the totals.
    const int vk = vk_for_evdev_code(code, false);
    letters += vk >= 'A' && vk <= 'Z';
    digits += vk >= '0' && vk <= '9';
  }
  EXPECT_EQ(letters, 26);
  EXPECT_EQ(digits, 10);
}

struct XCase {
  unsigned long level0, level1;
  unsigned keycode;
  bool numlock;
  int vk;
};

TEST(VirtualKeyMap, XKeysMapByKeysymWithKeypadAndLayoutRules) {
  // The keysym decides first, on either level: ampersand with 1 gives '1'. A Cyrillic letter falls
  // back to its keycode, so 38, which carries XK_a in the first row, gives 'A', while 59, the
  // comma key, gives 0.
  const XCase cases[] = {
      {XK_a, XK_A, 38, false, 'A'},
      {XK_z, XK_Z, 52, false, 'Z'},
      {XK_1, XK_exclam, 10, false, '1'},
      {XK_ampersand, XK_1, 10, false, '1'},  // AZERTY top row
      {XK_space, XK_space, 65, false, 0x20},
      {XK_Prior, 0UL, 112, false, 0x21},
      {XK_Down, 0UL, 116, false, 0x28},
      {XK_KP_End, XK_KP_1, 87, true, 0x61},
      {XK_KP_End, XK_KP_1, 87, false, 0x23},
      {XK_KP_Insert, XK_KP_0, 90, false, 0x60},
      {XK_Cyrillic_ef, XK_Cyrillic_EF, 38, false, 'A'},  // by place on the keyboard
      {XK_Shift_L, 0UL, 50, false, 0},
      {XK_Return, 0UL, 36, false, 0},
      {XK_F1, 0UL, 67, false, 0},
      {XK_comma, XK_less, 59, false, 0},
      {XK_Tab, XK_ISO_Left_Tab, 23, false, 0},
      {XK_Cyrillic_be, XK_Cyrillic_BE, 59, false, 0},  // on the comma key: not a letter there
  };
  for (const XCase& c : cases) {
    // std::hex stays in force on the stream, so std::dec has to be set again before the keycode.
    EXPECT_EQ(vk_for_x_key(c.level0, c.level1, c.keycode, c.numlock), c.vk)
        << "keysym 0x" << std::hex << c.level0 << " keycode " << std::dec << c.keycode;
  }
}

}  // namespace
}  // namespace lumora

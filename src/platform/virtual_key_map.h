#pragma once

namespace lumora {

// Virtual-key code of keypad digit key `digit` (0-9). With NumLock on it is the keypad
// digit; with NumLock off the key answers as the navigation key it then acts as (7 Home,
// 8 Up, 9 Page Up, 4 Left, 6 Right, 1 End, 2 Down, 3 Page Down). Keypad 0 (Insert) and 5
// (Begin) have no counterpart among the keys the probe asks about, so they keep their digit
// code and every keypad key counts whatever the NumLock state.
int vk_for_keypad_digit(int digit, bool numlock);

// Virtual-key code of a Linux input event key code (KEY_*, BTN_*) on a US layout; 0 for
// every key the probe does not ask about (Shift, Enter, F1, punctuation...).
int vk_for_evdev_code(unsigned code, bool numlock);

}  // namespace lumora

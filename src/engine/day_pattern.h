#pragma once

#include <array>
#include <string>

namespace lumora {

inline constexpr int kMinutesPerDay = 1440;

// Today's usage pattern, a letter a minute: no tick yet ('\0', written "X"), "X" no data,
// "L" the program ran, "A" the keyboard was used. A minute only ever moves up that order.
class DayPattern {
 public:
  char value(int minute) const { return minutes_.at(static_cast<std::size_t>(minute)); }
  // As a stored pattern gives it, letter by letter.
  void set(int minute, char letter) { minutes_.at(static_cast<std::size_t>(minute)) = letter; }
  void clear() { minutes_.fill('\0'); }

  // A tick of a running program in the minute.
  void mark_running(int minute);
  // A tick that saw the keyboard used in the minute.
  void mark_used(int minute);

  // The 1440 letters of the pattern text.
  std::string text() const;
  int used_minutes() const;
  // The first and the last minute of use; 0 without any.
  int first_used() const;
  int last_used() const;
  // The longest run of minutes used, or of minutes the program ran unused (a run of one
  // minute is no run: 0).
  int longest_used_run() const;
  int longest_running_run() const;

 private:
  int longest_run_of(char letter) const;

  std::array<char, kMinutesPerDay> minutes_{};
};

}  // namespace lumora

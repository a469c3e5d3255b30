#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/identity.h"
#include "platform/key_state.h"
#include "platform/shell.h"
#include "platform/window_services.h"

namespace lumora {

// The scrambling of the report address: a character maps to the one kScrambleRotation
// places further along kScrambleAlphabet (wrapping round). The vendor's report page undoes
// it with the same pair, so neither may change.
inline constexpr std::string_view kScrambleAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::size_t kScrambleRotation = 23;

// A duration split as f_secs2english splits it; not valid for a duration too large to tell.
struct DurationParts {
  bool valid = false;
  long long days = 0;
  long long hours = 0;
  long long minutes = 0;
  long long seconds = 0;
};

// The machine services the utilities reach. Any may be null: the operation that needs it
// then answers as if the service had failed (no key pressed, no name, nothing opened);
// without a clock the system clock is read.
struct FunctionServices {
  const Clock* clock = nullptr;
  KeyStateSource* keys = nullptr;
  const Identity* identity = nullptr;
  Shell* shell = nullptr;
  TopMostService* topmost = nullptr;
};

// The stateless operations shared by the engine and the windows: time arithmetic and
// formatting, text and identity operations, the keyboard probe and the shell calls.
class clsFunctions {
 public:
  explicit clsFunctions(FunctionServices services = {});

  // --- time arithmetic and formatting ---
  // The minute of the day now (hour * 60 + minute of one clock reading).
  std::int16_t f_now2mins() const;
  // "hh:mm", 24-hour, both parts at least two digits; a day or more is not wrapped.
  static std::string f_mins2hhmm(std::int16_t iMinutes);
  // "h:mm", 12-hour, optionally with " am" / " pm"; a fraction of a minute is rounded
  // (half to even) before the hour is taken.
  static std::string f_mins2time(double iMinutes, bool showAMPM);
  // English duration text, e.g. "1 hour 1 minute 1 second", "no data".
  static std::string f_secs2english(double iSecs, bool bHideSeconds);
  // The days, hours, minutes and seconds f_secs2english words, for windows that word them
  // in the user's language.
  static DurationParts f_secs2parts(double iSecs);
  // (nValue / nCeiling) rounded up (RoundUp true) or down to a whole number, times
  // nCeiling; 0 for a text that is not a number and for a zero step.
  static double f_round2value(double nValue, double nCeiling, bool RoundUp);
  static double f_round2value(const std::string& nValue, double nCeiling, bool RoundUp);
  // "ddmmyyyy" of a serial date.
  static std::string f_formatdate(double dDate);
  // "Jan".."Dec"; the empty text outside 1..12. iAbbrv does not change the result.
  static std::string f_monthname(std::int16_t iMonth, bool iAbbrv = true);

  // --- text, identity and shell operations ---
  // Run-length form: "XXXAA" -> "3X2A".
  static std::string f_reduce(const std::string& sIn);
  // Comma-separated whole numbers sorted ascending; throws ConversionError on an empty
  // item, one that is not a 16-bit number, or a 100th item.
  static std::string f_sortstring(const std::string& sIn);
  // True when the text has between iMin and iMax characters (UTF-8 code points).
  static bool f_isalpha(const std::string& sIn, std::int16_t iMin, std::int16_t iMax);
  // True when the text has an "@", a "." and at least 7 characters.
  static bool f_validate_email(const std::string& sEmail);
  // 1: the computer name (at most 31 characters); 2: the user name without its domain (at
  // most 99); else "UNKNOWN". A name that cannot be found is "UNKNOWN".
  std::string f_machinelogon(std::int16_t uRequest) const;
  // Opens the address in the browser ("http://" put in front unless it begins with "http",
  // in any letter case); true when the opener was started.
  bool f_openbrowser(std::string URL) const;
  // Puts the window into or out of the top-most band; the window manager's answer when
  // putting it on top, else 0 (also without a service).
  std::int32_t f_settopmostwindow(WindowHandle hwnd, bool Topmost) const;

  // --- keyboard probe ---
  // One probe of the keyboard and the two main mouse buttons: true at the first key that
  // was pressed since the previous probe and is not held down now.
  bool f_inputcheck() const;

  // --- scrambling of the report address ---
  // Letters and digits substituted through kScrambleAlphabet; every other byte unchanged.
  static std::string f_encode(const std::string& sIn);
  static std::string f_decode(const std::string& sIn);

 private:
  FunctionServices services_;
};

}  // namespace lumora

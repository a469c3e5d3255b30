#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace lumora::words {

// The texts the engine keeps in fixed English (its "...english" statistics), worded again
// from the numbers in the user's language. In English each gives exactly what the engine
// writes, so an English desktop reads as before.

// A duration as days, hours, minutes and seconds ("1 hour 1 minute 1 second"; "0 seconds";
// "no data" for a fraction of a second, or for seconds alone when they are hidden).
QString duration(double seconds, bool hide_seconds);
// "Micro Pause" for type 1, otherwise "Rest Break", as the engine names the next break.
QString break_type(std::int16_t type);
// "Yes" or "No".
QString yes_no(bool yes);
// A minute of the day as a clock time: "hh:mm" in English and where no locale is known,
// else the user's short time format (12 or 24 hours).
QString clock_time(int minute_of_day);
// The schedule list's clock time: "h:mm am" / "h:mm pm" in English, else as clock_time.
QString schedule_time(double minute_of_day);

// Whether Lumora speaks English (no translation of the user's language is installed): the
// windows then show the engine's own English texts as they stand, and the clock times and
// dates keep their fixed formats. Otherwise the windows word the engine's numbers in the
// user's language, and the clock times and dates follow the locale.
bool english_interface();
// Set by install_translations for the language it installed ("en" for English).
void set_interface_language(const QString& language);
bool fixed_formats();

// The engine's English text as it stands in an English interface, else the text `worded`
// makes in the user's language.
template <typename Worded>
QString engine_text(const std::string& english, Worded worded) {
  if (english_interface()) return QString::fromStdString(english);
  return worded();
}

// How the last break of a type is noted on the Next Message page and in the break window.
enum class BreakNote { checked, ended };
// "Last Micro Pause check was at 10:21", "Last Rest Break ended at 10:21".
QString last_break(std::int16_t type, BreakNote note, int minute_of_day);
// The engine's sentence on the last break of a type worded again: `note` 1 a check, 2 an
// end, at the serial date `when`. Empty while the engine's sentence is; the engine's own
// sentence in an English interface and for any other note (one written without saying how
// it came about).
QString last_break_line(std::int16_t type, const std::string& english, std::int16_t note,
                        double when);

}  // namespace lumora::words

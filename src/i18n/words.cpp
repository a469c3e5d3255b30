#include "i18n/words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>
#include <QTranslator>

#include "platform/clock.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora::words {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Qt takes a plural count as an int; a duration beyond it is no one's break.
int count(long long value) {
  constexpr long long kMost = 2'000'000'000;
  return static_cast<int>(value > kMost ? kMost : (value < -kMost ? -kMost : value));
}

QString part(const char* form, long long value) {
  const int n = count(value);
  if (n >= 0) return QCoreApplication::translate("Duration", form, nullptr, n);
  // Qt words no negative count; no caller passes one, but it reads as the English words do,
  // with the plural and a minus sign ("-1 seconds").
  const int shown = n == -1 ? 2 : -n;
  QString text = QCoreApplication::translate("Duration", form, nullptr, shown);
  const QString digits = QString::number(shown);
  const qsizetype at = text.indexOf(digits);
  if (at >= 0) text.replace(at, digits.size(), QString::number(n));
  return text;
}

QString locale_time(int minute_of_day) {
  const QTime time(((minute_of_day / 60) % 24 + 24) % 24, (minute_of_day % 60 + 60) % 60);
  return QLocale().toString(time, QLocale::ShortFormat);
}

}  // namespace

namespace {
bool g_english_interface = true;
}  // namespace

bool english_interface() { return g_english_interface; }

void set_interface_language(const QString& language) {
  g_english_interface = language.isEmpty() || language == QLatin1String("en") ||
                        language.startsWith(QLatin1String("en_"));
}

bool fixed_formats() { return english_interface(); }

QString duration(double seconds, bool hide_seconds) {
  if (english_interface()) return qs(clsFunctions::f_secs2english(seconds, hide_seconds));
  const DurationParts parts = clsFunctions::f_secs2parts(seconds);
  if (!parts.valid) return QCoreApplication::translate("Duration", "no data");
  QStringList words;
  // The parts of a duration such as "1 day 2 hours 5 minutes".
  if (parts.days != 0) words << part(QT_TRANSLATE_N_NOOP("Duration", "%n day(s)"), parts.days);
  if (parts.hours != 0) words << part(QT_TRANSLATE_N_NOOP("Duration", "%n hour(s)"), parts.hours);
  if (parts.minutes != 0)
    words << part(QT_TRANSLATE_N_NOOP("Duration", "%n minute(s)"), parts.minutes);
  if (!hide_seconds && parts.seconds != 0)
    words << part(QT_TRANSLATE_N_NOOP("Duration", "%n second(s)"), parts.seconds);
  if (words.isEmpty()) {
    if (seconds == 0) return QCoreApplication::translate("Duration", "%n second(s)", nullptr, 0);
    //: A duration too short to tell with the units shown, or one that cannot be told
    return QCoreApplication::translate("Duration", "no data");
  }
  //: Joins the parts of a duration: "1 hour" and "5 minutes" give "1 hour 5 minutes"
  const QString separator = QCoreApplication::translate("Duration", " ", "between duration parts");
  return words.join(separator);
}

QString break_type(std::int16_t type) {
  return type == 1 ? QCoreApplication::translate("Breaks", "Micro Pause")
                   : QCoreApplication::translate("Breaks", "Rest Break");
}

QString yes_no(bool yes) {
  return yes ? QCoreApplication::translate("Breaks", "Yes", "the next break is required")
             : QCoreApplication::translate("Breaks", "No", "the next break is required");
}

QString clock_time(int minute_of_day) {
  if (fixed_formats())
    return qs(clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(minute_of_day)));
  return locale_time(minute_of_day);
}

QString schedule_time(double minute_of_day) {
  if (fixed_formats()) return qs(clsFunctions::f_mins2time(minute_of_day, true));
  return locale_time(static_cast<int>(round_half_even(minute_of_day)));
}

QString last_break(std::int16_t type, BreakNote note, int minute_of_day) {
  const QString at = clock_time(minute_of_day);
  if (type == 1) {
    return note == BreakNote::checked
               ? QCoreApplication::translate("Breaks", "Last Micro Pause check was at %1").arg(at)
               : QCoreApplication::translate("Breaks", "Last Micro Pause ended at %1").arg(at);
  }
  return note == BreakNote::checked
             ? QCoreApplication::translate("Breaks", "Last Rest Break check was at %1").arg(at)
             : QCoreApplication::translate("Breaks", "Last Rest Break ended at %1").arg(at);
}

QString last_break_line(std::int16_t type, const std::string& english, std::int16_t note,
                        double when) {
  if (english.empty()) return {};
  if (english_interface() || (note != 1 && note != 2)) return qs(english);
  const LocalTime at = from_serial_date(when);
  return last_break(type, note == 1 ? BreakNote::checked : BreakNote::ended,
                    at.hour * 60 + at.minute);
}

}  // namespace lumora::words

namespace {

// English words its plurals through a translation of its own ("%n minute(s)" is "1 minute"
// and "2 minutes"), built in and installed with every application object, so English never
// depends on an installed file, and a text a language has not translated yet still reads as
// proper English.
void install_english_plurals() {
  auto* english = new QTranslator(QCoreApplication::instance());
  if (english->load(QStringLiteral(":/i18n/lumora_en.qm"))) {
    QCoreApplication::installTranslator(english);
  } else {
    delete english;
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_english_plurals)

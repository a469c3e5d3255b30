#include "app/history_day_words.h"

#include <QCoreApplication>
#include <QLocale>

#include "i18n/words.h"
#include "platform/clock.h"

namespace lumora::history_words {
namespace {

const char* const kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

long serial_of(const CalendarDay& day) {
  return serial_day(to_serial_date(LocalTime{day.year, day.month, day.day, 0, 0, 0}));
}

}  // namespace

QDate qt_date(const CalendarDay& day) { return {day.year, day.month, day.day}; }

// 30 December 1899, serial day 0, was a Saturday. In the user's language where the locale
// is not English.
QString weekday_of(const CalendarDay& day) {
  if (!words::fixed_formats())
    return QLocale().dayName(qt_date(day).dayOfWeek(), QLocale::ShortFormat);
  return QString::fromLatin1(kWeekdays[(serial_of(day) % kDaysPerWeek + 6) % kDaysPerWeek]);
}

QString month_of(const CalendarDay& day) {
  if (!words::fixed_formats())
    return QLocale().standaloneMonthName(day.month, QLocale::ShortFormat);
  return QString::fromLatin1(kMonths[day.month - 1]);
}

QString day_and_month(const CalendarDay& date) {
  //: A day on the history's scale: the day of the month and the month's short name, "7 Feb"
  return QCoreApplication::translate("HistoryView", "%1 %2", "day month")
      .arg(date.day)
      .arg(month_of(date));
}

}  // namespace lumora::history_words

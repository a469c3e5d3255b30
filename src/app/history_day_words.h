#pragma once

#include <QDate>
#include <QString>

#include "persistence/usage_history.h"

// The dates and day names the history's pictures and figures share.
namespace lumora::history_words {

constexpr int kDaysPerWeek = 7;

QDate qt_date(const CalendarDay& day);
QString weekday_of(const CalendarDay& day);
QString month_of(const CalendarDay& day);
QString day_and_month(const CalendarDay& date);

}  // namespace lumora::history_words

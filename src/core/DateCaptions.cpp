#include "core/DateCaptions.h"

#include <array>

namespace datedisplay {

namespace {
constexpr std::array<const char*, 12> kEnglishMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
}  // namespace

DateCaptions dateCaptionsFor(QDate today, const QLocale& locale) {
  DateCaptions captions;
  captions.WeekDay = locale.dayName(today.dayOfWeek(), QLocale::LongFormat);
  // The month's name on its own, not the form some languages use inside a date.
  captions.MonthNames = locale.standaloneMonthName(today.month(), QLocale::LongFormat);
  captions.DayNum = QString::number(today.day());
  captions.Yearlbl = QString::number(today.year());
  return captions;
}

QString englishMonthName(int month) { return QLatin1String(kEnglishMonthNames.at(month - 1)); }

QString monthNumber(int month) { return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')); }

}  // namespace datedisplay

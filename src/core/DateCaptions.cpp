#include "core/DateCaptions.h"

namespace datedisplay {

DateCaptions dateCaptionsFor(QDate today, const QLocale& locale) {
  DateCaptions captions;
  captions.WeekDay = locale.dayName(today.dayOfWeek(), QLocale::LongFormat);
  // The month's name on its own, not the form some languages use inside a date.
  captions.MonthNames = locale.standaloneMonthName(today.month(), QLocale::LongFormat);
  captions.DayNum = QString::number(today.day());
  captions.Yearlbl = QString::number(today.year());
  return captions;
}

}  // namespace datedisplay

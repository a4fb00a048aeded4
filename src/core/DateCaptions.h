#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace datedisplay {

// The four hidden date captions of the board, as GetDate leaves them.
struct DateCaptions {
  QString WeekDay;
  QString MonthNames;
  QString DayNum;
  QString Yearlbl;
};

// Today's weekday, month, day and year as the board's four date captions, in the locale's own
// words and letter case: full weekday and month names, the day without a leading zero.
DateCaptions dateCaptionsFor(QDate today, const QLocale& locale);

// "January" to "December" for months 1 to 12: the English names the captions are compared with.
QString englishMonthName(int month);

// "01" to "12": the number the attendance save writes in place of an English month name.
QString monthNumber(int month);

}  // namespace datedisplay

/*
 * Checks that dateCaptionsFor turns a date and a locale into four captions: the weekday and month
 * as the locale's full names, the day number without a leading zero, and the year, for English and
 * French.
 */
#include "core/DateCaptions.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include <ostream>

namespace {

struct Day {
  QDate date;
  QLocale::Language language;
  QString weekDay;
  QString month;
  QString day;
  QString year;
};

// Lets gtest name a failing case by its ISO date and language instead of printing the struct's raw
// bytes.
void PrintTo(const Day& day, std::ostream* out) {
  *out << day.date.toString(Qt::ISODate).toStdString() << ' '
       << QLocale::languageToString(day.language).toStdString();
}

class DateCaptionsFor : public ::testing::TestWithParam<Day> {};

TEST_P(DateCaptionsFor, AreTheLocalesFullNamesAndTheDayWithoutALeadingZero) {
  const Day& day = GetParam();
  const datedisplay::DateCaptions captions = datedisplay::dateCaptionsFor(day.date, QLocale(day.language));
  EXPECT_EQ(captions.WeekDay, day.weekDay);
  EXPECT_EQ(captions.MonthNames, day.month);
  EXPECT_EQ(captions.DayNum, day.day);
  EXPECT_EQ(captions.Yearlbl, day.year);
}

// The single-digit days 1, 7 and 9 test that there is no leading zero. The French accented months
// are built from UTF-16 escapes, so the expected text does not depend on how this source file is
// encoded.
INSTANTIATE_TEST_SUITE_P(
    Days, DateCaptionsFor,
    ::testing::Values(
        Day{QDate(2012, 3, 1), QLocale::English, "Thursday", "March", "1", "2012"},
        Day{QDate(2012, 3, 1), QLocale::French, "jeudi", "mars", "1", "2012"},
        Day{QDate(2012, 5, 7), QLocale::English, "Monday", "May", "7", "2012"},
        Day{QDate(2026, 2, 9), QLocale::French, "lundi", QString::fromUtf16(u"f\u00e9vrier"), "9",
            "2026"},
        Day{QDate(2031, 12, 28), QLocale::English, "Sunday", "December", "28", "2031"},
        Day{QDate(2031, 8, 31), QLocale::French, "dimanche", QString::fromUtf16(u"ao\u00fbt"),
            "31", "2031"}));

}  // namespace

/*
 * Builds the board's date row and shows the pictures that match the date captions.
 * createDatePictures places every weekday, month, day and year picture, with the English and
 * French name pictures of a weekday or month at one spot. ResetDate hides them all. PickADay then
 * compares each caption with the known texts and shows the picture that matches. Day pictures are
 * only ever shown, so ResetDate has to run first or an earlier day stays visible.
 */
#include "datedisplay/DatePictures.h"

#include "platform/Controls.h"
#include "platform/Picture.h"

#include <QRectF>

namespace datedisplay {

namespace {

// The board's date row. Weekday and month pictures of both languages lie on top of one another.
// Sunday and days 1 to 30 sit one pixel higher than the rest of the row, as the board was drawn.
constexpr double kWeekdayLeft = 1920;
constexpr double kMonthLeft = 4800;
constexpr double kDayLeft = 7680;
constexpr double kYearLeft = 8640;
constexpr double kRowTop = 840;
constexpr double kRaisedTop = 825;
constexpr double kNameWidth = 2835;
constexpr double kDayWidth = 930;
constexpr double kYearWidth = 1410;
constexpr double kRowHeight = 540;
// The year pictures run on from this year by array index: index 3 is 2014.
constexpr int kFirstYear = 2011;

// Control names of the English pictures, by weekday from Sunday at index 0; the French pictures
// are named FrenchDays(i) and FrenchMonths(i) instead.
const char* const kEnglishDayControls[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
const char* const kEnglishMonthControls[12] = {"Jan",  "Feb", "Mar",  "Apr", "May", "Jun",
                                               "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

// The texts the captions are compared with, exactly as the clock's locale writes them.
const char16_t* const kEnglishDayNames[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                             u"Thursday", u"Friday", u"Saturday"};
const char16_t* const kFrenchDayNames[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                                            u"jeudi",    u"vendredi", u"samedi"};
const char16_t* const kFrenchMonthNames[12] = {
    u"janvier", u"f\u00e9vrier", u"mars",      u"avril",   u"mai",      u"juin",
    u"juillet", u"ao\u00fbt",    u"septembre", u"octobre", u"novembre", u"d\u00e9cembre"};

// Days 1 and 2 take a lowercase prefix and every other day an uppercase one: day 3 gives "Day3".
QString dayControl(int day) {
  if (day == 1 || day == 2) {
    return QStringLiteral("day%1").arg(day);
  }
  return QStringLiteral("Day%1").arg(day);
}

// Only 2011 and 2012 have spelled-out names; later years use their last two digits, so 2014 gives
// "two14".
QString yearControl(int year) {
  if (year == 2011) {
    return QStringLiteral("twoeleven");
  }
  if (year == 2012) {
    return QStringLiteral("twotwelve");
  }
  return QStringLiteral("two%1").arg(year % 100);
}

// Every entry must point at a picture, as createDatePictures leaves it.
template <std::size_t N>
void hideAll(std::array<platform::Picture*, N>& group) {
  for (platform::Picture* picture : group) {
    picture->hide();
  }
}

// A matching caption settles its whole group: its own picture shown, every other one hidden.
template <std::size_t N>
void showOnly(std::array<platform::Picture*, N>& group, std::size_t index) {
  // When several calls match in one group, the last call decides which picture stays shown.
  for (std::size_t i = 0; i < N; ++i) {
    group[i]->setVisible(i == index);
  }
}

}  // namespace

DatePictures createDatePictures(QWidget* board, platform::Pictures& pictures) {
  DatePictures dates;
  for (int i = 0; i < 7; ++i) {
    // Only the English Sunday is raised; every French weekday, dimanche included, sits at the row
    // top.
    const double top = i == 0 ? kRaisedTop : kRowTop;
    dates.englishDays[i] = platform::addPicture(board, pictures, kEnglishDayControls[i],
                                                QStringLiteral("date-weekday-en-%1").arg(i),
                                                QRectF(kWeekdayLeft, top, kNameWidth, kRowHeight));
  }
  for (int i = 0; i < 7; ++i) {
    dates.FrenchDays[i] =
        platform::addPicture(board, pictures, QStringLiteral("FrenchDays(%1)").arg(i),
                             QStringLiteral("date-weekday-fr-%1").arg(i),
                             QRectF(kWeekdayLeft, kRowTop, kNameWidth, kRowHeight));
  }
  for (int i = 0; i < 12; ++i) {
    dates.englishMonths[i] = platform::addPicture(
        board, pictures, kEnglishMonthControls[i], QStringLiteral("date-month-en-%1").arg(i + 1),
        QRectF(kMonthLeft, kRowTop, kNameWidth, kRowHeight));
  }
  for (int i = 0; i < 12; ++i) {
    dates.FrenchMonths[i] =
        platform::addPicture(board, pictures, QStringLiteral("FrenchMonths(%1)").arg(i),
                             QStringLiteral("date-month-fr-%1").arg(i + 1),
                             QRectF(kMonthLeft, kRowTop, kNameWidth, kRowHeight));
  }
  for (int day = 1; day <= 31; ++day) {
    // Day 31 alone sits at the row top.
    const double top = day == 31 ? kRowTop : kRaisedTop;
    dates.days[day - 1] = platform::addPicture(board, pictures, dayControl(day),
                                               QStringLiteral("date-day-%1").arg(day),
                                               QRectF(kDayLeft, top, kDayWidth, kRowHeight));
  }
  // The number of year pictures follows the size of the years array.
  for (std::size_t i = 0; i < dates.years.size(); ++i) {
    const int year = kFirstYear + static_cast<int>(i);
    dates.years[i] = platform::addPicture(board, pictures, yearControl(year),
                                          QStringLiteral("date-year-%1").arg(year),
                                          QRectF(kYearLeft, kRowTop, kYearWidth, kRowHeight));
  }
  return dates;
}

void ResetDate(DatePictures& dates) {
  hideAll(dates.englishDays);
  hideAll(dates.FrenchDays);
  hideAll(dates.englishMonths);
  hideAll(dates.FrenchMonths);
  hideAll(dates.days);
  hideAll(dates.years);
}

// Only English names are matched; a French or unknown weekday leaves every picture as it was.
void GetWeekDay(DatePictures& dates, const QString& weekDay) {
  for (std::size_t i = 0; i < 7; ++i) {
    if (weekDay == QStringView(kEnglishDayNames[i])) {
      showOnly(dates.englishDays, i);
    }
  }
}

// A caption that matches nothing leaves its group as ResetDate left it, which is all hidden.
void PickADay(DatePictures& dates, const DateCaptions& captions) {
  for (std::size_t i = 0; i < 12; ++i) {
    const QString& month = captions.MonthNames;
    // A month caption of "3" shows englishMonths[2], and "mars" shows FrenchMonths[2].
    if (month == englishMonthName(int(i) + 1) ||
        // The attendance save writes an English month caption as its number, which still names
        // the English month.
        month == monthNumber(int(i) + 1)) {
      showOnly(dates.englishMonths, i);
    }
    if (month == QStringView(kFrenchMonthNames[i])) {
      showOnly(dates.FrenchMonths, i);
    }
  }
  for (std::size_t i = 0; i < dates.years.size(); ++i) {
    // The caption is compared as text, so "2013" shows years[2], while a year beyond the last
    // picture shows none.
    if (captions.Yearlbl == QString::number(kFirstYear + int(i))) {
      showOnly(dates.years, i);
    }
  }
  for (std::size_t i = 0; i < 7; ++i) {
    if (captions.WeekDay == QStringView(kEnglishDayNames[i])) {
      showOnly(dates.englishDays, i);
    }
    if (captions.WeekDay == QStringView(kFrenchDayNames[i])) {
      showOnly(dates.FrenchDays, i);
    }
  }
  // The day tests only show: ResetDate has already hidden the other days.
  for (std::size_t i = 0; i < dates.days.size(); ++i) {
    // The caption must be written without a leading zero: "5" shows days[4], but "05" shows
    // nothing.
    if (captions.DayNum == QString::number(int(i) + 1)) {
      dates.days[i]->show();
    }
  }
}

}  // namespace datedisplay

#include "datedisplay/DatePictures.h"

#include "platform/Controls.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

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
constexpr int kFirstYear = 2011;
constexpr int kYears = std::tuple_size_v<decltype(DatePictures::years)>;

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

QString dayControl(int day) {
  if (day == 1 || day == 2) {
    return QStringLiteral("day%1").arg(day);
  }
  return QStringLiteral("Day%1").arg(day);
}

QString yearControl(int year) {
  if (year == 2011) {
    return QStringLiteral("twoeleven");
  }
  if (year == 2012) {
    return QStringLiteral("twotwelve");
  }
  return QStringLiteral("two%1").arg(year % 100);
}

template <std::size_t N>
int indexOf(const char16_t* const (&names)[N], const QString& caption) {
  for (std::size_t i = 0; i < N; ++i) {
    if (caption == QStringView(names[i])) {
      return int(i);
    }
  }
  return -1;
}

// The picture of each family that the captions name, by its index in the family; -1 where no
// caption names one, and that family is left as it is.
struct DateChoice {
  int englishDay;
  int frenchDay;
  int englishMonth;
  int frenchMonth;
  int day;
  int year;
};

DateChoice chooseFor(const DateCaptions& captions) {
  const QString& month = captions.MonthNames;
  int englishMonth = -1;
  for (int i = 0; i < 12 && englishMonth < 0; ++i) {
    // The attendance save writes an English month caption as its number, which still names the
    // English month.
    if (month == englishMonthName(i + 1) || month == monthNumber(i + 1)) {
      englishMonth = i;
    }
  }
  const bool knownDay = captions.DayNum == QString::number(captions.DayNum.toInt());
  const int day = captions.DayNum.toInt();
  const bool knownYear = captions.Yearlbl == QString::number(captions.Yearlbl.toInt());
  const int year = captions.Yearlbl.toInt() - kFirstYear;
  return {indexOf(kEnglishDayNames, captions.WeekDay),
          indexOf(kFrenchDayNames, captions.WeekDay),
          englishMonth,
          indexOf(kFrenchMonthNames, month),
          knownDay && day >= 1 && day <= 31 ? day - 1 : -1,
          knownYear && year >= 0 && year < kYears ? year : -1};
}

template <std::size_t N>
void hideAll(std::array<platform::Picture*, N>& group) {
  for (platform::Picture* picture : group) {
    picture->hide();
  }
}

// A matching caption settles its whole group: its own picture shown, every other one hidden.
template <std::size_t N>
void showOnly(std::array<platform::Picture*, N>& group, std::size_t index) {
  for (std::size_t i = 0; i < N; ++i) {
    group[i]->setVisible(i == index);
  }
}

}  // namespace

DatePictures createDatePictures(QWidget* board, platform::Pictures& pictures) {
  DatePictures dates;
  for (int i = 0; i < 7; ++i) {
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
    const double top = day == 31 ? kRowTop : kRaisedTop;
    dates.days[day - 1] = platform::addPicture(board, pictures, dayControl(day),
                                               QStringLiteral("date-day-%1").arg(day),
                                               QRectF(kDayLeft, top, kDayWidth, kRowHeight));
  }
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

void GetWeekDay(DatePictures& dates, const QString& weekDay) {
  if (const int i = indexOf(kEnglishDayNames, weekDay); i >= 0) {
    showOnly(dates.englishDays, i);
  }
}

void PickADay(DatePictures& dates, const DateCaptions& captions) {
  const DateChoice choice = chooseFor(captions);
  if (choice.englishMonth >= 0) {
    showOnly(dates.englishMonths, choice.englishMonth);
  }
  if (choice.frenchMonth >= 0) {
    showOnly(dates.FrenchMonths, choice.frenchMonth);
  }
  if (choice.year >= 0) {
    showOnly(dates.years, choice.year);
  }
  if (choice.englishDay >= 0) {
    showOnly(dates.englishDays, choice.englishDay);
  }
  if (choice.frenchDay >= 0) {
    showOnly(dates.FrenchDays, choice.frenchDay);
  }
  // The day only shows: ResetDate has already hidden the other days.
  if (choice.day >= 0) {
    dates.days[choice.day]->show();
  }
}

QList<platform::PictureSize> picturesFor(const DateCaptions& captions) {
  const DateChoice choice = chooseFor(captions);
  const QSize name = platform::toPixels(QSizeF(kNameWidth, kRowHeight));
  QList<platform::PictureSize> pictures;
  if (choice.englishDay >= 0) {
    pictures.append({QStringLiteral("date-weekday-en-%1").arg(choice.englishDay), name});
  }
  if (choice.frenchDay >= 0) {
    pictures.append({QStringLiteral("date-weekday-fr-%1").arg(choice.frenchDay), name});
  }
  if (choice.englishMonth >= 0) {
    pictures.append({QStringLiteral("date-month-en-%1").arg(choice.englishMonth + 1), name});
  }
  if (choice.frenchMonth >= 0) {
    pictures.append({QStringLiteral("date-month-fr-%1").arg(choice.frenchMonth + 1), name});
  }
  if (choice.day >= 0) {
    pictures.append({QStringLiteral("date-day-%1").arg(choice.day + 1),
                     platform::toPixels(QSizeF(kDayWidth, kRowHeight))});
  }
  if (choice.year >= 0) {
    pictures.append({QStringLiteral("date-year-%1").arg(kFirstYear + choice.year),
                     platform::toPixels(QSizeF(kYearWidth, kRowHeight))});
  }
  return pictures;
}

}  // namespace datedisplay

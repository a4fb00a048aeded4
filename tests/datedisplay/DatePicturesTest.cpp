/*
 * Checks the date pictures built on a widget and the functions that show them. createDatePictures
 * makes 91 uniquely named pictures, each with its artwork and place in twips. ResetDate,
 * GetWeekDay and PickADay together show exactly the pictures the captions name. The fixture runs
 * these three in that order, as the board's opening and timer ticks do. Visibility is always
 * judged against the board widget.
 */
#include "datedisplay/DatePictures.h"

#include "platform/Picture.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace {

using datedisplay::DateCaptions;
using datedisplay::DatePictures;

// The captions the board writes for a date in a locale's words.
DateCaptions captionsFor(QDate date, const QLocale& locale) {
  // Gives the full weekday name, the full month name, and the day and year without padding. All
  // words are in the given locale.
  return {locale.toString(date, QStringLiteral("dddd")), locale.monthName(date.month()),
          QString::number(date.day()), QString::number(date.year())};
}

// Picture names as one readable line, sorted, for comparing and for the failure message.
std::string sorted(QStringList names) {
  names.sort();
  // The joined text compares two lists regardless of order and reads well in a failure message.
  return names.join(QStringLiteral(", ")).toStdString();
}

// Members are set up in the order they are declared. The test program and the board therefore
// exist before createDatePictures is called in the constructor's initializer list.
class DatePicturesTest : public ::testing::Test {
 protected:
  DatePicturesTest()
      : dates(datedisplay::createDatePictures(&board, program.program().pictures())) {}

  // findChildren searches every level below the board, so it finds each picture wherever it is
  // placed.
  QList<platform::Picture*> all() const { return board.findChildren<platform::Picture*>(); }

  // The control names of the visible date pictures.
  QStringList visible() const {
    QStringList names;
    for (const platform::Picture* picture : all()) {
      // The board is never shown on screen. isVisibleTo checks only the picture's hidden state up
      // to the board, where isVisible would be false for every picture.
      if (picture->isVisibleTo(&board)) {
        names << picture->objectName();
      }
    }
    return names;
  }
  // The same, or their artwork, as one sorted line.
  std::string visibleControls() const { return sorted(visible()); }
  std::string visibleArtwork() const {
    QStringList names;
    for (const platform::Picture* picture : all()) {
      if (picture->isVisibleTo(&board)) {
        // The artwork name lets a check cover English and French at once without naming their
        // controls.
        names << picture->picture();
      }
    }
    return sorted(names);
  }

  // What the board's opening and every tick of its date timer do.
  void refresh(const DateCaptions& captions) {
    // The reset comes first. Without it, the pictures of an earlier date would stay shown; the
    // last test shows that a match alone does not hide other groups.
    datedisplay::ResetDate(dates);
    datedisplay::GetWeekDay(dates, captions.WeekDay);
    datedisplay::PickADay(dates, captions);
  }

  testing_support::TestProgram program;
  QWidget board;
  DatePictures dates;
};

TEST_F(DatePicturesTest, CreatesTheNinetyOneNamedPicturesAtTheirPlacesWithTheirArtwork) {
  const QList<platform::Picture*> pictures = all();
  // There are 7 and 7 weekdays, 12 and 12 months, 31 days and 22 years from 2011 to 2032: 14 + 24
  // + 31 + 22 = 91.
  ASSERT_EQ(pictures.size(), 91);
  QSet<QString> names;
  for (const platform::Picture* picture : pictures) {
    names.insert(picture->objectName());
    EXPECT_TRUE(program.program().pictures().has(picture->picture()))
        << picture->picture().toStdString();
  }
  // A set with 91 entries means no two pictures share a name.
  EXPECT_EQ(names.size(), 91);

  struct Place {
    const char* control;
    const char* artwork;
    // The rectangle holds left, top, width and height in twips.
    QRectF twips;
  };
  const Place places[] = {
      {"Sunday", "date-weekday-en-0", {1920, 825, 2835, 540}},
      {"Saturday", "date-weekday-en-6", {1920, 840, 2835, 540}},
      {"FrenchDays(0)", "date-weekday-fr-0", {1920, 840, 2835, 540}},
      {"FrenchDays(6)", "date-weekday-fr-6", {1920, 840, 2835, 540}},
      {"Jan", "date-month-en-1", {4800, 840, 2835, 540}},
      {"July", "date-month-en-7", {4800, 840, 2835, 540}},
      {"Sept", "date-month-en-9", {4800, 840, 2835, 540}},
      {"FrenchMonths(0)", "date-month-fr-1", {4800, 840, 2835, 540}},
      {"FrenchMonths(11)", "date-month-fr-12", {4800, 840, 2835, 540}},
      {"day1", "date-day-1", {7680, 825, 930, 540}},
      {"day2", "date-day-2", {7680, 825, 930, 540}},
      {"Day3", "date-day-3", {7680, 825, 930, 540}},
      {"Day30", "date-day-30", {7680, 825, 930, 540}},
      {"Day31", "date-day-31", {7680, 840, 930, 540}},
      {"twoeleven", "date-year-2011", {8640, 840, 1410, 540}},
      {"twotwelve", "date-year-2012", {8640, 840, 1410, 540}},
      {"two13", "date-year-2013", {8640, 840, 1410, 540}},
      {"two32", "date-year-2032", {8640, 840, 1410, 540}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.control);
    // findChild looks up the control by its object name at any depth.
    const auto* picture = board.findChild<platform::Picture*>(place.control);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture(), place.artwork);
    EXPECT_EQ(platform::twipsGeometry(picture), place.twips);
  }
  // These fix the order within each array. Weekday index 0 is Sunday, so index 3 is Wednesday;
  // days[30] is the 31st; years[21] is 2011 + 21 = 2032.
  EXPECT_EQ(dates.englishDays[3]->objectName(), "Wednesday");
  EXPECT_EQ(dates.englishMonths[11]->objectName(), "Dec");
  EXPECT_EQ(dates.days[30]->objectName(), "Day31");
  EXPECT_EQ(dates.years[21]->objectName(), "two32");
}

TEST_F(DatePicturesTest, ShowsExactlyThePicturesTheCaptionsName) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale german(QLocale::German, QLocale::Germany);
  struct Case {
    const char* what;
    DateCaptions captions;
    QStringList visible;
  };
  // A caption must match exactly: a capitalised or abbreviated word, a leading zero or a stray
  // blank shows nothing for its group. A numeric month like "03" is matched. German words match no
  // group, and years outside 2011 to 2032 have no picture.
  const Case cases[] = {
      {"English", captionsFor(QDate(2024, 3, 5), english), {"Tuesday", "Mar", "Day5", "two24"}},
      {"French",
       captionsFor(QDate(2024, 3, 5), french),
       {"FrenchDays(2)", "FrenchMonths(2)", "Day5", "two24"}},
      {"French August",
       captionsFor(QDate(2025, 8, 14), french),
       {"FrenchDays(4)", "FrenchMonths(7)", "Day14", "two25"}},
      {"French Sunday in February",
       captionsFor(QDate(2026, 2, 1), french),
       {"FrenchDays(0)", "FrenchMonths(1)", "day1", "two26"}},
      {"English September",
       captionsFor(QDate(2012, 9, 2), english),
       {"Sunday", "Sept", "day2", "twotwelve"}},
      {"German: day and year only", captionsFor(QDate(2024, 3, 5), german), {"Day5", "two24"}},
      {"2010: no year", captionsFor(QDate(2010, 3, 5), english), {"Friday", "Mar", "Day5"}},
      {"2033: no year",
       captionsFor(QDate(2033, 3, 5), french),
       {"FrenchDays(6)", "FrenchMonths(2)", "Day5"}},
      {"month as the save leaves it",
       {"Tuesday", "03", "5", "2024"},
       {"Tuesday", "Mar", "Day5", "two24"}},
      {"capitalised French, abbreviated English, leading zero",
       {"Mardi", "Mar", "05", "2024"},
       {"two24"}},
      {"trailing blank and year with a leading blank",
       {"Tuesday ", "March", "5", " 2024"},
       {"Mar", "Day5"}},
      {"the labels' design text", {"Label1", "Label1", "Label1", "Label1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case refreshes the same fixture, so each case also checks that nothing of the case
    // before it stays shown.
    refresh(c.captions);
    EXPECT_EQ(visibleControls(), sorted(c.visible));
  }
}

TEST_F(DatePicturesTest, EveryDayMonthAndWeekdayOfAYearShowsItsOwnPicturesInEnglishAndFrench) {
  const struct {
    QLocale locale;
    const char* language;
  } languages[] = {{QLocale(QLocale::English), "en"}, {QLocale(QLocale::French), "fr"}};
  for (const auto& language : languages) {
    // The loop covers each of the 366 days of 2024.
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
      SCOPED_TRACE(language.language + (" " + date.toString(Qt::ISODate).toStdString()));
      refresh(captionsFor(date, language.locale));
      const QString l = QString::fromLatin1(language.language);
      EXPECT_EQ(visibleArtwork(),
                sorted({QStringLiteral("date-weekday-%1-%2").arg(l).arg(date.dayOfWeek() % 7),
                        QStringLiteral("date-month-%1-%2").arg(l).arg(date.month()),
                        QStringLiteral("date-day-%1").arg(date.day()),
                        QStringLiteral("date-year-2024")}));
    }
  }
}

TEST_F(DatePicturesTest, EveryYearAndDayShowsExactlyItsOwnPicture) {
  for (int n = 1; n <= 31; ++n) {
    SCOPED_TRACE(n);
    // Empty weekday and month captions show nothing of their groups. Years run from 2011 to 2041,
    // so only n up to 22 has a year picture.
    refresh({QString(), QString(), QString::number(n), QString::number(2010 + n)});
    QStringList expected{QStringLiteral("date-day-%1").arg(n)};
    if (2010 + n <= 2032) {
      expected << QStringLiteral("date-year-%1").arg(2010 + n);
    }
    EXPECT_EQ(visibleArtwork(), sorted(expected));
  }
}

TEST_F(DatePicturesTest, ARefreshForANewDateLeavesNothingOfTheOldDate) {
  const QLocale english(QLocale::English);
  const QLocale french(QLocale::French);
  struct Case {
    const char* what;
    DateCaptions before;
    DateCaptions after;
    QStringList visible;
  };
  const Case cases[] = {
      {"midnight into April",
       captionsFor(QDate(2025, 3, 31), english),
       captionsFor(QDate(2025, 4, 1), english),
       {"Tuesday", "Apr", "day1", "two25"}},
      {"new year",
       captionsFor(QDate(2024, 12, 31), french),
       captionsFor(QDate(2025, 1, 1), french),
       {"FrenchDays(3)", "FrenchMonths(0)", "day1", "two25"}},
      {"locale changed to French",
       captionsFor(QDate(2025, 3, 31), english),
       captionsFor(QDate(2025, 3, 31), french),
       {"FrenchDays(1)", "FrenchMonths(2)", "Day31", "two25"}},
      {"past the last year",
       captionsFor(QDate(2032, 12, 31), english),
       captionsFor(QDate(2033, 1, 1), english),
       {"Saturday", "Jan", "day1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    refresh(c.before);
    // Four pictures must show before the change, so the check after it proves the old ones were
    // hidden.
    ASSERT_EQ(visible().size(), 4);
    refresh(c.after);
    EXPECT_EQ(visibleControls(), sorted(c.visible));
  }
}

// Without the reset, a matching caption settles only its own group: its picture shown and the
// rest of that group hidden; the other language's group and the day pictures stay as they were.
TEST_F(DatePicturesTest, AMatchSettlesOnlyItsOwnGroup) {
  // Every picture is shown first, so the test can tell which ones a call hides.
  for (platform::Picture* picture : all()) {
    picture->show();
  }
  datedisplay::GetWeekDay(dates, QStringLiteral("mardi"));
  // GetWeekDay leaves a French weekday alone, so all 91 pictures stay visible.
  EXPECT_EQ(visible().size(), 91) << "a French weekday is not GetWeekDay's";

  datedisplay::PickADay(dates, {"Tuesday", "March", "5", "1999"});
  for (std::size_t i = 0; i < 7; ++i) {
    // Index 2 is Tuesday, counting from Sunday as 0.
    EXPECT_EQ(dates.englishDays[i]->isVisibleTo(&board), i == 2);
    EXPECT_TRUE(dates.FrenchDays[i]->isVisibleTo(&board));
  }
  for (std::size_t i = 0; i < 12; ++i) {
    // Index 2 is March, the third month.
    EXPECT_EQ(dates.englishMonths[i]->isVisibleTo(&board), i == 2);
    EXPECT_TRUE(dates.FrenchMonths[i]->isVisibleTo(&board));
  }
  for (platform::Picture* day : dates.days) {
    // The day caption "5" hides none of the other day pictures.
    EXPECT_TRUE(day->isVisibleTo(&board));
  }
  for (platform::Picture* year : dates.years) {
    EXPECT_TRUE(year->isVisibleTo(&board)) << "an unknown year changes nothing";
  }
}

}  // namespace

/*
 * Checks the attendance board's four date captions (weekday, month name, day number, year) and
 * which date pictures it shows, all taken from the program's clock and locale. Each test writes a
 * roster or builds a program on an empty folder, sets the clock and opens the board through the
 * forms. Captions are compared as text, and pictures by the object names that visibleDatePictures
 * collects. The last test uses a clock that moves one day after its first reading, so the captions
 * must all come from one reading.
 */
#include "board/Attendance.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

namespace {

using board::Attendance;
using testing_support::TestProgram;
using testing_support::fullClass;
using testing_support::writeRoster;

// Lists the object names of the date pictures visible on the board. Families are read in a fixed
// order (English days, French days, English months, French months, days, years), so the expected
// lists follow that order.
QStringList visibleDatePictures(const Attendance* board) {
  QStringList names;
  auto collect = [&](const auto& family) {
    for (const platform::Picture* picture : family) {
      if (picture->isVisibleTo(board)) {
        names.append(picture->objectName());
      }
    }
  };
  collect(board->dates.englishDays);
  collect(board->dates.FrenchDays);
  collect(board->dates.englishMonths);
  collect(board->dates.FrenchMonths);
  collect(board->dates.days);
  collect(board->dates.years);
  return names;
}

// In the French locale, 1 March 2012 gives the captions "jeudi" and "mars", and only the French
// day and month pictures show.
TEST(BoardDate, TheOpeningSetsTheCaptionsFromTheClockAndShowsOnlyTheirPictures) {
  TestProgram test;
  writeRoster(test, fullClass("3"));
  test.clock().setToday(QDate(2012, 3, 1));
  test.clock().setLocale(QLocale(QLocale::French));
  Attendance* board = test.forms().show<Attendance>();
  EXPECT_EQ(board->WeekDay->text(), "jeudi");
  EXPECT_EQ(board->MonthNames->text(), "mars");
  EXPECT_EQ(board->DayNum->text(), "1");
  EXPECT_EQ(board->Yearlbl->text(), "2012");
  EXPECT_EQ(visibleDatePictures(board),
            QStringList({"FrenchDays(4)", "FrenchMonths(2)", "day1", "twotwelve"}));
}

TEST(BoardDate, EachTickOfTheDateTimerFollowsTheClock) {
  TestProgram test;
  writeRoster(test, fullClass("3"));
  test.clock().setToday(QDate(2012, 3, 1));
  Attendance* board = test.forms().show<Attendance>();
  EXPECT_EQ(visibleDatePictures(board), QStringList({"Thursday", "Mar", "day1", "twotwelve"}));

  // Past midnight, and after a save turned the month into its number.
  test.clock().setToday(QDate(2012, 3, 2));
  // Puts back the "03" a save leaves in the month caption, so the tick must write the month's name
  // again.
  board->MonthNames->setText("03");
  board->CheckDateTimerTick();
  EXPECT_EQ(board->WeekDay->text(), "Friday");
  EXPECT_EQ(board->MonthNames->text(), "March");
  EXPECT_EQ(board->DayNum->text(), "2");
  EXPECT_EQ(board->Yearlbl->text(), "2012");
  // The weekday and month captions keep their text but stay hidden; their pictures show it
  // instead.
  EXPECT_TRUE(board->WeekDay->isHidden());
  EXPECT_TRUE(board->MonthNames->isHidden());
  EXPECT_EQ(visibleDatePictures(board), QStringList({"Friday", "Mar", "day2", "twotwelve"}));
}

// A clock read at the stroke of midnight: every reading after the first is a day later.
class MidnightClock : public platform::Clock {
 public:
  // The first reading gives 31 March 2012 and every later reading gives 1 April. Captions mixing
  // the two dates would show a reading after the first.
  QDate today() const override { return QDate(2012, 3, 31).addDays(m_readings++ == 0 ? 0 : 1); }
  QLocale locale() const override { return QLocale(QLocale::English); }

 private:
  // Mutable so that the const today() can count its readings.
  mutable int m_readings = 0;
};

TEST(BoardDate, CaptionsAcrossMidnightStillDescribeOneDay) {
  QTemporaryDir folder;
  platform::RecordingSound sound;
  platform::RecordingLinks links;
  MidnightClock clock;
  // The program is built directly on text files in an empty temporary folder, so the board opens
  // with no roster files.
  platform::Program program(std::make_unique<platform::TextFiles>(folder.path()), sound, links,
                            clock);
  Attendance* board = program.forms().show<Attendance>();
  EXPECT_EQ(board->WeekDay->text(), "Saturday");
  EXPECT_EQ(board->MonthNames->text(), "March");
  EXPECT_EQ(board->DayNum->text(), "31");
  EXPECT_EQ(board->Yearlbl->text(), "2012");
}

}  // namespace

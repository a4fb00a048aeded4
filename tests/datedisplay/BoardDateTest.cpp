#include "board/Attendance.h"

#include "datedisplay/DatePictures.h"
#include "platform/Picture.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTimer>

namespace {

// Picture names as one readable line, sorted, for comparing and for the failure message.
std::string sorted(QStringList names) {
  names.sort();
  return names.join(QStringLiteral(", ")).toStdString();
}

// The date pictures the board shows, by control name, sorted.
std::string visibleDatePictures(const board::Attendance& board) {
  QStringList names;
  const datedisplay::DatePictures& dates = board.dates;
  auto collect = [&](const auto& group) {
    for (const platform::Picture* picture : group) {
      if (picture->isVisibleTo(&board)) {
        names << picture->objectName();
      }
    }
  };
  collect(dates.englishDays);
  collect(dates.FrenchDays);
  collect(dates.englishMonths);
  collect(dates.FrenchMonths);
  collect(dates.days);
  collect(dates.years);
  return sorted(names);
}

// The board left open over midnight: the opening shows the last day of March, and the first tick
// of the date timer after midnight shows the first of April and nothing of the day before.
TEST(BoardDate, TheDateTimerFollowsTheClockAcrossMidnight) {
  struct Case {
    QLocale locale;
    QStringList before;
    QStringList after;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates),
       {"Monday", "Mar", "Day31", "two25"},
       {"Tuesday", "Apr", "day1", "two25"}},
      {QLocale(QLocale::French, QLocale::France),
       {"FrenchDays(1)", "FrenchMonths(2)", "Day31", "two25"},
       {"FrenchDays(2)", "FrenchMonths(3)", "day1", "two25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    testing_support::TestProgram program;
    program.clock().setLocale(c.locale);
    program.clock().setToday(QDate(2025, 3, 31));

    auto* board = program.forms().show<board::Attendance>();
    EXPECT_EQ(visibleDatePictures(*board), sorted(c.before));
    EXPECT_TRUE(board->CheckDateTimer->isActive());
    EXPECT_EQ(board->CheckDateTimer->interval(), 10000);

    program.clock().setToday(QDate(2025, 4, 1));
    EXPECT_EQ(visibleDatePictures(*board), sorted(c.before)) << "nothing changes between ticks";
    board->CheckDateTimerTick();
    EXPECT_EQ(visibleDatePictures(*board), sorted(c.after));
    program.forms().unload(board);
  }
}

}  // namespace

/*
 * Checks what a sign-in does about birthdays on a board of three: a sign-in on the day stored in
 * the student's birthday file opens the celebration with that tag's name, a second birthday reuses
 * the running celebration, blown-out candles stay out until the window closes, and with messages
 * on, the bus-note prompt and the celebration both appear. BirthdayBoard writes the class name,
 * count, message switch and name files and sets the test clock before showing the board, so each
 * case starts from files on disk and a chosen date and locale.
 */
#include "birthdays/BirthdayCheck.h"

#include "birthdays/HappyBirthday.h"
#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "platform/PictureButton.h"
#include "signin/BoardLists.h"
#include "signin/Message2.h"
#include "signin/SignIn.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <optional>

namespace {

using birthdays::HappyBirthday;
using board::Attendance;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// A board for a class of three on the given day.
class BirthdayBoard {
 public:
  // Defaults are 4 May 2026, messages off and English, so a stored "May" and "4" celebrates under
  // them.
  explicit BirthdayBoard(QDate today = QDate(2026, 5, 4), const QByteArray& messages = "OFF",
                         QLocale locale = QLocale(QLocale::English)) {
    // Set before the board is shown, so the board's month and day captions come from this date and
    // locale.
    test.clock().setToday(today);
    test.clock().setLocale(locale);
    test.writeFile(roster::kClassNameFile, "Room 12\r\n");
    test.writeFile(roster::kStudentCountFile, "3\r\n");
    test.writeFile(roster::kMessageSwitchFile, messages + "\r\n");
    for (int slot = 1; slot <= 3; ++slot) {
      // Slot n's name file gets kNames[n - 1], so Slot 2 is "Ben O'Hara" and Slot 3 is "Cy".
      test.writeFile(roster::studentNameFile(slot), kNames[slot - 1] + QByteArray("\r\n"));
    }
    board = test.forms().show<Attendance>();
  }

  HappyBirthday* celebration() { return test.forms().find<HappyBirthday>(); }

  static constexpr const char* kNames[] = {"Ann Lee", "Ben O'Hara", "Cy"};
  TestProgram test;
  Attendance* board = nullptr;
};

TEST(BirthdayCheck, ASignInOnTheStoredDayOpensTheCelebrationWithTheTagsName) {
  struct Case {
    const char* what;
    std::optional<QByteArray> file;  // Slot 2's birthday file; none when empty
    QDate today;
    QLocale locale;
    bool celebrates;
  };
  const QLocale english(QLocale::English);
  const QLocale french(QLocale::French);
  // Matching is on exact text: "04" does not match the day 4, and a French board accepts "mai" but
  // not "May".
  const Case cases[] = {
      {"the stored day", "May\r\n4\r\n", QDate(2026, 5, 4), english, true},
      {"another day", "May\r\n4\r\n", QDate(2026, 5, 5), english, false},
      {"another month", "May\r\n4\r\n", QDate(2026, 6, 4), english, false},
      {"no birthday file", std::nullopt, QDate(2026, 5, 4), english, false},
      {"a file of 0 bytes", "", QDate(2026, 5, 4), english, false},
      {"a removed birthday", "May\r\n\r\n", QDate(2026, 5, 4), english, false},
      {"a day with a leading zero", "May\r\n04\r\n", QDate(2026, 5, 4), english, false},
      {"a French month on a French board", "mai\r\n4\r\n", QDate(2026, 5, 4), french, true},
      {"an English month on a French board", "May\r\n4\r\n", QDate(2026, 5, 4), french, false},
      {"the last day of the year", "December\r\n31\r\n", QDate(2026, 12, 31), english, true},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case, so no file or form from an earlier case carries over.
    BirthdayBoard fixture(c.today, "OFF", c.locale);
    if (c.file) {
      fixture.test.writeFile("StudentBday2.txt", *c.file);
    }
    // The other slots' birthdays are today: only Slot 2's file counts for Slot 2.
    fixture.test.writeFile("StudentBday1.txt", fixture.board->MonthNames->text().toUtf8() +
                                                   "\r\n" + fixture.board->DayNum->text().toUtf8() +
                                                   "\r\n");
    // Signs in Slot 2, whose birthday file is the one the case controls.
    signin::signIn(*fixture.board, 2);
    HappyBirthday* celebration = fixture.celebration();
    // A celebration form exists only when the birthday matches.
    EXPECT_EQ(celebration != nullptr, c.celebrates) << c.what;
    if (celebration != nullptr) {
      EXPECT_TRUE(celebration->isVisible()) << c.what;
      EXPECT_EQ(celebration->StudentNameLBL->text(), "Ben O'Hara") << c.what;
      EXPECT_TRUE(celebration->CandleTimer->isActive()) << c.what;
    }
    // The sign-in itself is complete either way, and the check leaves its scratch boxes empty.
    EXPECT_EQ(signin::entries(*fixture.board->PresentList), QStringList{"Ben O'Hara"}) << c.what;
    for (QLineEdit* box : {fixture.board->StudentsBirthday, fixture.board->StudentsBirthdayMONTH,
                           fixture.board->StudentsBirthdayDAY}) {
      EXPECT_EQ(box->text(), "") << c.what;
    }
  }
}

TEST(BirthdayCheck, ASecondBirthdayOnlyChangesTheNameOfTheRunningCelebration) {
  BirthdayBoard fixture;
  fixture.test.writeFile("StudentBday1.txt", "May\r\n4\r\n");
  fixture.test.writeFile("StudentBday3.txt", "May\r\n4\r\n");
  signin::signIn(*fixture.board, 1);
  HappyBirthday* celebration = fixture.celebration();
  ASSERT_NE(celebration, nullptr);
  // Three ticks by hand; Label1 then reads "3", and the second sign-in must not reset it.
  celebration->CandleTimerTimer();
  celebration->CandleTimerTimer();
  celebration->CandleTimerTimer();

  // Slot 3's birthday arrives while the celebration is still open.
  signin::signIn(*fixture.board, 3);
  // The same window object: the second birthday creates no new celebration.
  EXPECT_EQ(fixture.celebration(), celebration);
  EXPECT_EQ(celebration->StudentNameLBL->text(), "Cy");
  EXPECT_EQ(celebration->Label1->text(), "3");
  EXPECT_TRUE(celebration->CandleTimer->isActive());
  // The sign-ins make their own sounds; the song was started once, by the second candle.
  EXPECT_EQ(fixture.test.sound().requests().count("play:Jolly.WAV"), 1);
}

TEST(BirthdayCheck, BlownOutCandlesStayOutForTheNextBirthdayUntilTheWindowCloses) {
  BirthdayBoard fixture;
  for (const char* file : {"StudentBday1.txt", "StudentBday2.txt", "StudentBday3.txt"}) {
    fixture.test.writeFile(file, "May\r\n4\r\n");
  }
  signin::signIn(*fixture.board, 1);
  HappyBirthday* celebration = fixture.celebration();
  // Blowing stops the candle timer and shows the exit button, as the checks after the next sign-in
  // confirm.
  click(celebration->Blow);
  signin::signIn(*fixture.board, 2);
  EXPECT_EQ(fixture.celebration(), celebration);
  EXPECT_EQ(celebration->StudentNameLBL->text(), "Ben O'Hara");
  EXPECT_FALSE(celebration->CandleTimer->isActive());
  EXPECT_TRUE(celebration->ExitButton->isVisibleTo(celebration));

  click(celebration->ExitButton);
  // settle lets the closing window go before the next sign-in, so find then returns a new one.
  settle();
  signin::signIn(*fixture.board, 3);
  HappyBirthday* fresh = fixture.celebration();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->StudentNameLBL->text(), "Cy");
  // A new window starts its count at "0" with the exit hidden and the timer running.
  EXPECT_EQ(fresh->Label1->text(), "0");
  EXPECT_TRUE(fresh->ExitButton->isHidden());
  EXPECT_TRUE(fresh->CandleTimer->isActive());
}

TEST(BirthdayCheck, WithMessagesOnTheBusNotePromptAndTheCelebrationBothOpen) {
  // The message switch is written as ON, so signIn shows Message2.
  BirthdayBoard fixture(QDate(2026, 5, 4), "ON");
  fixture.test.writeFile("StudentBday1.txt", "May\r\n4\r\n");
  signin::signIn(*fixture.board, 1);
  auto* prompt = fixture.test.forms().find<signin::Message2>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  ASSERT_NE(fixture.celebration(), nullptr);
  EXPECT_TRUE(fixture.celebration()->isVisible());
  EXPECT_EQ(fixture.celebration()->StudentNameLBL->text(), "Ann Lee");
}

}  // namespace

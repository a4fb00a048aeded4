#include "board/Attendance.h"
#include "platform/PictureButton.h"
#include "shell/AttendanceSaved.h"
#include "shell/SaveFailed.h"
#include "signin/SignInBoard.h"
#include "support/QtPrinting.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

using board::Attendance;
using namespace testing_support;

const QString kMay7 = QStringLiteral("AttendanceLists/AttendanceList- Room 12_05 7 2012.txt");

QStringList savedLists(const TestProgram& test) {
  return QDir(test.folder() + "/AttendanceLists").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST(AttendanceListSave, AnEmptyClassSavesBothHeadingsIntoANewFolder) {
  TestProgram test;
  test.clock().setToday(QDate(2012, 5, 7));
  writeRoster(test, classOf({}));
  auto* board = test.forms().show<Attendance>();
  ASSERT_FALSE(test.fileExists("AttendanceLists"));

  click(board->SaveButton);
  EXPECT_EQ(test.readFile(kMay7),
            "Room 12\r\nAbsent Students Today\r\n\r\n\r\nPresent Students Today\r\n\r\n\r\n");
  ASSERT_NE(test.forms().find<shell::AttendanceSaved>(), nullptr);
  EXPECT_TRUE(test.forms().find<shell::AttendanceSaved>()->isVisible());
  EXPECT_EQ(test.forms().find<shell::SaveFailed>(), nullptr);
  EXPECT_TRUE(board->TXTFileName->text().isEmpty());
}

// The longest list name the program makes, every letter of the class name three bytes on disk,
// still fits the disk with the name of the save's temporary file after it.
TEST(AttendanceListSave, TheLongestListNameIsSaved) {
  TestProgram test;
  test.clock().setToday(QDate(2012, 5, 7));
  writeRoster(test, classOf({"Ava"}, "OFF", QString(80, QChar(0x65E5)).toUtf8()));
  auto* board = test.forms().show<Attendance>();

  click(board->SaveButton);
  EXPECT_NE(test.forms().find<shell::AttendanceSaved>(), nullptr);
  EXPECT_EQ(test.forms().find<shell::SaveFailed>(), nullptr);
  const QStringList lists = savedLists(test);
  ASSERT_EQ(lists.size(), 1);
  EXPECT_GE(QFile::encodeName(lists.first()).size(), 180);
}

TEST(AttendanceListSave, ALaterSaveTheSameDayReplacesTheListWithTheNewOne) {
  TestProgram test;
  test.clock().setToday(QDate(2012, 5, 7));
  writeRoster(test, classOf({"Ava", "Noah", "Liam"}));
  auto* board = test.forms().show<Attendance>();

  dragTag(*board, 2, kInsideZone);
  click(board->SaveButton);
  EXPECT_EQ(test.readFile(kMay7),
            "Room 12\r\nAbsent Students Today\r\n\r\nAva\r\nLiam\r\n\r\n"
            "Present Students Today\r\n\r\nNoah\r\n\r\n");
  // The caption keeps the month's name: a birthday signing in now still finds its month.
  EXPECT_EQ(board->MonthNames->text(), "May");

  dragTag(*board, 3, kInsideZone);
  click(board->SaveButton);
  EXPECT_EQ(test.readFile(kMay7),
            "Room 12\r\nAbsent Students Today\r\n\r\nAva\r\n\r\n"
            "Present Students Today\r\n\r\nNoah\r\nLiam\r\n\r\n");
  EXPECT_EQ(savedLists(test).size(), 1);
}

TEST(AttendanceListSave, TheFileIsNamedFromOneReadingOfTheClock) {
  struct Day {
    QDate opened;
    QDate saved;
    QLocale locale;
    QString name;
  };
  const QList<Day> days{
      {{2012, 5, 7}, {2012, 5, 7}, QLocale(QLocale::English), "AttendanceList- Room 12_05 7 2012.txt"},
      {{2026, 12, 31}, {2026, 12, 31}, QLocale(QLocale::French),
       QStringLiteral("AttendanceList- Room 12_décembre 31 2026.txt")},
      // Saved after midnight on New Year's Eve, before the board's captions caught up.
      {{2026, 12, 31}, {2027, 1, 1}, QLocale(QLocale::English), "AttendanceList- Room 12_01 1 2027.txt"},
  };
  for (const Day& day : days) {
    SCOPED_TRACE(day.name.toStdString());
    TestProgram test;
    test.clock().setToday(day.opened);
    test.clock().setLocale(day.locale);
    writeRoster(test, classOf({"Ava"}));
    auto* board = test.forms().show<Attendance>();
    const QString caption = board->MonthNames->text();
    test.clock().setToday(day.saved);
    click(board->SaveButton);
    EXPECT_EQ(savedLists(test), QStringList({day.name}));
    EXPECT_EQ(board->MonthNames->text(), caption);
  }
}

TEST(AttendanceListSave, AClassNameThatLooksLikeAPathStaysInsideTheFolder) {
  struct Name {
    QByteArray typed;
    QString inFileName;
  };
  for (const Name& name : {Name{"../x", "_x"}, Name{"3/4 A", "3_4 A"}, Name{"..\\..\\x", "_.._x"}}) {
    SCOPED_TRACE(name.typed.toStdString());
    TestProgram test;
    test.clock().setToday(QDate(2012, 5, 7));
    writeRoster(test, classOf({"Ava"}, "OFF", name.typed));
    auto* board = test.forms().show<Attendance>();
    const QStringList before = QDir(test.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    click(board->SaveButton);
    const QString file = "AttendanceList- " + name.inFileName + "_05 7 2012.txt";
    EXPECT_EQ(savedLists(test), QStringList({file}));
    EXPECT_TRUE(test.readFile("AttendanceLists/" + file).startsWith(name.typed + "\r\n"));
    QStringList expected = before + QStringList{"AttendanceLists"};
    expected.sort();
    EXPECT_EQ(QDir(test.folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), expected);
    EXPECT_NE(test.forms().find<shell::AttendanceSaved>(), nullptr);
  }
}

// The "Attendance Saved!" of the first save still stands open when the second one fails: it
// closes, so that only "Not Saved" is left, saying what, where and why.
TEST(AttendanceListSave, AFailedWriteSaysWhyAndKeepsTheEarlierList) {
  TestProgram test;
  test.clock().setToday(QDate(2012, 5, 7));
  writeRoster(test, classOf({"Ava", "Noah"}));
  auto* board = test.forms().show<Attendance>();
  click(board->SaveButton);
  const QByteArray first = test.readFile(kMay7);
  ASSERT_NE(test.forms().find<shell::AttendanceSaved>(), nullptr);

  test.files().failWritesOf(kMay7);
  dragTag(*board, 1, kInsideZone);
  click(board->SaveButton);
  settle();
  EXPECT_EQ(test.forms().find<shell::AttendanceSaved>(), nullptr);
  auto* notice = test.forms().find<shell::SaveFailed>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->message().toStdString(),
            "Today's attendance list was not saved.\n"
            "Where: AttendanceLists/AttendanceList- Room 12_05 7 2012.txt\n"
            "Why: The disk is full.\nNothing on disk was changed.");
  EXPECT_EQ(test.readFile(kMay7), first);
  EXPECT_EQ(savedLists(test).size(), 1);
  EXPECT_TRUE(board->TXTFileName->text().isEmpty());
  EXPECT_EQ(test.forms().find<Attendance>(), board);
}

// After the rename the list's folder is synced; only a disk that cannot sync a folder at all has
// the list saved without it. Any other error is told: the list is in place, but may not be kept.
// The folder of the lists is synced after the list is renamed into it, and the program folder
// after the folder of the lists is made in it. A disk that cannot sync a folder has saved all the
// same; one that fails to is told, and a folder it may not keep is taken away again.
TEST(AttendanceListSave, AFolderSyncThatTheDiskFailsIsNotCalledSaved) {
  using Step = testing_support::FailingSaveSteps::Step;
  struct Case {
    QString folder;  // whose sync fails, relative to the program folder
    int error;
    QString notice;  // empty when the list is saved
  };
  const Case cases[] = {
      {"AttendanceLists", EINVAL, ""},
      {"", EINVAL, ""},
      {"AttendanceLists", EIO,
       "Today's attendance list was not saved.\nWhere: AttendanceLists\n"
       "Why: The disk reported an error.\n"
       "The new text was written, but the disk could not confirm that it is kept."},
      {"", EIO,
       "Today's attendance list was not saved.\nWhere: AttendanceLists\n"
       "Why: The disk reported an error.\nNothing on disk was changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.toStdString() + " " + std::to_string(c.error));
    TestProgram test;
    test.clock().setToday(QDate(2012, 5, 7));
    writeRoster(test, classOf({"Ava"}));
    auto* board = test.forms().show<Attendance>();
    test.files().failStep(Step::SyncFolder, c.folder, c.error);
    click(board->SaveButton);
    settle();
    auto* notice = test.forms().find<shell::SaveFailed>();
    if (c.notice.isEmpty()) {
      EXPECT_TRUE(test.fileExists(kMay7));
      EXPECT_NE(test.forms().find<shell::AttendanceSaved>(), nullptr);
      EXPECT_EQ(notice, nullptr);
      continue;
    }
    EXPECT_EQ(test.fileExists(kMay7), !c.folder.isEmpty());
    EXPECT_EQ(test.fileExists("AttendanceLists"), !c.folder.isEmpty());
    EXPECT_EQ(test.forms().find<shell::AttendanceSaved>(), nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->message().toStdString(), c.notice.toStdString());
  }
}

TEST(AttendanceListSave, AFileWhereTheFolderShouldBeIsNamedAndKept) {
  TestProgram test;
  test.clock().setToday(QDate(2012, 5, 7));
  writeRoster(test, classOf({"Ava"}));
  test.writeFile("AttendanceLists", "notes");
  auto* board = test.forms().show<Attendance>();
  click(board->SaveButton);
  auto* notice = test.forms().find<shell::SaveFailed>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->message().toStdString(),
            "Today's attendance list was not saved.\nWhere: AttendanceLists\n"
            "Why: AttendanceLists is a file, not a folder.\nNothing on disk was changed.");
  EXPECT_EQ(test.readFile("AttendanceLists"), "notes");
  EXPECT_EQ(test.forms().find<shell::AttendanceSaved>(), nullptr);
}

}  // namespace

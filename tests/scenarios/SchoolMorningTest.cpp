#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/RosterFiles.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "shell/AttendanceSaved.h"
#include "shell/mainmenu.h"
#include "signin/Message2.h"
#include "signin/Result.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using board::Attendance;
using namespace testing_support;

// A student picks up their tag by its middle and lets go with its corner in the Present Box.
void dragIntoPresentBox(Attendance& board, int slot) {
  QLabel* tag = board.TagLabel[slot];
  const QPoint grip = tag->rect().center();
  const QPointF corner = platform::twipsGeometry(board.Container[slot]).topLeft();
  const QPoint step = ((QPointF(5000, 5500) - corner) / platform::kTwipsPerPixel).toPoint();
  QTest::mousePress(tag, Qt::LeftButton, Qt::NoModifier, grip);
  // Positions are taken on the tag as it stands, and it follows the pointer after each move.
  QTest::mouseMove(tag, grip + step / 2);
  QTest::mouseMove(tag, grip + (step - step / 2));
  QTest::mouseRelease(tag, Qt::LeftButton, Qt::NoModifier, grip);
}

TEST(SchoolMorning, ThreeStudentsSignInOneHasABusNoteAndTheTeacherSavesTheDay) {
  TestProgram test;
  test.clock().setToday(QDate(2026, 12, 14));
  test.writeFile(roster::kClassNameFile, "Room 12\r\n");
  test.writeFile(roster::kStudentCountFile, "5\r\n");
  test.writeFile(roster::kMessageSwitchFile, "ON\r\n");
  const QStringList names{"Ava", "Noah", "Liam", "Mia", "Zoe"};
  for (int slot = 1; slot <= names.size(); ++slot) {
    test.writeFile(roster::studentNameFile(slot), names.at(slot - 1).toUtf8() + "\r\n");
  }
  auto& forms = test.forms();
  QSignalSpy ended(&forms, &platform::Forms::programEnded);

  // The teacher starts the program and opens the board.
  auto* menu = forms.start<shell::mainmenu>();
  ASSERT_TRUE(menu->isVisible());
  click(menu->Take);
  settle();
  EXPECT_EQ(forms.find<shell::mainmenu>(), nullptr);
  auto* board = forms.find<Attendance>();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->isVisible());
  EXPECT_EQ(board->windowTitle(), "Attendance For Room 12");

  // Noah comes in first and has a note from the bus driver.
  dragIntoPresentBox(*board, 2);
  auto* prompt = forms.find<signin::Message2>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->NameLBL->text(), "Noah");
  click(prompt->YesButton);
  settle();
  auto* reminder = forms.find<signin::Result>();
  ASSERT_NE(reminder, nullptr);
  EXPECT_TRUE(reminder->isVisible());
  click(reminder->okButton());
  settle();

  // Zoe and Ava have no notes.
  for (int slot : {5, 1}) {
    dragIntoPresentBox(*board, slot);
    prompt = forms.find<signin::Message2>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->NameLBL->text(), names.at(slot - 1));
    click(prompt->NoButton);
    settle();
  }

  // The teacher's list: a note for Noah, present for Zoe and Ava, absent for Liam and Mia.
  EXPECT_FALSE(board->note[12]->isHidden());
  EXPECT_TRUE(board->yes[2]->isHidden());
  for (int slot : {5, 1}) {
    EXPECT_FALSE(board->yes[slot]->isHidden()) << slot;
    EXPECT_TRUE(board->no[slot]->isHidden()) << slot;
  }
  for (int slot : {3, 4}) {
    EXPECT_TRUE(board->yes[slot]->isHidden()) << slot;
    EXPECT_FALSE(board->no[slot]->isHidden()) << slot;
    EXPECT_FALSE(board->Container[slot]->isHidden()) << slot;
  }

  click(board->SaveButton);
  auto* saved = forms.find<shell::AttendanceSaved>();
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->isVisible());
  click(saved->okButton());
  settle();

  // Back to the menu and out: the day's list is on disk.
  click(board->BackButton);
  settle();
  click(forms.find<shell::mainmenu>()->Exit);
  settle();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(test.readFile("AttendanceLists/AttendanceList- Room 12_12 14 2026.txt"),
            "Room 12\r\nAbsent Students Today\r\n\r\nLiam\r\nMia\r\n\r\n"
            "Present Students Today\r\n\r\nNoah\r\nZoe\r\nAva\r\n\r\n");
}

}  // namespace

/*
 * Runs the first-run path end to end on a fresh roster. The FirstTime prompt's Yes opens the
 * editor, where the roster is typed and saved, and the roster files are then read back. After
 * SetUpdate's OK the main menu opens without the prompt, and its Edit button reopens the editor
 * showing what was saved.
 */
#include "core/RosterFiles.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "roster/EditRoster.h"
#include "shell/FirstTime.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using roster::EditRoster;
using shell::mainmenu;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// A fresh installation: an empty class, no students, student messages off.
void writeFreshRoster(const TestProgram& test) {
  // The roster files start with an empty class name, a count of 0, the switch OFF and every name
  // slot empty. The main menu shows FirstTime for this roster and no longer shows it after the
  // save.
  test.writeFile(roster::kClassNameFile, "\r\n");
  test.writeFile(roster::kStudentCountFile, "0\r\n");
  test.writeFile(roster::kMessageSwitchFile, "OFF\r\n");
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    test.writeFile(roster::studentNameFile(slot), "\r\n");
  }
}

// The teacher's first morning: the first-run prompt leads to the editor, the roster is typed
// and saved, and the main menu then opens without the prompt and leads back to the same roster.
TEST(RosterSetUp, FromTheFirstRunPromptToASavedRosterAndBack) {
  TestProgram test;
  writeFreshRoster(test);
  auto& forms = test.forms();
  forms.start<mainmenu>();
  click(forms.find<shell::FirstTime>()->YesButton);
  settle();

  EditRoster* editor = forms.find<EditRoster>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->ClassName, "Room 12");
  // The count box holds "0", so End and Backspace remove it before "3" is typed; otherwise the box
  // would read "03".
  QTest::keyClick(editor->StudentNum, Qt::Key_End);
  QTest::keyClick(editor->StudentNum, Qt::Key_Backspace);
  QTest::keyClicks(editor->StudentNum, "3");
  QTest::keyClicks(editor->StudentName(1), "Ava");
  QTest::keyClicks(editor->StudentName(2), "Ben");
  QTest::keyClicks(editor->StudentName(3), "Cleo");
  click(editor->StudentMessagesON);
  click(editor->SaveRoster);
  settle();

  // A successful save closes the editor.
  EXPECT_EQ(forms.find<EditRoster>(), nullptr);
  EXPECT_EQ(test.readFile(roster::kClassNameFile), "Room 12\r\n");
  EXPECT_EQ(test.readFile(roster::kStudentCountFile), "3\r\n");
  EXPECT_EQ(test.readFile(roster::studentNameFile(3)), "Cleo\r\n");
  // Slot 4 was never typed into, so its file stays a bare line ending.
  EXPECT_EQ(test.readFile(roster::studentNameFile(4)), "\r\n");
  EXPECT_EQ(test.readFile(roster::kMessageSwitchFile), "ON\r\n");

  shell::SetUpdate* notice = forms.find<shell::SetUpdate>();
  ASSERT_NE(notice, nullptr);
  click(notice->okButton());
  settle();
  mainmenu* menu = forms.find<mainmenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(forms.find<shell::FirstTime>(), nullptr);

  click(menu->Edit);
  editor = forms.find<EditRoster>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->ClassName->text(), "Room 12");
  EXPECT_EQ(editor->StudentNum->text(), "3");
  EXPECT_EQ(editor->StudentName(2)->text(), "Ben");
  // With a saved count of 3, only the first three rows are shown after reopening.
  EXPECT_FALSE(editor->StudentName(3)->isHidden());
  EXPECT_TRUE(editor->StudentName(4)->isHidden());
  EXPECT_FALSE(editor->MsgON->isHidden());
}

}  // namespace

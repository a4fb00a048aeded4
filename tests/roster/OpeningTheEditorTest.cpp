#include "RosterFixture.h"

#include "board/Attendance.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "shell/FirstTime.h"
#include "shell/mainmenu.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using roster::EditRoster;
using roster_testing::expectShowsFirstLetter;
using roster_testing::shownRows;
using roster_testing::savedRoster;
using testing_support::writeRoster;
using shell::FirstTime;
using shell::mainmenu;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

TEST(OpeningTheEditor, EditOnTheMainMenuShowsItOnceAndTheMenuStays) {
  TestProgram test;
  writeRoster(test, savedRoster("12\r\n"));
  mainmenu* menu = test.forms().start<mainmenu>();
  click(menu->Edit);
  settle();
  EditRoster* editor = test.forms().find<EditRoster>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(shownRows(*editor), 12);

  // Shown again while open: the same window with what was typed; no file is read again. The
  // box opens with its cursor before the first letter.
  QTest::keyClick(editor->ClassName, Qt::Key_End);
  QTest::keyClicks(editor->ClassName, " B");
  writeRoster(test, savedRoster("3\r\n"));
  test.writeFile(roster::kClassNameFile, "Other room\r\n");
  click(menu->Edit);
  settle();
  EXPECT_EQ(test.forms().find<EditRoster>(), editor);
  EXPECT_EQ(editor->ClassName->text(), "Room 4 B");
  EXPECT_EQ(shownRows(*editor), 12);
}

// A box scrolled to the end of a long name would show "nt Name Number 1". The class name box,
// which has the focus, reads from its first letter too.
TEST(OpeningTheEditor, BoxesShowALongTextFromItsFirstLetter) {
  TestProgram test;
  writeRoster(test, savedRoster("30\r\n"));
  test.writeFile(roster::kClassNameFile, "Mrs Abernathy-Whitfield's Afternoon Kindergarten\r\n");
  test.writeFile(roster::studentNameFile(30), "A Long Student Name Number 1\r\n");
  EditRoster* editor = test.forms().show<EditRoster>();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  EXPECT_TRUE(editor->ClassName->hasFocus());
  for (QLineEdit* box : {editor->ClassName, editor->StudentName(30), editor->StudentName(1)}) {
    expectShowsFirstLetter(box);
  }
}

TEST(OpeningTheEditor, YesAtStartUpLeavesTheEditorAsTheOnlyWindow) {
  TestProgram test;
  writeRoster(test, savedRoster("0\r\n"));
  QSignalSpy ended(&test.forms(), &platform::Forms::programEnded);
  test.forms().start<mainmenu>();
  FirstTime* prompt = test.forms().find<FirstTime>();
  ASSERT_NE(prompt, nullptr);
  click(prompt->YesButton);
  settle();

  EditRoster* editor = test.forms().find<EditRoster>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(test.forms().openForms(), QList<platform::Form*>{editor});
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->StudentNum->text(), "0");
  EXPECT_EQ(ended.count(), 0);

  // Its title-bar box then closes the last window, and the program ends.
  editor->close();
  settle();
  EXPECT_EQ(ended.count(), 1);
}

TEST(OpeningTheEditor, YesWhileTheEditorIsOpenKeepsWhatWasTyped) {
  TestProgram test;
  writeRoster(test, savedRoster("0\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  QTest::keyClick(editor->StudentNum, Qt::Key_End);
  QTest::keyClicks(editor->StudentNum, "5");
  click(test.forms().show<FirstTime>()->YesButton);
  settle();
  EXPECT_EQ(test.forms().find<EditRoster>(), editor);
  EXPECT_EQ(editor->StudentNum->text(), "05");
  EXPECT_EQ(test.forms().find<FirstTime>(), nullptr);
}

}  // namespace

namespace {

// The board offers the prompt for a class of none and stays open whatever the teacher answers.
TEST(OpeningTheEditor, ThePromptTheBoardOffersLeavesTheBoardOpen) {
  for (const bool yes : {true, false}) {
    TestProgram test;
    writeRoster(test, savedRoster("0\r\n"));
    auto* board = test.forms().show<board::Attendance>();
    FirstTime* prompt = test.forms().find<FirstTime>();
    ASSERT_NE(prompt, nullptr);
    click(yes ? prompt->YesButton : prompt->NoButton);
    settle();
    EXPECT_EQ(test.forms().find<board::Attendance>(), board) << yes;
    EXPECT_TRUE(board->isVisible()) << yes;
    EXPECT_EQ(test.forms().find<FirstTime>(), nullptr) << yes;
    if (yes) {
      EXPECT_TRUE(test.forms().find<EditRoster>()->isVisible());
      EXPECT_EQ(test.forms().find<mainmenu>(), nullptr);
    } else {
      // The new menu reads the count of none again and offers the open prompt, which then closes.
      EXPECT_TRUE(test.forms().find<mainmenu>()->isVisible());
      EXPECT_EQ(test.forms().find<EditRoster>(), nullptr);
    }
  }
}

}  // namespace

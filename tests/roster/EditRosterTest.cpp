/*
 * Tests the roster editor window: its layout in twips, its fonts and pictures, the rows and count
 * it opens with from the saved files, the message switch, the tab order, and how text boxes return
 * to their first letter when the focus leaves. The switch changes only on screen until Go Back
 * writes it. Each test builds its own program with a saved roster, so files written in one test
 * never reach another. The SwitchView helpers reduce the switch's label, two pictures and two
 * buttons to one value that can be compared.
 */
#include "RosterFixture.h"

#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "support/Gestures.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

using roster::EditRoster;
using roster_testing::expectShowsFirstLetter;
using roster_testing::shownRows;
using roster_testing::savedRoster;
using testing_support::writeRoster;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

TEST(EditRosterWindow, HasItsDesignAndFindsAllItsPictures) {
  TestProgram test;
  writeRoster(test, savedRoster("30\r\n", "ON\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  EXPECT_EQ(editor->objectName(), "EditRoster");
  EXPECT_EQ(editor->windowTitle(), "Edit Classroom Roster");
  EXPECT_EQ(editor->size(), QSize(689, 505));
  EXPECT_FALSE(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);

  // Rows stand in three columns of ten inside the frame.
  struct Row {
    int slot;
    QRectF label;
    QRectF box;
  };
  // Rows step down by 360 twips, so slot 25, the fifth row of the third column, sits at 240 + 4 ×
  // 360 = 1680.
  for (const Row& row : {Row{1, {120, 240, 1095, 255}, {1200, 240, 1455, 285}},
                         Row{10, {120, 3480, 1095, 255}, {1200, 3480, 1455, 285}},
                         Row{11, {2760, 240, 1095, 255}, {3960, 240, 1455, 285}},
                         Row{25, {5640, 1680, 1095, 255}, {6840, 1680, 1455, 285}},
                         Row{30, {5640, 3480, 1095, 255}, {6840, 3480, 1455, 285}}}) {
    EXPECT_EQ(editor->S(row.slot)->objectName(), QString("S%1").arg(row.slot));
    EXPECT_EQ(editor->S(row.slot)->text(), QString("Student %1:").arg(row.slot));
    EXPECT_EQ(editor->S(row.slot)->parentWidget(), editor->Frame1);
    EXPECT_EQ(platform::twipsGeometry(editor->S(row.slot)), row.label) << row.slot;
    EXPECT_EQ(editor->StudentName(row.slot)->objectName(), QString("StudentName%1").arg(row.slot));
    EXPECT_EQ(platform::twipsGeometry(editor->StudentName(row.slot)), row.box) << row.slot;
  }

  // Fonts in pixels: 12 pt is 16 px, 9 pt is 12 px, 8.25 pt is 11 px; boxes use the plain font.
  EXPECT_EQ(editor->Label1->font().pixelSize(), 16);
  EXPECT_TRUE(editor->Label1->font().bold());
  EXPECT_TRUE(editor->Label1->text().endsWith("will appear on the screen. "));
  EXPECT_EQ(editor->Label34->palette().color(QPalette::WindowText), QColor(128, 0, 0));
  EXPECT_EQ(editor->Frame1->title(), "Student Names:");
  EXPECT_EQ(editor->Frame1->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(editor->Frame2->title(), "Optional");
  EXPECT_EQ(editor->Frame2->font().pixelSize(), 12);
  EXPECT_EQ(editor->Frame2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(editor->StudentName(7)->font().pixelSize(), 11);
  EXPECT_FALSE(editor->StudentName(7)->font().bold());
  EXPECT_FALSE(editor->StudentNum->font().bold());
  EXPECT_TRUE(editor->S(7)->font().bold());
  EXPECT_EQ(editor->ExitButton->text(), "Go Back To Main Menu");
  EXPECT_TRUE(editor->ExitButton->font().bold());
  EXPECT_EQ(platform::twipsGeometry(editor->ExitButton), QRectF(9000, 6480, 1215, 855));
  EXPECT_EQ(platform::twipsGeometry(editor->MsgStatusLBL), QRectF(4440, 480, 615, 255));
  EXPECT_EQ(editor->StudentMessagesOFF->picture(), "EditRoster-StudentMessagesOFF");
  EXPECT_EQ(editor->StudentMessagesON->picture(), "EditRoster-StudentMessagesON");
  EXPECT_EQ(editor->MsgON->picture(), "EditRoster-MsgON");
  EXPECT_EQ(editor->MsgOFF->picture(), "EditRoster-MsgOFF");
  EXPECT_EQ(editor->StudentMessagesOFF->size(), QSize(215, 52));
  EXPECT_EQ(editor->MsgON->size(), QSize(21, 16));

  // Drawn once in each state, so every one of the four pictures is asked for.
  editor->grab();
  click(editor->StudentMessagesOFF);
  editor->grab();
  // The failure message lists every name missing() holds.
  EXPECT_TRUE(test.program().pictures().missing().isEmpty())
      << qPrintable(test.program().pictures().missing().values().join(", "));
}

TEST(EditRosterWindow, OpensWithTheRowsAndCountTheStoredCountGives) {
  struct Case {
    const char* what;
    const char* countBytes;  // null: no count file
    const char* box;
    int rows;
  };
  // The fields of the count file reach the box in turn, so the last field stays in the box, while
  // the rows change only for a count the count box's rule accepts. So 12 then 0 keeps 12 rows
  // because 0 keeps them, 05 keeps the starting 0, and 31 or letters empty the box.
  const Case cases[] = {
      {"twelve", "12\r\n", "12", 12},
      {"thirty", "30\r\n", "30", 30},
      {"seven then twelve", "7\r\n12\r\n", "12", 12},
      {"twelve then zero: the rows of the first field stay", "12\r\n0\r\n", "0", 12},
      {"two fields on one line", "3,5\r\n", "5", 5},
      {"31 is rejected", "31\r\n", "", 0},
      {"letters are rejected", "abc\r\n", "", 0},
      {"a leading zero selects no rows", "05\r\n", "05", 0},
      {"zero", "0\r\n", "0", 0},
      {"an empty line", "\r\n", "", 0},
      {"0 bytes", "", "", 0},
      {"no count file", nullptr, "", 0},
  };
  for (const Case& c : cases) {
    TestProgram test;
    // An empty count is written, then removed when the case needs no file at all, so the read
    // finds nothing.
    writeRoster(test, savedRoster(c.countBytes == nullptr ? QByteArray() : QByteArray(c.countBytes)));
    if (c.countBytes == nullptr) {
      QFile::remove(test.folder() + "/" + roster::kStudentCountFile);
    }
    EditRoster* editor = test.forms().show<EditRoster>();
    EXPECT_EQ(editor->StudentNum->text(), c.box) << c.what;
    EXPECT_EQ(shownRows(*editor), c.rows) << c.what;
    EXPECT_EQ(editor->ClassName->text(), "Room 4") << c.what;
    // Every box holds its stored name, shown or not.
    for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
      EXPECT_EQ(editor->StudentName(slot)->text(), QString("Pupil %1").arg(slot)) << c.what;
    }
  }
}

TEST(EditRosterWindow, NamesComeBackAsTheFieldReaderGivesThem) {
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n"));
  // These overwrite the saved name files, so slots 1 to 3 read these bytes while slot 4 keeps its
  // saved name.
  test.writeFile(roster::studentNameFile(1), "Smith, John\r\n");
  test.writeFile(roster::studentNameFile(2), "");
  test.writeFile(roster::studentNameFile(3), "\r\n");
  EditRoster* editor = test.forms().show<EditRoster>();
  // The reader splits Smith, John at the comma, and the box keeps the last field.
  EXPECT_EQ(editor->StudentName(1)->text(), "John");
  // A 0-byte file passes no field, so slot 2 keeps the empty text it started with; slot 3's empty
  // line passes one empty field.
  EXPECT_EQ(editor->StudentName(2)->text(), "");
  EXPECT_EQ(editor->StudentName(3)->text(), "");
  EXPECT_EQ(editor->StudentName(4)->text(), "Pupil 4");
}

// What the message switch shows: the status label's text, which of the MsgON and MsgOFF pictures
// is shown, and which of the two toggle buttons is shown.
struct SwitchView {
  QString caption;
  bool msgOn;
  bool msgOff;
  bool turnOff;  // the button "Turn Student Messages OFF"
  bool turnOn;
  // The defaulted comparison lets EXPECT_EQ compare whole views.
  bool operator==(const SwitchView&) const = default;
};

// Lets gtest print a SwitchView when an expectation fails.
std::ostream& operator<<(std::ostream& out, const SwitchView& v) {
  return out << '"' << v.caption.toStdString() << "\" MsgON=" << v.msgOn << " MsgOFF=" << v.msgOff
             << " turnOff=" << v.turnOff << " turnOn=" << v.turnOn;
}

// Uses isHidden rather than isVisible, so each widget counts by its own hidden flag even when its
// window is not on screen.
SwitchView switchOf(const EditRoster& editor) {
  return {editor.MsgStatusLBL->text(), !editor.MsgON->isHidden(), !editor.MsgOFF->isHidden(),
          !editor.StudentMessagesOFF->isHidden(), !editor.StudentMessagesON->isHidden()};
}

const SwitchView kOnState{"ON", true, false, true, false};
const SwitchView kOffState{"OFF", false, true, false, true};

TEST(MessageSwitch, OpensInTheStateTheSwitchFileHolds) {
  struct Case {
    const char* bytes;  // null: no switch file
    SwitchView view;
  };
  // Only an exact ON or OFF shows a picture and a button; any other text, in any case, goes into
  // the label with all four hidden. A 0-byte file leaves the label's starting text Status, while a
  // missing file opens OFF. With several fields, the last one decides.
  const Case cases[] = {
      {"ON\r\n", kOnState},
      {"OFF\r\n", kOffState},
      {"on\r\n", {"on", false, false, false, false}},
      {"On\r\n", {"On", false, false, false, false}},
      {"yes\r\n", {"yes", false, false, false, false}},
      {"\r\n", {"", false, false, false, false}},
      {"", {"Status", false, false, false, false}},
      {nullptr, kOffState},
      {"ON\r\nOFF\r\n", kOffState},
      {"ON,OFF\r\n", kOffState},
      {"OFF\r\nON\r\n", kOnState},
  };
  for (const Case& c : cases) {
    TestProgram test;
    writeRoster(test, savedRoster("3\r\n", c.bytes == nullptr ? QByteArray() : QByteArray(c.bytes)));
    if (c.bytes == nullptr) {
      QFile::remove(test.folder() + "/" + roster::kMessageSwitchFile);
    }
    EditRoster* editor = test.forms().show<EditRoster>();
    EXPECT_EQ(switchOf(*editor), c.view) << (c.bytes ? c.bytes : "no file");
  }
}

// Without a switch file nobody is asked about bus notes, and the teacher can turn the messages on.
TEST(MessageSwitch, AMissingSwitchFileOpensOffAndGoBackWritesTheChosenState) {
  // Go Back writes the switch as the screen shows it, whether or not the teacher changed it.
  for (const bool turnOn : {false, true}) {
    TestProgram test;
    writeRoster(test, savedRoster("3\r\n"));
    QFile::remove(test.folder() + "/" + roster::kMessageSwitchFile);
    EditRoster* editor = test.forms().show<EditRoster>();
    if (turnOn) {
      click(editor->StudentMessagesON);
    }
    EXPECT_EQ(switchOf(*editor), turnOn ? kOnState : kOffState);
    click(editor->ExitButton);
    settle();
    EXPECT_EQ(test.readFile(roster::kMessageSwitchFile), turnOn ? "ON\r\n" : "OFF\r\n");
  }
}

TEST(MessageSwitch, TogglesOnScreenOnlyAndTheTitleBarBoxWritesNothing) {
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n", "ON\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  click(editor->StudentMessagesOFF);
  EXPECT_EQ(switchOf(*editor), kOffState);
  click(editor->StudentMessagesON);
  EXPECT_EQ(switchOf(*editor), kOnState);
  click(editor->StudentMessagesOFF);
  // Toggling changes only the screen: after three clicks the file still holds the ON it was saved
  // with.
  EXPECT_EQ(test.readFile(roster::kMessageSwitchFile), "ON\r\n");

  // close() acts like the title-bar box: it writes nothing, and no form stays open.
  editor->close();
  settle();
  EXPECT_EQ(test.forms().openForms().size(), 0);
  EXPECT_EQ(test.readFile(roster::kMessageSwitchFile), "ON\r\n");
  // A new editor opens from the unchanged file, so it shows ON again.
  EXPECT_EQ(switchOf(*test.forms().show<EditRoster>()), kOnState);
}

// The second press of a double click falls on the other toggle picture, which the first click
// put in the same place: the switch still turns over once.
TEST(MessageSwitch, ADoubleClickTurnsItOverOnce) {
  for (const bool on : {false, true}) {
    TestProgram test;
    writeRoster(test, savedRoster("3\r\n", on ? "ON\r\n" : "OFF\r\n"));
    EditRoster* editor = test.forms().show<EditRoster>();
    // Double-clicks whichever toggle the starting state shows.
    testing_support::doubleClick(on ? editor->StudentMessagesOFF : editor->StudentMessagesON);
    EXPECT_EQ(switchOf(*editor), on ? kOffState : kOnState) << "from " << on;
  }
}

TEST(EditRosterWindow, TabGoesThroughTheShownBoxesThenTheButtons) {
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  // The focus checks need the editor to be the active window first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  EXPECT_EQ(QApplication::focusWidget(), editor->ClassName);

  QStringList visited;
  // With three rows shown, eight Tabs pass ClassName, StudentNum, three names and three buttons;
  // the ninth entry shows the order wraps back to ClassName and skips hidden rows 4 to 30.
  for (int i = 0; i < 8; ++i) {
    visited << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  visited << QApplication::focusWidget()->objectName();
  EXPECT_EQ(visited, (QStringList{"ClassName", "StudentNum", "StudentName1", "StudentName2",
                                  "StudentName3", "SaveRoster", "ClearRoster", "ExitButton",
                                  "ClassName"}));
}

// What the teacher typed reads from its first letter once the teacher moves on, by Tab or by a
// click on another box; while typing, the box followed the cursor to the text's end.
TEST(EditRosterWindow, ATypedTextReadsFromItsFirstLetterOnceTheFocusLeaves) {
  const QString typed = QStringLiteral("Mrs Abernathy-Whitfield's Afternoon Kindergarten");
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  const struct {
    QLineEdit* box;
    QLineEdit* next;
    bool byTab;  // or by a click on the next box
  } cases[] = {
      {editor->ClassName, editor->StudentNum, true},
      {editor->StudentName(2), editor->StudentName(3), true},
      {editor->ClassName, editor->StudentName(1), false},
      {editor->StudentName(3), editor->ClassName, false},
  };
  for (const auto& c : cases) {
    // A failure names the box and whether the focus left by Tab or by a click.
    SCOPED_TRACE(c.box->objectName().toStdString() + (c.byTab ? " then Tab" : " then a click"));
    QTest::mouseClick(c.box, Qt::LeftButton);
    ASSERT_TRUE(c.box->hasFocus());
    // Ctrl+A selects any text already there so the typed text replaces it.
    QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c.box, typed);
    ASSERT_EQ(c.box->text(), typed);
    ASSERT_EQ(c.box->cursorPosition(), typed.size());
    // The text must be wider than the box, or the box would never scroll and the check after the
    // focus leaves would prove nothing.
    ASSERT_GT(c.box->fontMetrics().horizontalAdvance(typed), c.box->width());
    if (c.byTab) {
      QTest::keyClick(c.box, Qt::Key_Tab);
    } else {
      QTest::mouseClick(c.next, Qt::LeftButton);
    }
    EXPECT_TRUE(c.next->hasFocus());
    expectShowsFirstLetter(c.box);
  }
}

// Another window taking the focus for a while: the box reads from its first letter meanwhile,
// and back in the editor the teacher types on where the cursor stood.
TEST(EditRosterWindow, TypingGoesOnWhereItStoodAfterAnotherWindow) {
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  QLineEdit* box = editor->StudentName(2);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "Alexandra Konstantinopoulou");
  // Left puts the cursor before the final u, which is where typing must go on.
  QTest::keyClick(box, Qt::Key_Left);

  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_FALSE(box->hasFocus());
  expectShowsFirstLetter(box);

  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClicks(box, "x");
  // The x lands before the final u, so the cursor position was kept even though the box showed its
  // start in the meantime.
  EXPECT_EQ(box->text(), "Alexandra Konstantinopouloxu");
}

}  // namespace

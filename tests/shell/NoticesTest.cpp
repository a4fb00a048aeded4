/*
 * Tests the shell's notice windows through a TestProgram that keeps its forms, files and clock in
 * a test folder. Notices open with forms().show, the tests click OK, settle the event loop, and
 * use find to check which forms are still open. SetUpdate is the exception: its OK creates the
 * main menu, which reads the student count file and may add the FirstTime prompt. The last test
 * runs real saves of four kinds and makes them fail by putting a folder where the file goes. It
 * then checks which "Saved" and "Not Saved" notices close or stay.
 */
#include "birthdays/EnterBirthday.h"
#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "platform/PictureButton.h"
#include "roster/EditRoster.h"
#include "shell/AttendanceSaved.h"
#include "shell/BdayUpdate.h"
#include "shell/FirstTime.h"
#include "shell/Legend.h"
#include "shell/NoName.h"
#include "shell/SaveFailed.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"
#include "support/Gestures.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using shell::mainmenu;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// Checks that showing a notice twice gives one window, and checks its caption, its size and the
// 155 by 60 OK button at okAt.
template <class Notice>
void expectOneWindowWithItsDesign(const char* caption, QSize pixels, QPoint okAt) {
  TestProgram test;
  Notice* first = test.forms().template show<Notice>();
  Notice* second = test.forms().template show<Notice>();
  // The second show must return the window already open, not a new one.
  EXPECT_EQ(first, second) << caption;
  EXPECT_EQ(test.forms().openForms().size(), 1) << caption;
  EXPECT_EQ(first->windowTitle(), caption);
  EXPECT_EQ(first->size(), pixels) << caption;
  EXPECT_EQ(first->okButton()->geometry(), QRect(okAt, QSize(155, 60))) << caption;
}

TEST(Notices, EachOpensOnceWithItsCaptionSizeAndOkButton) {
  expectOneWindowWithItsDesign<shell::SetUpdate>("Update Settings", {357, 232}, {104, 144});
  expectOneWindowWithItsDesign<shell::BdayUpdate>("Brithday Saved", {298, 213}, {72, 144});
  expectOneWindowWithItsDesign<shell::NoName>("Sorry. You need to enter a name first", {298, 214},
                                              {72, 144});
  expectOneWindowWithItsDesign<shell::AttendanceSaved>("Attendance Saved", {445, 318},
                                                       {144, 232});
  expectOneWindowWithItsDesign<shell::Legend>("Sign In Legend", {491, 352}, {176, 256});
  expectOneWindowWithItsDesign<shell::SaveFailed>("Not Saved", {445, 360}, {144, 296});
}

template <class Notice>
void expectOkOnlyCloses() {
  TestProgram test;
  // A count of 12 keeps the FirstTime prompt away, so the main menu is the only window behind the
  // notice.
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  test.forms().start<mainmenu>();
  click(test.forms().template show<Notice>()->okButton());
  settle();
  EXPECT_EQ(test.forms().template find<Notice>(), nullptr);
  // The OK of these notices must not open, close or hide anything else.
  EXPECT_EQ(test.forms().openForms().size(), 1);  // the main menu, untouched
  EXPECT_TRUE(test.forms().find<mainmenu>()->isVisible());
}

TEST(Notices, OkOfAPlainNoticeOnlyClosesIt) {
  expectOkOnlyCloses<shell::BdayUpdate>();
  expectOkOnlyCloses<shell::NoName>();
  expectOkOnlyCloses<shell::Legend>();
  expectOkOnlyCloses<shell::SaveFailed>();
  expectOkOnlyCloses<shell::AttendanceSaved>();
}

TEST(Notices, SetUpdateOkCreatesTheMainMenuWhichReadsTheCountJustSaved) {
  struct Case {
    const char* count;
    bool prompt;
  };
  // "12" leaves the new menu alone, while "0" makes it offer FirstTime as well. Either way the
  // menu must read the count written just before the click.
  for (const Case& c : {Case{"12\r\n", false}, Case{"0\r\n", true}}) {
    TestProgram test;
    test.writeFile(roster::kStudentCountFile, c.count);
    click(test.forms().show<shell::SetUpdate>()->okButton());
    settle();
    mainmenu* menu = test.forms().find<mainmenu>();
    ASSERT_NE(menu, nullptr) << c.count;
    EXPECT_TRUE(menu->isVisible()) << c.count;
    EXPECT_EQ(test.forms().find<shell::FirstTime>() != nullptr, c.prompt) << c.count;
    EXPECT_EQ(test.forms().find<shell::SetUpdate>(), nullptr) << c.count;
  }
}

// The first click of a double click on the OK closes the notice and shows the main menu, whose
// Edit lies under the OK: the second press opens no roster editor.
TEST(Notices, ADoubleClickOnOkActsOnceAndPressesNothingInTheWindowBehind) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  platform::PictureButton* ok = test.forms().show<shell::SetUpdate>()->okButton();
  // The point is taken in screen coordinates before the click, because the notice and its button
  // are gone after the first press.
  const QPoint okOnScreen = ok->mapToGlobal(ok->rect().center());
  testing_support::doubleClick(ok);
  settle();
  mainmenu* menu = test.forms().find<mainmenu>();
  ASSERT_NE(menu, nullptr);
  // This checks the test's premise: a second press that reached the menu would land on Edit and
  // open the roster editor.
  ASSERT_EQ(menu->childAt(menu->mapFromGlobal(okOnScreen)), menu->Edit);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(test.forms().find<roster::EditRoster>(), nullptr);
  EXPECT_EQ(test.forms().openForms().size(), 1);
}

TEST(Notices, SetUpdateClosedByItsTitleBarBoxShowsNoMenuAndEndsTheProgram) {
  TestProgram test;
  // close() takes the same path as the title-bar box, not the OK button's path.
  test.forms().show<shell::SetUpdate>()->close();
  settle();
  EXPECT_EQ(test.forms().find<mainmenu>(), nullptr);
  EXPECT_TRUE(test.forms().ended());
}

TEST(Notices, AttendanceSavedNeverShowsItsFileNameLabel) {
  TestProgram test;
  auto* notice = test.forms().show<shell::AttendanceSaved>();
  EXPECT_TRUE(notice->FileSavedAs->isHidden());
}

// Names and file names are shown as they are, never as markup, and however long they are the
// message stays inside its place above the OK button, which still closes the notice.
TEST(Notices, NotSavedShowsItsMessageAsPlainTextThatAlwaysFits) {
  struct Case {
    const char* what;
    QString name;
    QString where;
    QString why;
    const char* message;  // null where the parts are too long to spell out
  };
  // 3000 letters with no space cannot be broken at a word, so the notice must cut them to fit.
  const QString longWord(3000, u'W');
  const Case cases[] = {
      {"markup", "<b>Ann</b>", "Student<i>1</i>.txt", "The disk is full.",
       "The birthday of <b>Ann</b> was not saved.\nWhere: Student<i>1</i>.txt\n"
       "Why: The disk is full.\nNothing on disk was changed."},
      {"long names", longWord + "\n" + longWord, "AttendanceLists/" + longWord + ".txt",
       "The folder " + longWord + " does not exist.", nullptr},
      {"long sentences", QString(300, u'a').replace(u'a', "Ann "),
       QString(300, u'a').replace(u'a', "Room 4 "), QString(300, u'a').replace(u'a', "why "),
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram test;
    auto* notice = test.forms().show<shell::SaveFailed>();
    // The %1 in the first part takes the name, and where and why follow on their own lines. For
    // the markup case this gives the four lines expected above, ending with "Nothing on disk was
    // changed."
    notice->explain({"The birthday of %1 was not saved.", c.name, c.where, c.why, {}});
    QLabel* message = notice->Message;
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    const QStringList lines = message->text().split(u'\n');
    const QFontMetrics metrics(message->font());
    // Only the label's own text split at newlines is measured, so the text itself must already fit
    // in both height and width. The label's word wrap could not make a line longer than the width
    // pass.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), message->height());
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line), message->width()) << line.toStdString();
    }
    EXPECT_LE(message->geometry().bottom(), notice->okButton()->geometry().top());
    // The message must not reach past the window's edges, whatever the length of what it shows.
    EXPECT_TRUE(QRect(QPoint(), notice->size()).contains(message->geometry()));
    // For the long cases only the fit is checked, not the exact wording.
    if (c.message != nullptr) {
      EXPECT_EQ(notice->message().toStdString(), c.message);
    }
    click(notice->okButton());
    settle();
    EXPECT_EQ(test.forms().find<shell::SaveFailed>(), nullptr);
  }
}

TEST(Notices, TheLegendShowsTheThreeMarks) {
  TestProgram test;
  auto* legend = test.forms().show<shell::Legend>();
  EXPECT_EQ(legend->no1->picture(), "mark-absent");
  EXPECT_EQ(legend->yes1->picture(), "mark-present");
  EXPECT_EQ(legend->note0->picture(), "mark-note");
  // The object name keeps the indexed form "note(0)" rather than a plain name.
  EXPECT_EQ(legend->note0->objectName(), "note(0)");
  EXPECT_EQ(legend->yes1->geometry(), QRect(48, 144, 34, 31));
}

// A save as the teacher makes it: what opens the window that saves and gives the button that
// saves, the folder that makes the save fail when it stands where the saved file goes, and what
// shows once the save has worked.
struct SaveKind {
  // Appears in the trace, so a failing case tells which save it was.
  const char* what;
  // Opens the window that saves, or reuses it if it is already open, and returns its save button
  // without clicking it.
  std::function<QWidget*(TestProgram&)> open;
  // A path relative to the test folder, where the save writes its file.
  QString obstacle;
  // Finds the window that shows the save worked, or returns null if none is open.
  std::function<QWidget*(platform::Forms&)> saved;
};

// An open editor is reused, so a second save in the same case acts on the same editor as the
// first.
roster::EditRoster* rosterEditor(TestProgram& test) {
  auto* editor = test.forms().find<roster::EditRoster>();
  return editor != nullptr ? editor : test.forms().show<roster::EditRoster>();
}

const SaveKind kAttendance{
    "attendance",
    [](TestProgram& test) -> QWidget* {
      auto* board = test.forms().find<board::Attendance>();
      return (board != nullptr ? board : test.forms().show<board::Attendance>())->SaveButton;
    },
    "AttendanceLists/AttendanceList- Room 12_05 7 2012.txt",
    [](platform::Forms& forms) -> QWidget* { return forms.find<shell::AttendanceSaved>(); }};

const SaveKind kBirthday{
    "birthday",
    [](TestProgram& test) -> QWidget* {
      auto* entry = test.forms().find<birthdays::EnterBirthday>();
      // Only the first time: S(1) on the roster editor opens the birthday entry for student 1,
      // whose file is StudentBday1.txt. July 7 is typed so that there is something to save.
      if (entry == nullptr) {
        click(rosterEditor(test)->S(1));
        entry = test.forms().find<birthdays::EnterBirthday>();
        QTest::keyClicks(entry->BDMonth, "July");
        QTest::keyClicks(entry->BDDay, "7");
      }
      return entry->SaveButton;
    },
    "StudentBday1.txt",
    [](platform::Forms& forms) -> QWidget* { return forms.find<shell::BdayUpdate>(); }};

const SaveKind kRoster{
    "roster", [](TestProgram& test) -> QWidget* { return rosterEditor(test)->SaveRoster; },
    "Student1.txt",
    [](platform::Forms& forms) -> QWidget* { return forms.find<shell::SetUpdate>(); }};

// Going back saves the roster's message switch, and says so only by the main menu.
const SaveKind kRosterGoBack{
    "roster, going back",
    [](TestProgram& test) -> QWidget* { return rosterEditor(test)->ExitButton; },
    roster::kMessageSwitchFile,
    [](platform::Forms& forms) -> QWidget* { return forms.find<shell::mainmenu>(); }};

// Clicks the save, with the folder that makes it fail put in place of its file or taken away.
void save(TestProgram& test, const SaveKind& kind, bool fails) {
  // The window is opened before the obstacle is changed, so only the click meets the folder.
  QWidget* button = kind.open(test);
  QDir folder(test.folder());
  if (fails) {
    // Any file left by an earlier successful save is removed, and an empty folder is made in its
    // place so the write cannot replace it.
    folder.remove(kind.obstacle);
    ASSERT_TRUE(folder.mkpath(kind.obstacle));
  } else {
    // rmdir removes only the empty folder a failing run made. The assert confirms that nothing is
    // left standing in the file's way.
    folder.rmdir(kind.obstacle);
    ASSERT_FALSE(QFileInfo(folder, kind.obstacle).isDir());
  }
  click(button);
  settle();
}

// What a notice says must hold until a later save of the same kind says otherwise: then the
// notice that no longer holds closes. A "Not Saved" of another kind still holds and stays.
TEST(Notices, ASaveThatWorksClosesTheNotSavedOfItsKindAndAFailedOneItsSavedNotice) {
  enum Order { FailThenWork, WorkThenFail, AnotherKindFailsFirst };
  // Indexed by Order, so the names must stay in the enum's order.
  const char* const orders[] = {"fails, then works", "works, then fails",
                                "works after another kind failed"};
  struct Case {
    const SaveKind& kind;
    Order order;
    // Set only for AnotherKindFailsFirst: the kind whose save fails first.
    const SaveKind* other = nullptr;
  };
  const Case cases[] = {
      {kAttendance, FailThenWork},
      {kBirthday, FailThenWork},
      {kRoster, FailThenWork},
      {kRosterGoBack, FailThenWork},
      {kAttendance, WorkThenFail},
      {kBirthday, WorkThenFail},
      {kRoster, WorkThenFail},
      {kAttendance, AnotherKindFailsFirst, &kRoster},
      {kBirthday, AnotherKindFailsFirst, &kAttendance},
      {kRoster, AnotherKindFailsFirst, &kBirthday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind.what << " " << orders[c.order]);
    TestProgram test;
    // On 7 May 2012 the board saves to "AttendanceList- Room 12_05 7 2012.txt", the path
    // kAttendance blocks.
    test.clock().setToday(QDate(2012, 5, 7));
    writeRoster(test, testing_support::classOf({"Sam"}));
    platform::Forms& forms = test.forms();
    const auto notSaved = [&forms] { return forms.find<shell::SaveFailed>(); };

    // Here the "Saved" notice from the first save must close when the second save fails, and a
    // visible "Not Saved" takes its place.
    if (c.order == WorkThenFail) {
      save(test, c.kind, false);
      ASSERT_NE(c.kind.saved(forms), nullptr);
      save(test, c.kind, true);
      EXPECT_EQ(c.kind.saved(forms), nullptr);
      ASSERT_NE(notSaved(), nullptr);
      EXPECT_TRUE(notSaved()->isVisible());
      continue;
    }
    // The failure comes from the other kind if one is given, otherwise from the kind under test.
    save(test, c.other != nullptr ? *c.other : c.kind, true);
    shell::SaveFailed* notice = notSaved();
    ASSERT_NE(notice, nullptr);
    // The text is kept so the other kind's notice can be shown unchanged after this kind saves.
    const QString message = notice->message();
    save(test, c.kind, false);
    ASSERT_NE(c.kind.saved(forms), nullptr);
    EXPECT_TRUE(c.kind.saved(forms)->isVisible());
    // A save of the same kind closes the "Not Saved" notice. A failure of another kind must leave
    // the same window open, visible and with the same words.
    if (c.other == nullptr) {
      EXPECT_EQ(notSaved(), nullptr);
    } else {
      ASSERT_EQ(notSaved(), notice);
      EXPECT_TRUE(notice->isVisible());
      EXPECT_EQ(notice->message(), message);
    }
  }
}

}  // namespace

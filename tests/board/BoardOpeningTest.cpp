/*
 * Tests how the attendance board opens and is left, using roster files written into each test's
 * folder. The class count file decides how many of the 30 slots show a tag, a list row and a "no"
 * mark, and it sets the window's client width. A count such as "05" or "" names no class, keeps
 * all containers and shows nothing else. Other tests pin down control names and twips geometry,
 * name and caption parsing, and the pictures that must be known before opening. They also cover
 * the first-run prompt and the paths between the main menu, the board, the legend and the saved
 * notice.
 */
#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/RosterFiles.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "shell/AttendanceSaved.h"
#include "shell/FirstTime.h"
#include "shell/Legend.h"
#include "shell/mainmenu.h"
#include "support/MappingWindowManager.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

using board::Attendance;
using testing_support::click;
using testing_support::rosterName;
using testing_support::settle;
using testing_support::TestProgram;
using testing_support::fullClass;
using testing_support::writeRoster;

// Returns the text of each row in list order, so tests can compare whole lists at once.
QStringList entries(const QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) {
    texts.append(list->item(row)->text());
  }
  return texts;
}

// Positions are compared in twips, the units the layout is written in. The top-left corner is
// rounded to whole twips, so comparisons are free of pixel rounding.
QPoint placeOf(const QWidget* control) { return platform::twipsGeometry(control).topLeft().toPoint(); }

// One opening scenario: the count file's bytes and what the board must show for them.
struct Opening {
  QByteArray count;
  double clientWidth;
  int shownSlots;       // the Slots whose tag faces and list rows show
  bool containersKept;  // a count that names no class leaves every container in view
  bool prompt;
};

class BoardOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(BoardOpening, ShowsExactlyTheClassOfTheCountFile) {
  const Opening& opening = GetParam();
  TestProgram test;
  writeRoster(test, fullClass(opening.count));
  Attendance* board = test.forms().show<Attendance>();
  const int n = opening.shownSlots;

  // The pixel width is derived with the same toPixels conversion the test uses, so the twips and
  // pixel checks must agree.
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().width(), opening.clientWidth);
  EXPECT_EQ(board->width(), platform::toPixels(opening.clientWidth));
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().height(), 8730);
  EXPECT_EQ(board->windowTitle(), "Attendance For Room 5");

  QStringList absent;
  // Container, TagLabel, TagPicture, no and yes are indexed from 1. NameBack and note are indexed
  // from 0, hence slot - 1.
  for (int slot = 1; slot <= 30; ++slot) {
    SCOPED_TRACE(slot);
    const bool inClass = slot <= n;
    EXPECT_EQ(board->Container[slot]->isVisibleTo(board), inClass || opening.containersKept);
    EXPECT_EQ(board->TagLabel[slot]->isVisibleTo(board), inClass);
    EXPECT_EQ(board->TagPicture[slot]->isVisibleTo(board), inClass);
    EXPECT_EQ(board->NameBack[slot - 1]->isVisibleTo(board), inClass);
    EXPECT_EQ(board->listLabel(slot)->isVisibleTo(board), inClass);
    EXPECT_EQ(board->no[slot]->isVisibleTo(board), inClass);
    // On opening nobody has signed in, so no slot shows a "yes" or a note mark.
    EXPECT_FALSE(board->yes[slot]->isVisibleTo(board));
    EXPECT_FALSE(board->note[slot - 1]->isVisibleTo(board));

    // Slots beyond the class keep the designer caption rather than a roster name.
    const QString name = inClass ? rosterName(slot) : QStringLiteral("My Student Name");
    EXPECT_EQ(board->TagLabel[slot]->text(), name);
    EXPECT_EQ(board->listLabel(slot)->text(), name);
    if (inClass) {
      absent.append(name);
    }
    EXPECT_EQ(board->TagLabel[slot]->font().pixelSize(), 19);  // 14 points, 15 included
    EXPECT_TRUE(board->TagLabel[slot]->font().bold());
    EXPECT_EQ(board->listLabel(slot)->font().pixelSize(), 16);  // 12 points
  }
  // The absent list holds exactly the class's names in slot order, and nobody starts present.
  EXPECT_EQ(entries(board->AbsentList), absent);
  EXPECT_EQ(board->PresentList->count(), 0);

  EXPECT_TRUE(board->HideButton->isVisibleTo(board));
  EXPECT_FALSE(board->ShowButton->isVisibleTo(board));
  for (QWidget* state : std::initializer_list<QWidget*>{
           board->ClassName, board->StudentNum, board->MsgStatusLBL, board->WeekDay,
           board->Yearlbl, board->DayNum, board->MonthNames, board->AbsentList,
           board->PresentList, board->TXTFileName, board->StudentSigningIn,
           board->MonthandDayLBL, board->StudentsBirthday, board->StudentsBirthdayMONTH,
           board->StudentsBirthdayDAY}) {
    EXPECT_TRUE(state->isHidden()) << state->objectName().toStdString();
  }
  // The date check repeats every 10000 ms for as long as the board is open.
  EXPECT_TRUE(board->CheckDateTimer->isActive());
  EXPECT_EQ(board->CheckDateTimer->interval(), 10000);
  // Only the "0" count raises the first-run prompt.
  EXPECT_EQ(test.forms().find<shell::FirstTime>() != nullptr, opening.prompt);
}

// Counts up to 15 get the narrower client width of 15070 and counts from 16 get 18315. "0" shows
// no slot but prompts at the narrow width. "05" and "" show no slot, keep every container and use
// 18285 without a prompt, so "05" is not read as 5.
INSTANTIATE_TEST_SUITE_P(
    Counts, BoardOpening,
    ::testing::Values(Opening{"3", 15070, 3, false, false}, Opening{"15", 15070, 15, false, false},
                      Opening{"16", 18315, 16, false, false},
                      Opening{"23", 18315, 23, false, false},
                      Opening{"24", 18315, 24, false, false},
                      Opening{"30", 18315, 30, false, false}, Opening{"0", 15070, 0, true, true},
                      Opening{"05", 18285, 0, true, false}, Opening{"", 18285, 0, true, false}),
    [](const auto& test) {
      // Builds readable case names, such as "Count05", and "Empty" for the empty count.
      return test.param.count.isEmpty() ? std::string("Empty") : "Count" + test.param.count.toStdString();
    });

TEST(BoardOpening, TagsMoveToTheirPlacesForTheClassSizeAndStayPutWithoutOne) {
  TestProgram test;
  writeRoster(test, fullClass("3"));
  Attendance* board = test.forms().show<Attendance>();
  // These are the places set for a class of three. The next program shows where tags stay when the
  // count names no class.
  EXPECT_EQ(placeOf(board->Container[1]), QPoint(360, 5400));
  EXPECT_EQ(placeOf(board->Container[2]), QPoint(4800, 3000));
  EXPECT_EQ(placeOf(board->Container[3]), QPoint(8880, 5160));
  EXPECT_EQ(placeOf(board->Container[4]), QPoint(8880, 4800));  // beyond the class: as drawn

  TestProgram empty;
  writeRoster(empty, fullClass("05"));
  Attendance* unplaced = empty.forms().show<Attendance>();
  // Unplaced containers keep their drawn positions. Container 1 stays at 480,3600 here, against
  // 360,5400 when placed for a class of three.
  EXPECT_EQ(placeOf(unplaced->Container[1]), QPoint(480, 3600));
  EXPECT_EQ(placeOf(unplaced->Container[13]), QPoint(40, 3000));
  // The one label behind Container7's picture is all an empty board shows of its tags.
  EXPECT_TRUE(unplaced->StudentNameLBL[0]->isVisibleTo(unplaced));
  EXPECT_EQ(unplaced->StudentNameLBL[0]->text(), "Student Name");
}

TEST(BoardOpening, TagsLieOverThePresentBoxAndThePanelAndNoteMarksOverPresentMarks) {
  TestProgram test;
  writeRoster(test, fullClass("30"));
  Attendance* board = test.forms().show<Attendance>();
  // Pixel centre of a control, used as the probe point for childAt.
  const auto centre = [](const QWidget* control) { return control->geometry().center(); };

  platform::moveTo(board->Container[1], 5000, 5500);  // dragged over the Present Box
  platform::moveTo(board->Container[2], 15200, 980);  // and over the list panel's first row
  // childAt returns the topmost control at a point, so a tag's own label must win over the box and
  // panel it was dragged onto.
  EXPECT_EQ(board->childAt(board->Container[1]->geometry().center()), board->TagLabel[1]);
  EXPECT_EQ(board->childAt(board->Container[2]->geometry().center()), board->TagLabel[2]);

  EXPECT_EQ(board->childAt(centre(board->listLabel(1))), board->listLabel(1));
  board->yes[30]->show();
  board->note[15]->show();
  // note[15] sits on the row of Slot 30, so this checks a note mark stacking above the "yes" mark
  // it shares a spot with.
  EXPECT_EQ(board->childAt(centre(board->yes[30])), board->note[15]);
}

// Other parts of the program and the tests find the board's controls by name.
TEST(BoardWindow, ControlsCarryTheirOwnNamesAtTheirPlaces) {
  TestProgram test;
  writeRoster(test, fullClass("30"));
  Attendance* board = test.forms().show<Attendance>();
  // Names are matched exactly, so the mixed capitals in the image names matter.
  const struct {
    const char* name;
    QWidget* control;
    QWidget* parent;
    QRectF twips;
  } controls[] = {
      {"Student1img", board->TagPicture[1], board->Container[1], {0, 0, 2490, 465}},
      {"student2img", board->TagPicture[2], board->Container[2], {0, 0, 2490, 465}},
      {"student15IMG", board->TagPicture[15], board->Container[15], {0, 0, 2490, 465}},
      {"Student16IMg", board->TagPicture[16], board->Container[16], {0, 0, 2490, 465}},
      {"Student30IMG", board->TagPicture[30], board->Container[30], {0, 0, 2490, 465}},
      {"StudentNameLBL15", board->TagLabel[15], board->Container[15], {0, 0, 2535, 495}},
      {"StudentNameLBL(0)", board->StudentNameLBL[0], board->Container[7], {0, 0, 2535, 495}},
      {"NameBack(3)", board->NameBack[3], board, {11880, 1440, 2010, 465}},
      {"yes4", board->yes[4], board, {13920, 1440, 510, 465}},
      {"no4", board->no[4], board, {14520, 1440, 510, 465}},
      {"note(1)", board->note[1], board, {13920, 1440, 510, 465}},
      {"note(16)", board->note[16], board, {17160, 915, 510, 465}},  // the row of Slot 16
      {"note(15)", board->note[15], board, {17160, 8205, 510, 465}},  // the row of Slot 30
      {"Image1", board->Image1, board, {3720, 4200, 4485, 3255}},
      {"AttendanceListBack", board->AttendanceListBack, board, {11740, 0, 6750, 8745}},
  };
  // Each control must be findable by its name, sit in the expected parent and keep its twips
  // rectangle.
  for (const auto& expected : controls) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(board->findChild<QWidget*>(expected.name), expected.control);
    EXPECT_EQ(expected.control->parentWidget(), expected.parent);
    EXPECT_EQ(platform::twipsGeometry(expected.control), expected.twips);
  }
  // A list label covers its row's plate, where a long name takes a second line; its contents,
  // where a name on one line is drawn, keep the label's own place.
  const auto pixels = [](QRectF twips) {
    return QRect(platform::toPixels(twips.x()), platform::toPixels(twips.y()),
                 platform::toPixels(twips.width()), platform::toPixels(twips.height()));
  };
  // The list label for slot n carries the name StudentNameLBL(29+n), so slot 1 is 30 and slot 30
  // is 59.
  const struct {
    const char* name;
    QLabel* label;
    QRectF line;
    QRectF row;
  } listLabels[] = {
      {"StudentNameLBL(30)", board->listLabel(1), {11880, 960, 1935, 375}, {11880, 920, 1935, 465}},
      {"StudentNameLBL(33)", board->listLabel(4), {11880, 1560, 1935, 375},
       {11880, 1440, 1935, 495}},
      {"StudentNameLBL(59)", board->listLabel(30), {15120, 8280, 1935, 375},
       {15120, 8205, 1935, 465}},
  };
  for (const auto& expected : listLabels) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(board->findChild<QWidget*>(expected.name), expected.label);
    EXPECT_EQ(platform::twipsGeometry(expected.label), expected.row);
    // contentsRect is in the label's own coordinates, so it is shifted by the label's position
    // before being compared with the one-line rectangle.
    EXPECT_EQ(expected.label->contentsRect().translated(expected.label->pos()),
              pixels(expected.line));
  }
}

TEST(BoardOpening, NamesAreTakenAsTheirFilesLeaveThem) {
  TestProgram test;
  writeRoster(test, fullClass("6"));
  test.writeFile(roster::studentNameFile(1), "Lee, Ann\r\n");      // last field only
  test.writeFile(roster::studentNameFile(2), "\"Lee, Ann\"\r\n");  // quoted: kept whole
  test.writeFile(roster::studentNameFile(3), "Old\r\nNew\r\n");    // last line
  test.writeFile(roster::studentNameFile(4), "\r\n");              // cleared roster
  test.writeFile(roster::studentNameFile(5), "");                  // no value at all
  test.writeFile(roster::studentNameFile(6), "Zoe\r\n");           // same name as Slot 1 had
  Attendance* board = test.forms().show<Attendance>();

  // An empty line blanks the caption, while a file with no line at all leaves the designer text in
  // place.
  const QStringList expected = {"Ann", "Lee, Ann", "New", "", "My Student Name", "Zoe"};
  EXPECT_EQ(entries(board->AbsentList), expected);
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(board->TagLabel[slot]->text(), expected[slot - 1]);
    EXPECT_EQ(board->listLabel(slot)->text(), expected[slot - 1]);
  }
}

// Inputs and expected texts for one caption and switch case. A missing optional means the file is
// deleted.
struct RosterTexts {
  std::optional<QByteArray> classFile;  // none: the file is missing
  std::optional<QByteArray> switchFile;
  QString caption;
  QString status;
};

// Gives gtest readable parameter output in failure messages, showing only the expected caption and
// status.
void PrintTo(const RosterTexts& texts, std::ostream* out) {
  *out << '"' << texts.caption.toStdString() << "\", \"" << texts.status.toStdString() << '"';
}

class BoardCaptionAndSwitch : public ::testing::TestWithParam<RosterTexts> {};

TEST_P(BoardCaptionAndSwitch, ComeFromTheRosterFiles) {
  const RosterTexts& texts = GetParam();
  TestProgram test;
  writeRoster(test, fullClass("2"));
  // A missing optional deletes the file rather than writing it empty, so both absent and empty
  // files are exercised.
  for (const auto& [name, bytes] : {std::pair{roster::kClassNameFile, texts.classFile},
                                    std::pair{roster::kMessageSwitchFile, texts.switchFile}}) {
    if (bytes) {
      test.writeFile(name, *bytes);
    } else {
      QFile::remove(test.folder() + '/' + name);
    }
  }
  Attendance* board = test.forms().show<Attendance>();
  EXPECT_EQ(board->windowTitle(), texts.caption);
  EXPECT_EQ(board->MsgStatusLBL->text(), texts.status);
}

// The caption takes the last comma field of the class name, without its leading blank. The switch
// text is shown with its case kept, and an empty or missing file leaves "Status".
INSTANTIATE_TEST_SUITE_P(
    Files, BoardCaptionAndSwitch,
    ::testing::Values(RosterTexts{"Room 5, North\r\n", "ON\r\n", "Attendance For North", "ON"},
                      RosterTexts{"\r\n", "on\r\n", "Attendance For ", "on"},
                      RosterTexts{"", "", "Attendance For ", "Status"},
                      RosterTexts{std::nullopt, std::nullopt, "Attendance For ", "Status"}));

TEST(BoardOpening, TakeOnTheMainMenuOpensTheBoardAndClosesTheMenu) {
  TestProgram test;
  writeRoster(test, fullClass("4"));
  auto* menu = test.forms().show<shell::mainmenu>();
  click(menu->Take);
  settle();
  Attendance* board = test.forms().find<Attendance>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(board->AbsentList->count(), 4);
  EXPECT_EQ(test.forms().find<shell::mainmenu>(), nullptr);
  // Closing the menu while opening the board must not end the program.
  EXPECT_FALSE(test.forms().ended());
}

// The main menu renders the board's pictures before the teacher opens it, from this list: a
// picture the opening shows that is not on it is rendered while the class waits.
TEST(BoardOpening, EveryPictureItShowsIsKnownBeforeItOpens) {
  struct Case {
    QByteArray count;
    QDate today;
    QLocale::Language language;
  };
  // Dates and languages vary the date pictures, and "xyz" is a count that names no class.
  const Case cases[] = {{"30", QDate(2026, 12, 14), QLocale::English},
                        {"5", QDate(2012, 3, 1), QLocale::French},
                        {"16", QDate(2031, 8, 31), QLocale::French},
                        {"xyz", QDate(2012, 5, 7), QLocale::English}};
  for (const Case& c : cases) {
    TestProgram test;
    writeRoster(test, fullClass(c.count));
    test.clock().setToday(c.today);
    test.clock().setLocale(QLocale(c.language));
    // The list is taken from the clock alone, before the board exists, in the same way the main
    // menu would take it.
    const QList<platform::PictureSize> known = Attendance::openingPictures(test.clock());
    Attendance* board = test.forms().show<Attendance>();
    QSet<QString> shown;
    // Every visible picture must appear in the list with both its name and its size, because a
    // size mismatch would also need rendering at opening.
    for (const platform::Picture* control : board->findChildren<platform::Picture*>()) {
      if (!control->isVisibleTo(board)) {
        continue;
      }
      shown.insert(control->picture());
      EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                              [control](const platform::PictureSize& picture) {
                                return picture.name == control->picture() &&
                                       picture.size == control->size();
                              }))
          << qPrintable(control->objectName()) << " in a class of " << c.count.constData();
    }
    // The board's own pictures, the tag and the four date pictures at the least.
    EXPECT_GE(shown.size(), 9) << c.count.constData();
  }
}

// The board comes on screen after the event that opened it, and a window manager puts it on top
// then: the prompt comes forward again after that.
TEST(BoardOpening, AClassOfNoneBringsTheFirstRunPromptInFrontOfTheBoard) {
  TestProgram test;
  // The mapping window manager raises each window as it is mapped, so the prompt must be brought
  // forward after the board appears.
  testing_support::MappingWindowManager windowManager;
  writeRoster(test, fullClass("0"));
  auto* menu = test.forms().show<shell::mainmenu>();
  // The menu's own opening offers the prompt for a class of none; answering No returns to it.
  click(test.forms().find<shell::FirstTime>()->NoButton);
  settle();
  click(menu->Take);
  settle();
  auto* board = test.forms().find<Attendance>();
  auto* prompt = test.forms().find<shell::FirstTime>();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(board->isVisible());
  EXPECT_TRUE(prompt->isVisible());
  // The prompt ends up as the active window in front of the board.
  EXPECT_EQ(QApplication::activeWindow(), prompt);
}

TEST(BoardBack, ClosesTheBoardOpensAFreshMainMenuAndStopsTheSound) {
  TestProgram test;
  writeRoster(test, fullClass("5"));
  auto* menu = test.forms().show<shell::mainmenu>();
  click(menu->Take);
  settle();
  Attendance* board = test.forms().find<Attendance>();
  ASSERT_NE(board, nullptr);
  click(board->ShowLegendButton);
  // Leave marks of a morning behind: a tag moved and signed in, the lists changed.
  platform::moveTo(board->Container[2], 5000, 5000);
  board->Container[1]->hide();
  board->PresentList->addItem(board->AbsentList->takeItem(0));
  // A song is playing so that the "stop" request made on leaving can be seen.
  test.sound().play("Jolly.WAV");

  click(board->BackButton);
  settle();
  EXPECT_EQ(test.forms().find<Attendance>(), nullptr);
  auto* freshMenu = test.forms().find<shell::mainmenu>();
  ASSERT_NE(freshMenu, nullptr);
  EXPECT_TRUE(freshMenu->isVisible());
  EXPECT_EQ(test.sound().requests().last(), "stop");
  EXPECT_NE(test.forms().find<shell::Legend>(), nullptr);  // other windows stay open

  // The reopened board is built fresh: the hidden tag, the moved tag and the changed lists are not
  // carried over. Container 2 is back at its placed spot for a class of five.
  click(freshMenu->Take);
  settle();
  Attendance* again = test.forms().find<Attendance>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->Container[1]->isVisibleTo(again));
  EXPECT_EQ(placeOf(again->Container[2]), QPoint(480, 5160));
  EXPECT_EQ(entries(again->AbsentList),
            QStringList({rosterName(1), rosterName(2), rosterName(3), rosterName(4),
                         rosterName(5)}));
  EXPECT_EQ(again->PresentList->count(), 0);
}

TEST(BoardBack, TheTitleBarBoxClosesTheBoardAlone) {
  TestProgram test;
  writeRoster(test, fullClass("5"));
  test.forms().show<shell::Legend>();
  // The legend is shown first so that closing the board by its box happens with another window
  // open.
  test.forms().show<Attendance>()->close();
  settle();
  EXPECT_EQ(test.forms().find<Attendance>(), nullptr);
  EXPECT_EQ(test.forms().find<shell::mainmenu>(), nullptr);
  // Closing by the box neither opens a menu nor asks the sound player to stop.
  EXPECT_TRUE(test.sound().requests().isEmpty());
}

TEST(BoardLegend, ShowsOneLegendHoweverOftenItIsClicked) {
  TestProgram test;
  writeRoster(test, fullClass("5"));
  Attendance* board = test.forms().show<Attendance>();
  click(board->ShowLegendButton);
  click(board->ShowLegendButton);
  settle();
  int legends = 0;
  // Windows are counted by object name across all open forms, so a second legend would be caught
  // even if find() returned only one.
  for (const platform::Form* window : test.forms().openForms()) {
    legends += window->objectName() == "Legend" ? 1 : 0;
  }
  EXPECT_EQ(legends, 1);
  EXPECT_TRUE(test.forms().find<shell::Legend>()->isVisible());
  EXPECT_TRUE(board->isVisible());
}

TEST(AttendanceSavedNotice, ItsOkEmptiesTheBoardsFileNameOnlyWhileTheBoardIsOpen) {
  TestProgram test;
  writeRoster(test, fullClass("5"));
  Attendance* board = test.forms().show<Attendance>();
  board->TXTFileName->setText("Room 5 December 14 2026.txt");
  click(test.forms().show<shell::AttendanceSaved>()->okButton());
  settle();
  EXPECT_EQ(board->TXTFileName->text(), "");

  // Once the board is unloaded, the notice's OK must not create a board just to empty its box.
  test.forms().unload(board);
  click(test.forms().show<shell::AttendanceSaved>()->okButton());
  settle();
  EXPECT_EQ(test.forms().find<Attendance>(), nullptr);  // no board made just to empty a box
}

}  // namespace

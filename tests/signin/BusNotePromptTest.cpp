#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "platform/Forms.h"
#include "platform/OneLineLabel.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "roster/EditRoster.h"
#include "shell/mainmenu.h"
#include "signin/Message.h"
#include "signin/Message2.h"
#include "signin/Result.h"
#include "signin/SignInBoard.h"
#include "support/QtPrinting.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace {

using board::Attendance;
using signin::Message;
using signin::Message2;
using signin::Result;
using namespace testing_support;

const QString kPopup = QStringLiteral("play:Popup.WAV");
const QString kOk = QStringLiteral("play:Ok.WAV");

// The note marks shown on the board, by name.
QStringList shownNotes(const Attendance& board) {
  QStringList shown;
  for (const platform::Picture* note : board.note) {
    if (!note->isHidden()) {
      shown.append(note->objectName());
    }
  }
  return shown;
}

// Where white letters stand in `area`: the rows and columns of the leftmost letter, found as the
// first run of columns that hold any white.
QRect leftmostWhiteLetter(const QImage& image, const QRect& area) {
  const auto white = [&](int x, int y) {
    const QColor pixel = image.pixelColor(x, y);
    return pixel.red() >= 230 && pixel.green() >= 230 && pixel.blue() >= 230;
  };
  QRect letter;
  bool inLetter = false;
  for (int x = area.left(); x <= area.right(); ++x) {
    bool any = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (white(x, y)) {
        any = true;
        letter |= QRect(x, y, 1, 1);
      }
    }
    if (inLetter && !any) {
      break;
    }
    inLetter = inLetter || any;
  }
  return letter;
}

double relativeLuminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// The question is the one thing the child must read: its capitals are about as tall as the
// buttons' words (the tallest the prompt's width allows), and it is white on a green dark enough
// for a contrast of at least 7:1.
TEST(BusNotePrompt, TheQuestionIsAsLargeAsTheButtonsWordsAndStandsOut) {
  TestProgram test;
  writeRoster(test, classOf({"Ava"}, "ON"));
  auto* board = test.forms().show<Attendance>();
  dragTag(*board, 1, kInsideZone);
  auto* prompt = test.forms().find<Message2>();
  ASSERT_NE(prompt, nullptr);

  const QImage image = prompt->grab().toImage();
  // The question stands between the name and the buttons; its first letter is the capital D.
  const QRect between(0, prompt->NameLBL->geometry().bottom() + 1, image.width(),
                      prompt->YesButton->y() - prompt->NameLBL->geometry().bottom() - 1);
  const QRect capitalD = leftmostWhiteLetter(image, between);
  const QRect capitalY = leftmostWhiteLetter(image, prompt->YesButton->geometry());
  ASSERT_FALSE(capitalD.isEmpty());
  ASSERT_FALSE(capitalY.isEmpty());
  EXPECT_GE(capitalD.height(), 0.9 * capitalY.height())
      << capitalD.height() << " px against " << capitalY.height() << " px";

  const QColor behind = image.pixelColor(1, capitalD.center().y());
  const double contrast = 1.05 / (relativeLuminance(behind) + 0.05);
  EXPECT_GE(contrast, 7.0) << qPrintable(behind.name());
}

TEST(BusNotePrompt, AsksEachStudentAndYesMarksThatStudentsRowOnly) {
  TestProgram test;
  writeRoster(test, classOf({"Ava", "Ben", "Ava", "Cy"}, "ON"));
  auto* board = test.forms().show<Attendance>();
  auto& forms = test.forms();

  dragTag(*board, 1, kInsideZone);
  auto* prompt = forms.find<Message2>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->NameLBL->text(), "Ava");
  // The prompt pops up, then the hidden Message window comes into being with its own pop.
  EXPECT_EQ(test.sound().requests(), QStringList({kPopup, kPopup}));
  auto* message = forms.find<Message>();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isHidden());
  for (int n = 1; n <= Message::kPictureCount; ++n) {
    EXPECT_TRUE(message->picture(n)->isHidden()) << n;
  }

  // Ben signs in before Ava answers: the same prompt now asks Ben, silently.
  dragTag(*board, 2, kInsideZone);
  EXPECT_EQ(forms.find<Message2>(), prompt);
  EXPECT_EQ(prompt->NameLBL->text(), "Ben");
  EXPECT_EQ(test.sound().requests().size(), 2);

  click(prompt->YesButton);
  settle();
  EXPECT_EQ(test.sound().requests().last(), kOk);
  EXPECT_EQ(forms.find<Message2>(), nullptr);
  ASSERT_NE(forms.find<Result>(), nullptr);
  EXPECT_TRUE(forms.find<Result>()->isVisible());
  EXPECT_EQ(shownNotes(*board), QStringList({"note(12)"}));
  EXPECT_TRUE(board->yes[2]->isHidden());
  EXPECT_FALSE(board->yes[1]->isHidden());

  // The second Ava says yes: her row alone takes the note, not her classmate's of the same name.
  test.sound().clear();
  dragTag(*board, 3, kInsideZone);
  EXPECT_EQ(test.sound().requests(), QStringList({kPopup}));
  click(forms.find<Message2>()->YesButton);
  settle();
  EXPECT_EQ(shownNotes(*board), QStringList({"note(7)", "note(12)"}));
  EXPECT_FALSE(board->yes[1]->isHidden());
  EXPECT_TRUE(board->yes[3]->isHidden());
  EXPECT_TRUE(board->no[3]->isHidden());

  // No only closes the prompt; the row keeps its present mark.
  dragTag(*board, 4, kInsideZone);
  click(forms.find<Message2>()->NoButton);
  settle();
  EXPECT_EQ(forms.find<Message2>(), nullptr);
  EXPECT_FALSE(board->yes[4]->isHidden());
  EXPECT_EQ(shownNotes(*board).size(), 2);

  click(forms.find<Result>()->okButton());
  settle();
  EXPECT_EQ(forms.find<Result>(), nullptr);
}

TEST(BusNotePrompt, OnlyTheExactSwitchOnShowsThePromptButEverySignInNamesIt) {
  struct Switch {
    QByteArray file;
    bool shows;
  };
  for (const Switch& s : {Switch{"ON", true}, Switch{"on", false}, Switch{"\"ON \"", false},
                          Switch{"OFF", false}, Switch{"", false}}) {
    SCOPED_TRACE(s.file.toStdString());
    TestProgram test;
    writeRoster(test, classOf({"Ava", "Ben"}, s.file));
    auto* board = test.forms().show<Attendance>();
    dragTag(*board, 1, kInsideZone);
    auto* prompt = test.forms().find<Message2>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->isVisible(), s.shows);
    EXPECT_EQ(prompt->NameLBL->text(), "Ava");
    // Both windows come into being at the first sign-in, each with its pop.
    EXPECT_EQ(test.sound().requests(), QStringList({kPopup, kPopup}));
    dragTag(*board, 2, kInsideZone);
    EXPECT_EQ(prompt->NameLBL->text(), "Ben");
    EXPECT_EQ(test.sound().requests().size(), 2);  // the later sign-in is silent
  }
}

TEST(BusNotePrompt, ALongNameShrinksToFitOnOneLine) {
  TestProgram test;
  writeRoster(test, classOf({"Ava", "Christopher-Alexander Montgomery"}, "ON"));
  auto* board = test.forms().show<Attendance>();
  dragTag(*board, 1, kInsideZone);
  auto* name = qobject_cast<platform::OneLineLabel*>(test.forms().find<Message2>()->NameLBL);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->drawnFont().pixelSize(), 64);
  dragTag(*board, 2, kInsideZone);
  EXPECT_FALSE(name->wordWrap());
  EXPECT_LT(name->drawnFont().pixelSize(), 64);
  EXPECT_LE(QFontMetrics(name->drawnFont()).horizontalAdvance(name->text()), name->width());
}

TEST(BusNotePrompt, HiddenPromptsDoNotKeepTheProgramRunning) {
  TestProgram test;
  writeRoster(test, classOf({"Ava"}));
  auto* board = test.forms().show<Attendance>();
  QSignalSpy ended(&test.forms(), &platform::Forms::programEnded);
  dragTag(*board, 1, kInsideZone);
  ASSERT_NE(test.forms().find<Message2>(), nullptr);
  board->close();
  settle();
  EXPECT_EQ(ended.count(), 1);
}

TEST(BusNotePrompt, AYesAfterTheBoardWentBackMarksNoBoard) {
  TestProgram test;
  writeRoster(test, classOf({"Ava", "Ben"}, "ON"));
  auto& forms = test.forms();
  auto* first = forms.show<Attendance>();
  dragTag(*first, 1, kInsideZone);
  click(first->BackButton);
  settle();

  // A new board has not seen Ava sign in: her old prompt leaves it alone.
  click(forms.find<shell::mainmenu>()->Take);
  settle();
  auto* second = forms.find<Attendance>();
  ASSERT_NE(second, nullptr);
  click(forms.find<Message2>()->YesButton);
  settle();
  EXPECT_TRUE(shownNotes(*second).isEmpty());
  EXPECT_FALSE(second->no[1]->isHidden());
  EXPECT_NE(forms.find<Result>(), nullptr);

  // With no board open at all, a Yes still reminds the student and opens no board.
  dragTag(*second, 2, kInsideZone);
  click(second->BackButton);
  settle();
  click(forms.find<Message2>()->YesButton);
  settle();
  EXPECT_EQ(forms.find<Attendance>(), nullptr);
  EXPECT_EQ(test.sound().requests().last(), kOk);
}

// The prompt that a sign-in made hidden while messages were off outlives the board: once the
// teacher turns messages on and the board opens again, it asks the next student without a pop.
TEST(BusNotePrompt, TurnedOnInTheRosterTheHiddenPromptAsksOnTheNextBoardSilently) {
  TestProgram test;
  writeRoster(test, classOf({"Ava", "Ben"}, "OFF"));
  auto& forms = test.forms();
  click(forms.start<shell::mainmenu>()->Take);
  settle();
  dragTag(*forms.find<Attendance>(), 1, kInsideZone);
  const QPointer<Message2> prompt = forms.find<Message2>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_FALSE(prompt->isVisible());
  click(forms.find<Attendance>()->BackButton);
  settle();

  click(forms.find<shell::mainmenu>()->Edit);
  auto* editor = forms.find<roster::EditRoster>();
  ASSERT_NE(editor, nullptr);
  click(editor->StudentMessagesON);
  click(editor->ExitButton);
  settle();
  ASSERT_EQ(test.readFile(roster::kMessageSwitchFile), "ON\r\n");

  click(forms.find<shell::mainmenu>()->Take);
  settle();
  auto* board = forms.find<Attendance>();
  ASSERT_NE(board, nullptr);
  test.sound().clear();
  dragTag(*board, 2, kInsideZone);
  EXPECT_EQ(test.sound().requests(), QStringList());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(forms.find<Message2>(), prompt);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->NameLBL->text(), "Ben");

  click(prompt->YesButton);
  settle();
  EXPECT_EQ(shownNotes(*board), QStringList({"note(12)"}));
}

TEST(BusNotePrompt, TheNoteMarkTakesThePlaceOfThePresentMarkOnEveryRow) {
  QStringList names;
  for (int slot = 1; slot <= 30; ++slot) {
    names.append(QStringLiteral("Student %1").arg(slot));
  }
  TestProgram test;
  writeRoster(test, classOf(names, "ON"));
  auto* board = test.forms().show<Attendance>();
  QStringList before;
  for (int slot = 1; slot <= 30; ++slot) {
    SCOPED_TRACE(slot);
    dragTag(*board, slot, kInsideZone);
    click(test.forms().find<Message2>()->YesButton);
    settle();
    QStringList added = shownNotes(*board);
    for (const QString& old : before) {
      added.removeOne(old);
    }
    ASSERT_EQ(added.size(), 1);
    const auto* note = board->findChild<platform::Picture*>(added.first());
    const QRectF present = platform::twipsGeometry(board->yes[slot]);
    const QRectF placed = platform::twipsGeometry(note);
    EXPECT_EQ(placed.left(), present.left());
    EXPECT_LE(std::abs(placed.top() - present.top()), 5);
    EXPECT_TRUE(board->yes[slot]->isHidden());
    if (slot == 16) {
      EXPECT_EQ(added.first(), "note(16)");
    }
    if (slot == 30) {
      EXPECT_EQ(added.first(), "note(15)");
    }
    before = shownNotes(*board);
  }
  EXPECT_EQ(before.size(), 30);
}

TEST(BusNotePrompt, TheUnshownMessageWindowsYesRemindsWithoutMarking) {
  TestProgram test;
  writeRoster(test, classOf({"Ava"}, "ON"));
  auto* board = test.forms().show<Attendance>();
  auto* message = test.forms().show<Message>();
  EXPECT_EQ(test.sound().requests(), QStringList({kPopup}));
  click(message->YesButton);
  settle();
  EXPECT_EQ(test.sound().requests().last(), kOk);
  EXPECT_EQ(test.forms().find<Message>(), nullptr);
  EXPECT_NE(test.forms().find<Result>(), nullptr);
  EXPECT_TRUE(shownNotes(*board).isEmpty());
}

}  // namespace

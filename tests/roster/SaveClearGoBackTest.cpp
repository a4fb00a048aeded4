/*
 * Drives the roster editor through Save, Clear, Go Back and a plain window close, then reads every
 * roster file back and checks which windows are open. Each case starts from a fresh TestProgram
 * holding a saved roster, acts on the editor, waits for settle(), and compares the files with a
 * Files record whose defaults are that saved roster. Later tests make one file's writes fail, make
 * the folder sync fail, or hold the save lock from a second open of the lock file. In each of
 * those the editor must keep its text, a SaveFailed notice must say why, and no roster file may
 * change.
 */
#include "RosterFixture.h"

#include "core/SaveLock.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "shell/SaveFailed.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

using roster::EditRoster;
using roster_testing::savedName;
using roster_testing::shownRows;
using roster_testing::savedRoster;
using testing_support::writeRoster;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// Replaces a box's text the way a teacher does: select all, delete, type.
void retype(QLineEdit* box, const QString& text) {
  // Ctrl+A selects the whole text, so Backspace removes all of it. With an empty text argument the
  // box is left empty, which is how the cases produce emptied boxes.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// close() sends the close event a title-bar box would, without going through any of the editor's
// buttons.
void closeByTitleBarBox(EditRoster* editor) { editor->close(); }

// These are the expected roster file contents after an action. Each default is what savedRoster
// writes for count 12 with switch OFF, so a case lists only what it changes.
struct Files {
  QByteArray className = "Room 4\r\n";
  QByteArray count = "12\r\n";
  QByteArray messageSwitch = "OFF\r\n";
  // When this is true every name file must hold just a line ending, and names is ignored.
  bool namesCleared = false;
  QMap<int, QByteArray> names = {};  // slots whose file differs from the saved roster
};

// A slot missing from names falls back to savedName(slot). In the first case, slot 2 expects
// "Bea\r\n", slot 20 expects "Tom\r\n", and every other slot, including the emptied slot 3,
// expects its saved name.
void expectFiles(const TestProgram& test, const Files& files, const char* what) {
  EXPECT_EQ(test.readFile(roster::kClassNameFile), files.className) << what;
  EXPECT_EQ(test.readFile(roster::kStudentCountFile), files.count) << what;
  EXPECT_EQ(test.readFile(roster::kMessageSwitchFile), files.messageSwitch) << what;
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    const QByteArray expected =
        files.namesCleared ? QByteArray("\r\n") : files.names.value(slot, savedName(slot));
    EXPECT_EQ(test.readFile(roster::studentNameFile(slot)), expected) << what << ", slot " << slot;
  }
}

// The loop below expects the editor, SetUpdate and mainmenu each to be open exactly when their
// value is chosen, so NothingIsOpen requires all three to be closed.
enum class Then { EditorStaysOpen, SetUpdateShows, MainMenuShows, NothingIsOpen };

TEST(SaveClearGoBack, LeaveTheRosterFilesAsEachActionSays) {
  // switchBefore is the raw text of the switch file written before the editor opens; act is what
  // the teacher does.
  struct Case {
    const char* what;
    QByteArray switchBefore;
    std::function<void(EditRoster*)> act;
    Files after;
    Then then;
  };
  // Clear with the switch OFF empties the class name and every name file but leaves the count file
  // at 12. The box showing 0 is checked in the next test.
  const Files cleared{"\r\n", "12\r\n", "OFF\r\n", true, {}};
  const Case cases[] = {
      {"Save writes every box typed into, and the switch",
       "OFF\r\n",
       [](EditRoster* e) {
         retype(e->ClassName, "Room 5");
         retype(e->StudentNum, "3");
         retype(e->StudentName(2), "Bea");
         // Slot 3 has no entry in the expected names, so the stored name must still be in its
         // file.
         retype(e->StudentName(3), "");  // an emptied box keeps its stored name
         // The count is set to 3, but slot 20's box is still written.
         retype(e->StudentName(20), "Tom");  // a hidden row's box is saved too
         click(e->StudentMessagesON);
         click(e->SaveRoster);
       },
       {"Room 5\r\n", "3\r\n", "ON\r\n", false, {{2, "Bea\r\n"}, {20, "Tom\r\n"}}},
       Then::SetUpdateShows},
      {"Save with the class name and the count emptied keeps both",
       "OFF\r\n",
       [](EditRoster* e) {
         retype(e->ClassName, "");
         // End and '5' turn the shown "12" into "125". Because the expected files are all
         // defaults, Save keeps the stored "12" and the stored class name.
         QTest::keyClick(e->StudentNum, Qt::Key_End);
         QTest::keyClick(e->StudentNum, '5');  // "125" is emptied by the count rule
         click(e->SaveRoster);
       },
       {},
       Then::SetUpdateShows},
      {"Save stores a leading zero as typed",
       "OFF\r\n",
       [](EditRoster* e) {
         // The expected count file is "05\r\n", not "5\r\n".
         retype(e->StudentNum, "05");
         click(e->SaveRoster);
       },
       {.count = "05\r\n"},
       Then::SetUpdateShows},
      {"Save leaves a switch without a value alone",
       "ON, on\r\n",
       [](EditRoster* e) { click(e->SaveRoster); },
       {.messageSwitch = "ON, on\r\n"},
       Then::SetUpdateShows},
      {"Clear empties the names and the class name but not the count", "OFF\r\n",
       [](EditRoster* e) { click(e->ClearRoster); }, cleared, Then::EditorStaysOpen},
      {"Clear writes the switch the editor shows",
       "OFF\r\n",
       [](EditRoster* e) {
         // The switch is turned ON before Clear, so Clear writes "ON" while emptying the names.
         click(e->StudentMessagesON);
         click(e->ClearRoster);
       },
       {"\r\n", "12\r\n", "ON\r\n", true, {}},
       Then::EditorStaysOpen},
      {"Clear writes the caption of a switch without a value", "ON, on\r\n",
       [](EditRoster* e) { click(e->ClearRoster); }, {"\r\n", "12\r\n", "on\r\n", true, {}},
       Then::EditorStaysOpen},
      {"Clear twice", "OFF\r\n",
       [](EditRoster* e) {
         // A second Clear on already empty boxes must leave the same files as one Clear.
         click(e->ClearRoster);
         click(e->ClearRoster);
       },
       cleared, Then::EditorStaysOpen},
      {"Clear, then Save stores the count 0",
       "OFF\r\n",
       [](EditRoster* e) {
         // Clear leaves "0" in the count box, and Save then writes it, unlike Clear alone, which
         // keeps the count file at 12.
         click(e->ClearRoster);
         click(e->SaveRoster);
       },
       {"\r\n", "0\r\n", "OFF\r\n", true, {}},
       Then::SetUpdateShows},
      {"Clear, then Go Back", "OFF\r\n",
       [](EditRoster* e) {
         click(e->ClearRoster);
         // Go Back after Clear writes only the switch, so the cleared files stay cleared.
         click(e->ExitButton);
       },
       cleared, Then::MainMenuShows},
      {"Clear, then the title-bar box", "OFF\r\n",
       [](EditRoster* e) {
         click(e->ClearRoster);
         closeByTitleBarBox(e);
       },
       cleared, Then::NothingIsOpen},
      {"Go Back writes the switch alone",
       "OFF\r\n",
       [](EditRoster* e) {
         // None of these typed edits reach disk; Go Back stores only the ON switch.
         retype(e->ClassName, "Room 9");
         retype(e->StudentNum, "20");
         retype(e->StudentName(1), "Zed");
         click(e->StudentMessagesON);
         click(e->ExitButton);
       },
       {.messageSwitch = "ON\r\n"},
       Then::MainMenuShows},
      {"Go Back leaves a switch without a value alone", "",
       [](EditRoster* e) { click(e->ExitButton); }, {.messageSwitch = ""}, Then::MainMenuShows},
      {"the title-bar box writes nothing",
       "ON\r\n",
       [](EditRoster* e) {
         // Clicking OFF and then closing leaves the switch file at "ON", because this close writes
         // nothing at all.
         retype(e->ClassName, "Room 9");
         retype(e->StudentName(1), "Zed");
         click(e->StudentMessagesOFF);
         closeByTitleBarBox(e);
       },
       {.messageSwitch = "ON\r\n"},
       Then::NothingIsOpen},
  };
  // Each case gets its own TestProgram, so no files or windows carry over from one case to the
  // next.
  for (const Case& c : cases) {
    TestProgram test;
    writeRoster(test, savedRoster("12\r\n", c.switchBefore));
    // show<EditRoster>() returns the editor the action drives; the Case lambdas take it as their
    // only argument.
    EditRoster* editor = test.forms().show<EditRoster>();
    c.act(editor);
    // All checks wait for settle(), so windows the action opens or closes late are still counted.
    settle();
    expectFiles(test, c.after, c.what);

    auto& forms = test.forms();
    EXPECT_EQ(forms.find<EditRoster>() != nullptr, c.then == Then::EditorStaysOpen) << c.what;
    EXPECT_EQ(forms.find<shell::SetUpdate>() != nullptr, c.then == Then::SetUpdateShows)
        << c.what;
    EXPECT_EQ(forms.find<shell::mainmenu>() != nullptr, c.then == Then::MainMenuShows) << c.what;
    // No case here makes a write fail, so a SaveFailed notice must never appear.
    EXPECT_EQ(forms.find<shell::SaveFailed>(), nullptr) << c.what;
    // Every form still listed as open must also be visible, so a window that was hidden but not
    // closed fails the case.
    for (platform::Form* window : forms.openForms()) {
      EXPECT_TRUE(window->isVisible()) << c.what << ": " << qPrintable(window->objectName());
    }
  }
}

TEST(SaveClearGoBack, ClearEmptiesTheBoxesAndSetsTheCountToZeroKeepingTheRows) {
  TestProgram test;
  writeRoster(test, savedRoster("12\r\n", "ON\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  click(editor->ClearRoster);
  EXPECT_EQ(editor->ClassName->text(), "");
  EXPECT_EQ(editor->StudentNum->text(), "0");
  // The count box reads 0, yet all 12 rows loaded from the count file stay shown.
  EXPECT_EQ(shownRows(*editor), 12);
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    EXPECT_EQ(editor->StudentName(slot)->text(), "") << slot;
  }
  // Clear does not reset the switch: the label still reads ON and MsgON is still visible.
  EXPECT_EQ(editor->MsgStatusLBL->text(), "ON");
  EXPECT_FALSE(editor->MsgON->isHidden());
}

TEST(SaveClearGoBack, ANameWithACommaSurvivesSaveAndANewOpening) {
  TestProgram test;
  writeRoster(test, savedRoster("3\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  retype(editor->StudentName(1), "Smith, John");
  retype(editor->StudentName(2), "  Ann");
  click(editor->SaveRoster);
  settle();
  // A name containing a comma is written quoted, and so is a name with leading spaces. Quoting
  // keeps the spaces from being lost when the file is read.
  EXPECT_EQ(test.readFile(roster::studentNameFile(1)), "\"Smith, John\"\r\n");
  EXPECT_EQ(test.readFile(roster::studentNameFile(2)), "\"  Ann\"\r\n");

  // The successful Save closed the first editor, so show opens a new one that reads the files
  // again, this time without the quotes.
  EditRoster* reopened = test.forms().show<EditRoster>();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->StudentName(1)->text(), "Smith, John");
  EXPECT_EQ(reopened->StudentName(2)->text(), "  Ann");
}

TEST(SaveClearGoBack, AFailedWriteKeepsTheEditorOpenWithItsTextAndSaysSo) {
  struct Case {
    const char* what;
    // Only this one file's writes fail; the expected messages give the disk being full as the
    // reason.
    QString failingFile;
    std::function<void(EditRoster*)> act;
    // The message names the action, the file and the reason, and states that disk is unchanged.
    const char* message;
  };
  const Case cases[] = {
      {"Save, a name file", roster::studentNameFile(5),
       [](EditRoster* e) { click(e->SaveRoster); },
       "The roster was not saved.\nWhere: Student5.txt\nWhy: The disk is full.\n"
       "Nothing on disk was changed."},
      {"Save, the switch file", roster::kMessageSwitchFile,
       [](EditRoster* e) { click(e->SaveRoster); },
       "The roster was not saved.\nWhere: MsgSwitch.txt\nWhy: The disk is full.\n"
       "Nothing on disk was changed."},
      {"Clear, the class name file", roster::kClassNameFile,
       [](EditRoster* e) { click(e->ClearRoster); },
       "The roster was not cleared.\nWhere: ClassNameTXT.txt\nWhy: The disk is full.\n"
       "Nothing on disk was changed."},
      {"Go Back, the switch file", roster::kMessageSwitchFile,
       [](EditRoster* e) { click(e->ExitButton); },
       "The roster was not saved.\nWhere: MsgSwitch.txt\nWhy: The disk is full.\n"
       "Nothing on disk was changed."},
  };
  for (const Case& c : cases) {
    TestProgram test;
    writeRoster(test, savedRoster("12\r\n", "OFF\r\n"));
    // An "Update Settings" left open by an earlier save closes, so no "Updated" stands beside
    // the "Not Saved".
    test.forms().show<shell::SetUpdate>();
    EditRoster* editor = test.forms().show<EditRoster>();
    retype(editor->ClassName, "Room 5");
    retype(editor->StudentName(5), "Eve");
    click(editor->StudentMessagesON);
    // This snapshot is taken before the failure is set up and is compared after the action, to
    // prove the file was not touched.
    const QByteArray before = test.readFile(c.failingFile);
    // Writes start failing only after the roster was written and the editor loaded it, so only the
    // action's own writes fail.
    test.files().failWritesOf(c.failingFile);

    c.act(editor);
    settle();
    // ASSERT ends this case if the editor is gone, because the following lines read from it.
    ASSERT_EQ(test.forms().find<EditRoster>(), editor) << c.what;
    EXPECT_TRUE(editor->isVisible()) << c.what;
    EXPECT_EQ(editor->ClassName->text(), "Room 5") << c.what;
    EXPECT_EQ(editor->StudentName(5)->text(), "Eve") << c.what;
    // Slot 6 was never edited and still shows what was loaded.
    EXPECT_EQ(editor->StudentName(6)->text(), "Pupil 6") << c.what;
    // The count box still reads "12" even in the Clear case, where a successful Clear would have
    // left "0".
    EXPECT_EQ(editor->StudentNum->text(), "12") << c.what;
    EXPECT_EQ(editor->MsgStatusLBL->text(), "ON") << c.what;
    EXPECT_EQ(test.readFile(c.failingFile), before) << c.what;

    shell::SaveFailed* notice = test.forms().find<shell::SaveFailed>();
    ASSERT_NE(notice, nullptr) << c.what;
    EXPECT_TRUE(notice->isVisible()) << c.what;
    EXPECT_EQ(notice->message().toStdString(), c.message) << c.what;
    // The SetUpdate shown before the editor must now be closed.
    EXPECT_EQ(test.forms().find<shell::SetUpdate>(), nullptr) << c.what;
    EXPECT_EQ(test.forms().find<shell::mainmenu>(), nullptr) << c.what;
  }
}

// The program folder is synced before the renames, so that what the save keeps reaches the disk,
// and after them; only a disk that cannot sync a folder at all has the roster saved without it.
// Any other error stops the save before its first rename, keeps the editor open and says so.
TEST(SaveClearGoBack, AFolderSyncThatTheDiskFailsIsNotCalledSaved) {
  using Step = testing_support::FailingSaveSteps::Step;
  // With EINVAL the class name file must read "Room 5" and SetUpdate shows. With EIO it stays
  // "Room 4" and a notice shows instead.
  for (const int error : {EINVAL, EIO}) {
    SCOPED_TRACE(error);
    TestProgram test;
    writeRoster(test, savedRoster("12\r\n", "OFF\r\n"));
    EditRoster* editor = test.forms().show<EditRoster>();
    retype(editor->ClassName, "Room 5");
    // failStep makes the SyncFolder step report the given errno.
    test.files().failStep(Step::SyncFolder, QString(), error);
    click(editor->SaveRoster);
    settle();
    EXPECT_EQ(test.readFile(roster::kClassNameFile), error == EINVAL ? "Room 5\r\n" : "Room 4\r\n");
    shell::SaveFailed* notice = test.forms().find<shell::SaveFailed>();
    if (error == EINVAL) {
      EXPECT_NE(test.forms().find<shell::SetUpdate>(), nullptr);
      EXPECT_EQ(notice, nullptr);
      // continue skips the checks below, which apply only to the EIO failure.
      continue;
    }
    EXPECT_EQ(test.forms().find<shell::SetUpdate>(), nullptr);
    ASSERT_EQ(test.forms().find<EditRoster>(), editor);
    EXPECT_TRUE(editor->isVisible());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    // Unlike a failed write, this message has no "Where:" line.
    EXPECT_EQ(notice->message().toStdString(),
              "The roster was not saved.\nWhy: The disk reported an error.\n"
              "Nothing on disk was changed.");
  }
}

// Another copy of the program that is saving into the folder holds the lock the saves take turns
// by, for as long as this lives.
class AnotherCopySaving {
 public:
  // The lock file is opened read/write in the given folder and created with mode 0666 if it is
  // missing.
  explicit AnotherCopySaving(const QString& folder)
      : m_fd(::open(QFile::encodeName(QDir(folder).filePath(platform::kSaveLockFile)).constData(),
                    O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    // A zeroed flock has l_start 0 and l_len 0, which covers the whole file. F_WRLCK makes the
    // lock exclusive.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // F_OFD_SETLK ties the lock to this open file description rather than to the process. It
    // therefore conflicts with a lock the program under test takes through its own open of the
    // file, even inside this same process. The call does not wait and returns 0 only if the lock
    // was granted.
    EXPECT_EQ(::fcntl(m_fd, F_OFD_SETLK, &whole), 0);
  }
  // Closing the only descriptor releases the open-file-description lock.
  ~AnotherCopySaving() { ::close(m_fd); }

 private:
  int m_fd;
};

// A save whose turn does not come while another copy saves into the folder keeps the editor open
// with its text, says why and changes nothing; once the other copy is done, the same click saves.
TEST(SaveClearGoBack, ASaveWhileAnotherCopySavesSaysSoAndChangesNothing) {
  TestProgram test;
  writeRoster(test, savedRoster("12\r\n", "OFF\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  retype(editor->ClassName, "Room 5");
  // This bounds how long the save waits for its turn, so the blocked save gives up quickly.
  test.files().setTurnWait(std::chrono::milliseconds(100));
  {
    // The lock is held only inside this block; the destructor releases it at the closing brace.
    const AnotherCopySaving other(test.folder());
    click(editor->SaveRoster);
    settle();
    // Files{} is the saved roster unchanged, so nothing was written.
    expectFiles(test, Files{}, "while another copy saves");
    ASSERT_EQ(test.forms().find<EditRoster>(), editor);
    EXPECT_EQ(editor->ClassName->text(), "Room 5");
    const shell::SaveFailed* notice = test.forms().find<shell::SaveFailed>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message().toStdString(),
              "The roster was not saved.\nWhy: Another copy of the program is saving into this "
              "folder.\nNothing on disk was changed.");
  }
  // The same editor still holds "Room 5", and with the lock released the same click now saves it.
  click(editor->SaveRoster);
  settle();
  EXPECT_EQ(test.readFile(roster::kClassNameFile), "Room 5\r\n");
  EXPECT_NE(test.forms().find<shell::SetUpdate>(), nullptr);
  EXPECT_EQ(test.forms().find<shell::SaveFailed>(), nullptr);
}

// Returns the three single roster files followed by one name file for each slot from 1 to
// kMaxStudents.
QStringList rosterFileNames() {
  QStringList names{roster::kClassNameFile, roster::kStudentCountFile, roster::kMessageSwitchFile};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    names.append(roster::studentNameFile(slot));
  }
  return names;
}

// Whichever file cannot be written, Save, Clear and Go Back change no roster file at all: the
// roster on disk is never half old and half new.
TEST(SaveClearGoBack, AFileThatCannotBeWrittenLeavesEveryRosterFileAsItWas) {
  // button is a pointer to one of the editor's button members, and writes lists every file the
  // action writes. Each listed file is made to fail in turn.
  struct Action {
    const char* what;
    QPushButton* EditRoster::*button;
    QStringList writes;
  };
  // Clear writes every roster file except the count file, which it leaves at 12.
  QStringList cleared = rosterFileNames();
  cleared.removeOne(roster::kStudentCountFile);
  const Action actions[] = {
      {"Save", &EditRoster::SaveRoster, rosterFileNames()},
      {"Clear", &EditRoster::ClearRoster, cleared},
      {"Go Back", &EditRoster::ExitButton, {roster::kMessageSwitchFile}},
  };
  for (const Action& action : actions) {
    // A fresh program is built for each pair of action and failing file.
    for (const QString& failing : action.writes) {
      SCOPED_TRACE(std::string(action.what) + ", " + failing.toStdString());
      TestProgram test;
      writeRoster(test, savedRoster("12\r\n", "OFF\r\n"));
      EditRoster* editor = test.forms().show<EditRoster>();
      retype(editor->ClassName, "Room 5");
      retype(editor->StudentNum, "20");
      // Appending 'x' to every name box changes every name, so any name file that did get written
      // would differ from the saved one.
      for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
        QTest::keyClick(editor->StudentName(slot), 'x');
      }
      click(editor->StudentMessagesON);
      test.files().failWritesOf(failing);

      // .* selects this action's button on this editor.
      click(editor->*action.button);
      settle();
      const Files unchanged;
      expectFiles(test, unchanged, "");
      // The folder must hold exactly as many files as there are roster files, so the failed action
      // leaves no extra file behind.
      EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files).size(), rosterFileNames().size());
      // The editor stays open after every failure.
      EXPECT_EQ(test.forms().find<EditRoster>(), editor);
    }
  }
}
}  // namespace

/*
 * Checks the birthday entry window: its design and tab order, where Save writes the typed month
 * and day, what a save that writes nothing shows and keeps, and the Clear and Exit buttons.
 * BirthdayEntry writes the roster name files, opens the entry for a name and an optional row, and
 * can type and save through the real widgets, returning the entry only if it is still open once
 * events settle. Each case builds its own fixture, so files and open forms never carry over
 * between cases.
 */
#include "birthdays/EnterBirthday.h"

#include "core/FieldReader.h"
#include "core/RosterFiles.h"
#include "shell/BdayUpdate.h"
#include "shell/SaveFailed.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

using birthdays::EnterBirthday;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

using Roster = std::map<int, QString>;

class BirthdayEntry {
 public:
  // Each name is written through platform::quoteValue, followed by a CRLF line end.
  explicit BirthdayEntry(const Roster& stored = {}) {
    for (const auto& [slot, name] : stored) {
      test.writeFile(roster::studentNameFile(slot), platform::quoteValue(name).toUtf8() + "\r\n");
    }
  }

  // Opens the entry for the name, as roster row `slot` opens it (0: as if from no row).
  EnterBirthday* open(const QString& name, int slot = 0) {
    // The entry is shown first, then given the row and name.
    EnterBirthday* entry = test.forms().show<EnterBirthday>();
    entry->setStudent(slot, name);
    return entry;
  }

  // Opens the entry for the name, types the month and day and clicks Save Birthday.
  EnterBirthday* save(const QString& name, const QString& month, const QString& day,
                      int slot = 0) {
    EnterBirthday* entry = open(name, slot);
    QTest::keyClicks(entry->BDMonth, month);
    QTest::keyClicks(entry->BDDay, day);
    // Clicked and then settled, so a close that Save brings about has taken effect before find
    // looks for the entry.
    click(entry->SaveButton);
    settle();
    // nullptr here means Save closed the entry.
    return test.forms().find<EnterBirthday>();
  }

  QStringList birthdayFiles() const {
    // Lists only the StudentBday files, sorted by name, so a test can see exactly which ones
    // exist.
    return QDir(test.folder()).entryList({"StudentBday*"}, QDir::Files, QDir::Name);
  }

  TestProgram test;
};

TEST(EnterBirthday, OpensWithItsDesignAndTheMonthBoxFirst) {
  BirthdayEntry fixture;
  EnterBirthday* entry = fixture.open("Ann");
  EXPECT_EQ(entry->windowTitle(), "Enter A Student's Birthday");
  // The fixed design: a 539 by 206 client size and fonts of 16, 16 and 11 pixels.
  EXPECT_EQ(entry->size(), QSize(539, 206));
  EXPECT_EQ(entry->Label1->font().pixelSize(), 16);
  EXPECT_EQ(entry->StudentNameLBL->font().pixelSize(), 16);
  EXPECT_EQ(entry->Label2->font().pixelSize(), 11);
  EXPECT_EQ(entry->focusWidget(), entry->BDMonth);
  // The tab order after the month box, wrapping round to it again.
  QWidget* expected[] = {entry->BDDay, entry->ClearButton, entry->SaveButton, entry->ExitButton,
                         entry->BDMonth};
  QWidget* at = entry->BDMonth;
  for (QWidget* next : expected) {
    at = at->nextInFocusChain();
    // Widgets that take no focus, such as labels, are skipped as the tab key would skip them.
    while (at->focusPolicy() == Qt::NoFocus) {
      at = at->nextInFocusChain();
    }
    EXPECT_EQ(at, next) << qPrintable(next->objectName());
  }
  for (QPushButton* button : {entry->ClearButton, entry->SaveButton, entry->ExitButton}) {
    // No button is default or auto-default, so Enter in a box presses none of them.
    EXPECT_FALSE(button->isDefault() || button->autoDefault()) << qPrintable(button->objectName());
  }
}

TEST(EnterBirthday, SaveWritesTheTypedMonthAndDayToTheOpenedRowOrTheFirstSlotWithTheName) {
  struct Case {
    const char* what;
    Roster roster;
    const char* name;
    const char* month;
    const char* day;
    const char* file;
    QByteArray bytes;
    int openedFrom = 0;
  };
  // Cases cover low, middle and last slots, a duplicate name settled by the row the entry was
  // opened from, a name of blanks, empty boxes written as empty lines, and text kept exactly as
  // typed.
  const Case cases[] = {
      {"slot 3", {{3, "Ann"}}, "Ann", "March", "4", "StudentBday3.txt", "March\r\n4\r\n"},
      {"slot 12", {{12, "Ben"}}, "Ben", "May", "10", "StudentBday12.txt", "May\r\n10\r\n"},
      {"slot 30", {{30, "Cy"}}, "Cy", "May", "1", "StudentBday30.txt", "May\r\n1\r\n"},
      {"the same name twice", {{9, "Dee"}, {4, "Dee"}}, "Dee", "June", "2", "StudentBday9.txt",
       "June\r\n2\r\n", 9},
      {"a name of blanks", {{2, "Ann"}, {5, "  "}}, "  ", "May", "4", "StudentBday5.txt",
       "May\r\n4\r\n"},
      {"an empty day", {{6, "Eve"}}, "Eve", "May", "", "StudentBday6.txt", "May\r\n\r\n"},
      {"both boxes empty", {{6, "Eve"}}, "Eve", "", "", "StudentBday6.txt", "\r\n\r\n"},
      {"a trailing blank is kept", {{7, "Fay"}}, "Fay", "March ", "4", "StudentBday7.txt",
       "March \r\n4\r\n"},
      {"commas and quotes stand as typed", {{7, "Fay"}}, "Fay", "\"May\"", "4,", "StudentBday7.txt",
       "\"May\"\r\n4,\r\n"},
  };
  for (const Case& c : cases) {
    BirthdayEntry fixture(c.roster);
    // nullptr: a successful save closes the entry.
    EXPECT_EQ(fixture.save(c.name, c.month, c.day, c.openedFrom), nullptr) << c.what;
    // Exactly one birthday file, the expected slot's.
    EXPECT_EQ(fixture.birthdayFiles(), QStringList{c.file}) << c.what;
    EXPECT_EQ(fixture.test.readFile(c.file), c.bytes) << c.what;
    auto* notice = fixture.test.forms().find<shell::BdayUpdate>();
    ASSERT_NE(notice, nullptr) << c.what;
    EXPECT_TRUE(notice->isVisible()) << c.what;
    // No failure notice may stand beside a success.
    EXPECT_EQ(fixture.test.forms().find<shell::SaveFailed>(), nullptr) << c.what;
  }
}

TEST(EnterBirthday, ALaterSaveReplacesTheSlotsBirthdayWhole) {
  BirthdayEntry fixture({{3, "Ann"}});
  fixture.test.writeFile("StudentBday3.txt", "September\r\n24\r\n");
  // An empty day replaces the stored 24 with an empty line rather than keeping it.
  fixture.save("Ann", "May", "");
  EXPECT_EQ(fixture.test.readFile("StudentBday3.txt"), "May\r\n\r\n");
  // A second save while the first notice is still open leaves one notice.
  fixture.save("Ann", "March", "4");
  EXPECT_EQ(fixture.test.readFile("StudentBday3.txt"), "March\r\n4\r\n");
  // The single form still open is the notice; the entry closed after each save.
  EXPECT_EQ(fixture.test.forms().openForms().size(), 1);
}

// Nothing saved must never look saved: the teacher is told what was not saved and why, keeps
// what was typed, and a "Birthday Saved!" left open by an earlier save is closed. An entry opened
// from a row that no longer holds the name saves nothing, even where another row holds it: that
// row's student has a birthday of their own.
TEST(EnterBirthday, ASaveThatWritesNothingSaysWhyAndKeepsTheEntryOpen) {
  struct Case {
    const char* what;
    Roster roster;
    bool writeFails;
    const char* message;
    int openedFrom = 0;
  };
  // Only an exact match counts: "Anne", "ann" and "Ann " are not "Ann".
  const Case cases[] = {
      {"the row opened from holds another name now", {{3, "Ann"}, {9, "Dan"}}, false,
       "The birthday of Ann was not saved.\nWhere: Row 9 of the roster\n"
       "Why: Row 9 no longer holds this name.\nNothing on disk was changed.",
       9},
      {"no slot has the name", {{1, "Anne"}, {2, "ann"}, {3, "Ann "}}, false,
       "The birthday of Ann was not saved.\nWhy: This name is no longer in the roster.\n"
       "Nothing on disk was changed."},
      {"no roster at all", {}, false,
       "The birthday of Ann was not saved.\nWhy: This name is no longer in the roster.\n"
       "Nothing on disk was changed."},
      {"the file cannot be written", {{3, "Ann"}}, true,
       "The birthday of Ann was not saved.\nWhere: StudentBday3.txt\nWhy: The disk is full.\n"
       "Nothing on disk was changed."},
  };
  for (const Case& c : cases) {
    BirthdayEntry fixture(c.roster);
    // A stored birthday that every case must leave byte for byte as it is.
    fixture.test.writeFile("StudentBday3.txt", "September\r\n24\r\n");
    fixture.test.forms().show<shell::BdayUpdate>();  // left open by an earlier save
    if (c.writeFails) {
      // Only writes of this one file fail, and the expected reason for them says the disk is full.
      fixture.test.files().failWritesOf("StudentBday3.txt");
    }
    EnterBirthday* entry = fixture.save("Ann", "March", "4", c.openedFrom);
    ASSERT_NE(entry, nullptr) << c.what;
    EXPECT_TRUE(entry->isVisible()) << c.what;
    EXPECT_EQ(entry->BDMonth->text(), "March") << c.what;
    EXPECT_EQ(entry->BDDay->text(), "4") << c.what;
    EXPECT_EQ(entry->StudentNameLBL->text(), "Ann") << c.what;
    // No new file appears beside the one already stored.
    EXPECT_EQ(fixture.birthdayFiles(), QStringList{"StudentBday3.txt"}) << c.what;
    EXPECT_EQ(fixture.test.readFile("StudentBday3.txt"), "September\r\n24\r\n") << c.what;
    // The notice left open by an earlier success is closed by the failure.
    EXPECT_EQ(fixture.test.forms().find<shell::BdayUpdate>(), nullptr) << c.what;
    auto* notice = fixture.test.forms().find<shell::SaveFailed>();
    ASSERT_NE(notice, nullptr) << c.what;
    EXPECT_TRUE(notice->isVisible()) << c.what;
    // The message gives what was not saved, where when there is a place to name, and why, then
    // that nothing on disk changed.
    EXPECT_EQ(notice->message().toStdString(), c.message) << c.what;
  }
}

TEST(EnterBirthday, ResetEmptiesTheBoxesAndExitClosesWithoutWriting) {
  struct Case {
    const char* button;
    bool closes;
  };
  // Clear keeps the window open with empty boxes; Exit closes it; neither writes a file.
  for (const Case& c : {Case{"ClearButton", false}, Case{"ExitButton", true}}) {
    BirthdayEntry fixture({{3, "Ann"}});
    EnterBirthday* entry = fixture.open("Ann");
    QTest::keyClicks(entry->BDMonth, "March");
    QTest::keyClicks(entry->BDDay, "4");
    // Looked up by object name, as the case table holds names.
    click(entry->findChild<QPushButton*>(c.button));
    settle();
    EXPECT_TRUE(fixture.birthdayFiles().isEmpty()) << c.button;
    EXPECT_EQ(fixture.test.forms().find<EnterBirthday>() == nullptr, c.closes) << c.button;
    if (!c.closes) {
      EXPECT_EQ(entry->BDMonth->text(), "") << c.button;
      EXPECT_EQ(entry->BDDay->text(), "") << c.button;
      // Clear empties only the typed boxes; the student's name stays.
      EXPECT_EQ(entry->StudentNameLBL->text(), "Ann") << c.button;
    }
    // After Exit no form is open at all.
    EXPECT_EQ(fixture.test.forms().openForms().size(), c.closes ? 0 : 1) << c.button;
  }
}

}  // namespace

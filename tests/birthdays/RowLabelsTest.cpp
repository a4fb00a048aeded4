#include "birthdays/EnterBirthday.h"

#include "core/FieldReader.h"
#include "core/RosterFiles.h"
#include "roster/EditRoster.h"
#include "shell/BdayUpdate.h"
#include "shell/NoName.h"
#include "shell/SaveFailed.h"
#include "support/Gestures.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

namespace {

using birthdays::EnterBirthday;
using roster::EditRoster;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// A roster editor showing all 30 rows, with the stored names given and every other box empty.
class OpenEditor {
 public:
  explicit OpenEditor(const std::map<int, QString>& stored = {}) {
    test.writeFile(roster::kStudentCountFile, "30\r\n");
    for (const auto& [slot, name] : stored) {
      test.writeFile(roster::studentNameFile(slot), platform::quoteValue(name).toUtf8() + "\r\n");
    }
    editor = test.forms().show<EditRoster>();
  }

  void retype(int slot, const QString& name) const {
    QLineEdit* box = editor->StudentName(slot);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, name);
  }

  EnterBirthday* entry() { return test.forms().find<EnterBirthday>(); }

  // Opens the birthday entry from row `slot`'s label and types the month and day into it.
  EnterBirthday* typeBirthdayFrom(int slot, const QString& month, const QString& day) {
    click(editor->S(slot));
    EnterBirthday* opened = entry();
    if (opened != nullptr) {
      QTest::keyClicks(opened->BDMonth, month);
      QTest::keyClicks(opened->BDDay, day);
    }
    return opened;
  }

  // Lets what happened meanwhile settle, then clicks Save Birthday.
  static void save(EnterBirthday* opened) {
    settle();
    click(opened->SaveButton);
    settle();
  }

  QStringList birthdayFiles() const {
    return QDir(test.folder()).entryList({"StudentBday*"}, QDir::Files, QDir::Name);
  }

  TestProgram test;
  EditRoster* editor = nullptr;
};

TEST(RowLabels, AClickOpensTheEntryForTheRowsOwnNameOrAsksForAName) {
  struct Case {
    const char* what;
    std::map<int, QString> stored;
    int clicked;
    const char* caption;  // null: the name notice instead
  };
  const Case cases[] = {
      {"row 5 named, row 1 empty", {{5, "Eve"}}, 5, "Eve"},
      {"row 1 named, row 5 empty", {{1, "Ann"}}, 5, nullptr},
      {"the first row", {{1, "Ann"}}, 1, "Ann"},
      {"the last row", {{30, "Zed"}, {29, "Yan"}}, 30, "Zed"},
      {"a name of blanks", {{12, "   "}}, 12, "   "},
  };
  for (const Case& c : cases) {
    OpenEditor fixture(c.stored);
    click(fixture.editor->S(c.clicked));
    settle();
    EnterBirthday* entry = fixture.entry();
    EXPECT_EQ(entry != nullptr, c.caption != nullptr) << c.what;
    EXPECT_EQ(fixture.test.forms().find<shell::NoName>() != nullptr, c.caption == nullptr)
        << c.what;
    if (entry != nullptr) {
      EXPECT_TRUE(entry->isVisible()) << c.what;
      EXPECT_EQ(entry->StudentNameLBL->text(), c.caption) << c.what;
      EXPECT_EQ(entry->StudentNameLBL->font().pixelSize(), 16) << c.what;
      EXPECT_EQ(entry->BDMonth->text(), "") << c.what;
    }
    EXPECT_TRUE(fixture.editor->isVisible()) << c.what;
  }
}

TEST(RowLabels, ARowOpensItsEntryOnAPressAndReleaseOnItOnly) {
  for (const auto& gesture : testing_support::clickGestures()) {
    OpenEditor fixture({{4, "Dee"}});
    gesture.perform(fixture.editor->S(4));
    settle();
    EXPECT_EQ(fixture.entry() != nullptr, gesture.clicks) << gesture.what;
  }
}

// Like the picture buttons, every row label shows that it can be clicked.
TEST(RowLabels, EveryRowLabelShowsAPointingHand) {
  OpenEditor fixture;
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    EXPECT_EQ(fixture.editor->S(slot)->cursor().shape(), Qt::PointingHandCursor) << slot;
  }
}

TEST(RowLabels, FurtherClicksRetargetTheOneEntryAndKeepWhatWasTyped) {
  OpenEditor fixture({{2, "Bea"}, {7, "Gus"}});
  click(fixture.editor->S(2));
  EnterBirthday* entry = fixture.entry();
  QTest::keyClicks(entry->BDMonth, "March");
  QTest::keyClicks(entry->BDDay, "4");
  fixture.retype(2, "Beatrice");  // a copy was taken: the caption does not follow the box
  EXPECT_EQ(entry->StudentNameLBL->text(), "Bea");

  click(fixture.editor->S(7));
  click(fixture.editor->S(9));
  click(fixture.editor->S(10));
  settle();
  EXPECT_EQ(fixture.entry(), entry);
  EXPECT_EQ(entry->StudentNameLBL->text(), "Gus");
  EXPECT_EQ(entry->BDMonth->text(), "March");
  EXPECT_EQ(entry->BDDay->text(), "4");
  EXPECT_NE(fixture.test.forms().find<shell::NoName>(), nullptr);
  EXPECT_EQ(fixture.test.forms().openForms().size(), 3);  // editor, entry, one notice

  // The month and day typed for Bea are saved for Gus.
  click(entry->SaveButton);
  settle();
  EXPECT_EQ(fixture.birthdayFiles(), QStringList{"StudentBday7.txt"});
  EXPECT_EQ(fixture.test.readFile("StudentBday7.txt"), "March\r\n4\r\n");
}

TEST(RowLabels, AfterClearingTheRosterEveryRowAsksForAName) {
  OpenEditor fixture({{1, "Ann"}, {2, "Bea"}});
  click(fixture.editor->ClearRoster);
  click(fixture.editor->S(1));
  settle();
  EXPECT_EQ(fixture.entry(), nullptr);
  EXPECT_NE(fixture.test.forms().find<shell::NoName>(), nullptr);
}

// The row the entry was opened from must still hold the name at the moment of the save: in the
// editor's boxes, saved or not, and among the stored names once the editor has closed. No other
// row is searched for the name.
TEST(EntryAndEditor, SaveChecksTheRowInTheRosterAsItStandsAtTheClick) {
  struct Case {
    const char* what;
    std::function<void(OpenEditor&)> meanwhile;  // after the click on row 4, before the save
    const char* file;                            // null: nothing written
  };
  const Case cases[] = {
      {"an unsaved name in the open editor", [](OpenEditor&) {}, "StudentBday4.txt"},
      {"the row renamed before the save", [](OpenEditor& f) { f.retype(4, "Dot"); }, nullptr},
      {"the row renamed, and the name typed into row 9",
       [](OpenEditor& f) {
         f.retype(4, "Dot");
         f.retype(9, "Dan");
       },
       nullptr},
      {"the editor gone back without saving",
       [](OpenEditor& f) { click(f.editor->ExitButton); }, nullptr},
      {"the editor closed by its title-bar box", [](OpenEditor& f) { f.editor->close(); },
       nullptr},
      {"the editor saved and closed", [](OpenEditor& f) { click(f.editor->SaveRoster); },
       "StudentBday4.txt"},
  };
  for (const Case& c : cases) {
    OpenEditor fixture({{4, "Dora"}});
    fixture.retype(4, "Dan");
    EnterBirthday* entry = fixture.typeBirthdayFrom(4, "June", "9");
    ASSERT_NE(entry, nullptr) << c.what;
    c.meanwhile(fixture);
    OpenEditor::save(entry);
    if (c.file != nullptr) {
      EXPECT_EQ(fixture.birthdayFiles(), QStringList{c.file}) << c.what;
      EXPECT_EQ(fixture.test.readFile(c.file), "June\r\n9\r\n") << c.what;
      EXPECT_EQ(fixture.entry(), nullptr) << c.what;
      EXPECT_NE(fixture.test.forms().find<shell::BdayUpdate>(), nullptr) << c.what;
    } else {
      EXPECT_TRUE(fixture.birthdayFiles().isEmpty()) << c.what;
      EXPECT_EQ(fixture.entry(), entry) << c.what;
      EXPECT_EQ(fixture.test.forms().find<shell::BdayUpdate>(), nullptr) << c.what;
      EXPECT_NE(fixture.test.forms().find<shell::SaveFailed>(), nullptr) << c.what;
    }
  }
}

// Two students of the same name each keep their own birthday: the entry saves for the row it was
// last opened from, and once that row no longer holds the name it saves nothing and says so,
// rather than give the birthday to the other student of that name.
TEST(EntryAndEditor, SaveWritesTheBirthdayOfTheRowTheEntryWasOpenedFromOrNothing) {
  struct Case {
    const char* what;
    std::function<void(OpenEditor&)> meanwhile;  // after the click on row 3, before the save
    int savedFor;                                // 0: nothing saved
  };
  const Case cases[] = {
      {"the editor open", [](OpenEditor&) {}, 3},
      {"the editor saved and closed", [](OpenEditor& f) { click(f.editor->SaveRoster); }, 3},
      {"the editor gone back without saving", [](OpenEditor& f) { click(f.editor->ExitButton); },
       3},
      {"row 3 renamed in the open editor", [](OpenEditor& f) { f.retype(3, "Sam B"); }, 0},
      {"row 3 renamed and saved",
       [](OpenEditor& f) {
         f.retype(3, "Sam B");
         click(f.editor->SaveRoster);
       },
       0},
      {"row 1 clicked after row 3", [](OpenEditor& f) { click(f.editor->S(1)); }, 1},
  };
  for (const Case& c : cases) {
    OpenEditor fixture({{1, "Sam"}, {2, "Bea"}, {3, "Sam"}});
    const QByteArray september24 = "September\r\n24\r\n";
    fixture.test.writeFile("StudentBday1.txt", september24);
    EnterBirthday* entry = fixture.typeBirthdayFrom(3, "July", "7");
    ASSERT_NE(entry, nullptr) << c.what;
    c.meanwhile(fixture);
    OpenEditor::save(entry);
    const QByteArray july7 = "July\r\n7\r\n";
    QStringList files{"StudentBday1.txt"};
    if (c.savedFor > 1) {
      files.append(QString("StudentBday%1.txt").arg(c.savedFor));
      EXPECT_EQ(fixture.test.readFile(files.last()), july7) << c.what;
    }
    EXPECT_EQ(fixture.birthdayFiles(), files) << c.what;
    EXPECT_EQ(fixture.test.readFile("StudentBday1.txt"), c.savedFor == 1 ? july7 : september24)
        << c.what;
    EXPECT_EQ(fixture.test.forms().find<shell::BdayUpdate>() != nullptr, c.savedFor != 0)
        << c.what;
    auto* notice = fixture.test.forms().find<shell::SaveFailed>();
    EXPECT_EQ(notice != nullptr, c.savedFor == 0) << c.what;
    if (c.savedFor == 0 && notice != nullptr) {
      EXPECT_EQ(notice->message().toStdString(),
                "The birthday of Sam was not saved.\nWhere: Row 3 of the roster\n"
                "Why: Row 3 no longer holds this name.\nNothing on disk was changed.")
          << c.what;
      // The entry stays open with what was typed, for the teacher to open it from the right row.
      ASSERT_EQ(fixture.entry(), entry) << c.what;
      EXPECT_EQ(entry->BDMonth->text(), "July") << c.what;
    } else {
      EXPECT_EQ(fixture.entry(), nullptr) << c.what;
    }
  }
}

}  // namespace

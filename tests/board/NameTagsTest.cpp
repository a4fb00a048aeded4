#include "board/Attendance.h"
#include "core/RegularFile.h"
#include "core/RosterFiles.h"
#include "platform/FittedLabel.h"
#include "support/ShownName.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

using testing_support::expectShowsName;
using testing_support::TestProgram;

struct Name {
  QString name;
  int tagLines;     // lines on the tag
  bool tagElided;   // the tag ends it in "…"
  bool listElided;  // the list row ends it in "…"
};

// The class reads the tags from across the room: a name too wide for one line takes a second
// line on its tag before it shrinks, never shrinks below 14 pixels, and only then ends in "…".
// The list rows keep to one line.
TEST(NameTags, ALongNameTakesTwoLinesBeforeItShrinksAndNeverGoesBelowFourteenPixels) {
  const QList<Name> names{
      {"Ava", 1, false, false},
      {"Isabella Rodriguez", 1, false, false},
      {"Christopher-Alexander Montgomery", 2, false, true},
      {"Wolfeschlegelsteinhausenbergerdorff", 2, false, true},
      {"Olivia Charlotte Wellington-Smythe Anastasia Konstantinopoulou", 2, true, true},
      // As long as a name file may be, with its line end.
      {QStringLiteral("Alexandra ").repeated((platform::kMostBytesRead - 2) / 10), 2, true, true},
  };
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, QByteArray::number(names.size()) + "\r\n");
  for (int slot = 1; slot <= names.size(); ++slot) {
    test.writeFile(roster::studentNameFile(slot), names[slot - 1].name.toUtf8() + "\r\n");
  }
  auto* board = test.forms().show<board::Attendance>();
  for (int slot = 1; slot <= names.size(); ++slot) {
    const Name& n = names[slot - 1];
    expectShowsName(board->TagLabel[slot], n.name, {2, 14}, n.tagElided);
    expectShowsName(board->listLabel(slot), n.name, {1, 9}, n.listElided);
    const auto* tag = qobject_cast<const platform::FittedLabel*>(board->TagLabel[slot]);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->shownLines().size(), n.tagLines) << slot;
  }
  // A name that fits keeps the tag's own size.
  EXPECT_EQ(qobject_cast<const platform::FittedLabel*>(board->TagLabel[1])->drawnFont(),
            board->TagLabel[1]->font());
  EXPECT_EQ(board->TagLabel[1]->font().pixelSize(), 19);
}

}  // namespace

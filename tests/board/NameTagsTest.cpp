#include "board/Attendance.h"
#include "core/RegularFile.h"
#include "core/RosterFiles.h"
#include "platform/FittedLabel.h"
#include "support/ShownName.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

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
// The list rows take two lines too, within their row (see ListRows).
TEST(NameTags, ALongNameTakesTwoLinesBeforeItShrinksAndNeverGoesBelowFourteenPixels) {
  const QList<Name> names{
      {"Ava", 1, false, false},
      {"Isabella Rodriguez", 1, false, false},
      {"Christopher-Alexander Montgomery", 2, false, true},
      {"Wolfeschlegelsteinhausenbergerdorff", 2, false, false},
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
    expectShowsName(board->listLabel(slot), n.name, {2, 12}, n.listElided);
    const auto* tag = qobject_cast<const platform::FittedLabel*>(board->TagLabel[slot]);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->shownLines().size(), n.tagLines) << slot;
  }
  // A name that fits keeps the tag's own size.
  EXPECT_EQ(qobject_cast<const platform::FittedLabel*>(board->TagLabel[1])->drawnFont(),
            board->TagLabel[1]->font());
  EXPECT_EQ(board->TagLabel[1]->font().pixelSize(), 19);
}

// The teacher's list: a name too wide for its row shrinks and takes a second line within the row,
// never goes below 12 pixels, and only a name that two lines at 12 pixels cannot hold ends in
// "…". A name that fits keeps the row's own font and place.
TEST(ListRows, ALongNameTakesTwoLinesBeforeItEndsInAnEllipsisAndNeverGoesBelowTwelvePixels) {
  const struct {
    QString name;
    int lines;
    bool elided;
  } rows[] = {
      {"Ava", 1, false},
      {"Maximilian Rodriguez", 2, false},                      // 20 letters
      {"Anastasia Wilhelmina Montgomery Whitford", 2, false},  // 40, with blanks
      {"Wolfeschlegelsteinhausenbergerdorffvoral", 2, false},  // 40, one word
      {"Olivia Charlotte Wellington-Smythe Anastasia Konstantinopoulou", 2, true},
  };
  TestProgram test;
  // Slots 1 to 5 stand in rows whose label lies 40 to 120 twips below the top of its plate.
  test.writeFile(roster::kStudentCountFile, "5\r\n");
  for (int slot = 1; slot <= 5; ++slot) {
    test.writeFile(roster::studentNameFile(slot), rows[slot - 1].name.toUtf8() + "\r\n");
  }
  auto* board = test.forms().show<board::Attendance>();
  constexpr int kSmallest = 12;
  for (int slot = 1; slot <= 5; ++slot) {
    const auto& row = rows[slot - 1];
    SCOPED_TRACE(row.name.toStdString());
    const auto* label = qobject_cast<const platform::FittedLabel*>(board->listLabel(slot));
    ASSERT_NE(label, nullptr);
    expectShowsName(label, row.name, {2, kSmallest}, row.elided);
    const QStringList lines = label->shownLines();
    EXPECT_EQ(lines.size(), row.lines);
    const int pixels = label->drawnFont().pixelSize();
    EXPECT_GE(pixels, kSmallest);
    if (row.elided) {
      EXPECT_EQ(pixels, kSmallest);  // two lines at the smallest size came first
    }
  }
  // A short name is drawn as a plain label of the row's place and font draws it.
  QLabel* shortName = board->listLabel(1);
  EXPECT_EQ(qobject_cast<const platform::FittedLabel*>(shortName)->drawnFont(), shortName->font());
  EXPECT_EQ(shortName->font().pixelSize(), 16);
  QWidget parent;
  QLabel plain(shortName->text(), &parent);
  plain.setFont(shortName->font());
  plain.setAlignment(shortName->alignment());
  plain.setPalette(shortName->palette());
  plain.resize(shortName->contentsRect().size());
  EXPECT_EQ(shortName->grab(shortName->contentsRect()).toImage(), plain.grab().toImage());
}

}  // namespace

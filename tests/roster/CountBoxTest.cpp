/*
 * Drives the roster editor's count box key by key and by paste, checking the box text and how many
 * rows from row 1 are shown after each step. The cases show the rule: an edit that leaves anything
 * other than ASCII digits worth at most 30 empties the whole box without touching the rows. An
 * empty box, or text starting with 0, also keeps the rows as they were. Any other count shows that
 * many rows.
 */
#include "RosterFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <vector>

namespace {

using roster::EditRoster;
using roster_testing::shownRows;
using roster_testing::savedRoster;
using testing_support::writeRoster;
using testing_support::TestProgram;

// One key pressed in the count box, and what the box and the rows show right after it.
struct Keystroke {
  // Key code for keys that type nothing; typed characters carry Key_unknown and their text
  // instead.
  Qt::Key key;
  QString text;  // the character the key types, if any
  Qt::KeyboardModifiers modifiers;
  // Expected box text and shown-row count right after this key.
  QString box;
  int rows;
};

Keystroke typed(QChar c, const char* box, int rows) {
  return {Qt::Key_unknown, QString(c), Qt::NoModifier, QString::fromUtf8(box), rows};
}

Keystroke pressed(Qt::Key key, const char* box, int rows,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {key, QString(), modifiers, QString::fromUtf8(box), rows};
}

// ASCII characters go through keyClick, which finds the key for the character; other characters
// are sent as a raw event carrying only their text, since they have no key of their own.
void send(QLineEdit* box, const Keystroke& k) {
  if (!k.text.isEmpty() && k.text.at(0).unicode() < 128) {
    QTest::keyClick(box, k.text.at(0).toLatin1(), k.modifiers);
  } else {
    QTest::sendKeyEvent(QTest::Click, box, k.key, k.text, k.modifiers);
  }
}

// Every case starts from an editor whose count box is empty while rows 1 to 7 are shown (the
// stored count was 7 and the teacher deleted it), so "rows as before" is visible as 7.
TEST(CountBox, TypedKeystrokeByKeystrokeKeepsOnlyCountsUpToThirty) {
  struct Case {
    const char* what;
    std::vector<Keystroke> keys;
  };
  // Both are Unicode decimal digits outside ASCII, and the cases expect the box to refuse both.
  const QChar fullWidthFive(0xFF15);
  const QChar arabicIndicFive(0x0665);
  const Case cases[] = {
      {"0", {typed('0', "0", 7)}},
      {"00", {typed('0', "0", 7), typed('0', "00", 7)}},
      {"05, then 5 alone",
       {typed('0', "0", 7), typed('5', "05", 7), pressed(Qt::Key_Home, "05", 7),
        pressed(Qt::Key_Delete, "5", 5)}},
      {"5", {typed('5', "5", 5)}},
      {"30", {typed('3', "3", 3), typed('0', "30", 30)}},
      {"31", {typed('3', "3", 3), typed('1', "", 3)}},
      {"99", {typed('9', "9", 9), typed('9', "", 9)}},
      {"1a", {typed('1', "1", 1), typed('a', "", 1)}},
      {"-1", {typed('1', "1", 1), pressed(Qt::Key_Home, "1", 1), typed('-', "", 1)}},
      {" 5", {typed('5', "5", 5), pressed(Qt::Key_Home, "5", 5), typed(' ', "", 5)}},
      {"5 ", {typed('5', "5", 5), typed(' ', "", 5)}},
      {"a sign alone", {typed('+', "", 7)}},
      {"12, then a third digit empties the whole box",
       {typed('1', "1", 1), typed('2', "12", 12), typed('3', "", 12)}},
      {"12 deleted from its end",
       {typed('1', "1", 1), typed('2', "12", 12), pressed(Qt::Key_Backspace, "1", 1),
        pressed(Qt::Key_Backspace, "", 1)}},
      {"20 lowered to 12",
       {typed('2', "2", 2), typed('0', "20", 20), pressed(Qt::Key_Backspace, "2", 2),
        pressed(Qt::Key_Backspace, "", 2), typed('1', "1", 1), typed('2', "12", 12)}},
      {"a full-width digit", {typed('1', "1", 1), typed(fullWidthFive, "", 1)}},
      {"a digit of another script", {typed(arabicIndicFive, "", 7)}},
  };
  for (const Case& c : cases) {
    // A fresh program for each case keeps one case's rows from carrying over into the next.
    TestProgram test;
    writeRoster(test, savedRoster("7\r\n"));
    EditRoster* editor = test.forms().show<EditRoster>();
    QLineEdit* box = editor->StudentNum;
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(box->text(), "") << c.what;
    ASSERT_EQ(shownRows(*editor), 7) << c.what;
    int n = 0;
    for (const Keystroke& k : c.keys) {
      ++n;
      send(box, k);
      EXPECT_EQ(box->text(), k.box) << c.what << ", key " << n;
      // A failure names the case and the keystroke's position, counted from 1.
      EXPECT_EQ(shownRows(*editor), k.rows) << c.what << ", key " << n;
    }
  }
}

TEST(CountBox, PastingTwoAOverSevenEmptiesTheBoxAndKeepsTheRows) {
  TestProgram test;
  writeRoster(test, savedRoster("7\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  QApplication::clipboard()->setText("2a");
  // Ctrl+A selects the 7 so the paste replaces it; the result 2a breaks the rule, so the box
  // empties instead of keeping 7.
  QTest::keyClick(editor->StudentNum, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor->StudentNum, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->StudentNum->text(), "");
  EXPECT_EQ(shownRows(*editor), 7);

  // A paste the rule keeps selects its rows like typing does.
  QApplication::clipboard()->setText("25");
  QTest::keyClick(editor->StudentNum, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->StudentNum->text(), "25");
  EXPECT_EQ(shownRows(*editor), 25);
}

TEST(CountBox, HiddenRowsKeepTheirNamesAndTheCountBoxKeepsItsText) {
  TestProgram test;
  writeRoster(test, savedRoster("20\r\n"));
  EditRoster* editor = test.forms().show<EditRoster>();
  // Setting the text from code also updates the rows.
  editor->StudentNum->setText("12");
  EXPECT_EQ(shownRows(*editor), 12);
  // Every slot, hidden or not, still holds its saved name and its "Student N:" caption.
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    EXPECT_EQ(editor->StudentName(slot)->text(), QString("Pupil %1").arg(slot)) << slot;
    EXPECT_EQ(editor->S(slot)->text(), QString("Student %1:").arg(slot)) << slot;
  }
  EXPECT_EQ(editor->StudentNum->text(), "12");
}

}  // namespace

#pragma once

#include "core/RosterFiles.h"
#include "roster/EditRoster.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

namespace roster_testing {

// The name a saved roster holds for a slot, as the file's bytes.
inline QByteArray savedName(int slot) { return "Pupil " + QByteArray::number(slot) + "\r\n"; }

// A roster saved earlier: class "Room 4", the count file's bytes as given, a name in every slot
// and the switch file's bytes.
inline testing_support::TestRoster savedRoster(const QByteArray& countBytes,
                                               const QByteArray& switchBytes = "OFF\r\n") {
  testing_support::TestRoster roster{"Room 4\r\n", countBytes, {}, switchBytes};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    roster.names.append(savedName(slot));
  }
  return roster;
}

// How many rows the editor shows, counted from row 1: K when exactly rows 1 to K are shown
// (label and box alike), -1 for any other pattern.
inline int shownRows(const roster::EditRoster& editor) {
  int shown = 0;
  bool gap = false;
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    const bool label = !editor.S(slot)->isHidden();
    const bool box = !editor.StudentName(slot)->isHidden();
    if (label != box) {
      ADD_FAILURE() << "row " << slot << " shows only half of itself";
      return -1;
    }
    if (!label) {
      gap = true;
    } else if (gap) {
      return -1;
    } else {
      ++shown;
    }
  }
  return shown;
}

// Checks that a box shows its text from the first letter: its cursor stands at the start, and
// once drawn (drawing is what scrolls a box to its cursor) the text is not scrolled, so the
// cursor is drawn at the box's left edge.
inline void expectShowsFirstLetter(QLineEdit* box) {
  const std::string what = box->objectName().toStdString();
  box->grab();
  EXPECT_EQ(box->cursorPosition(), 0) << what;
  const int cursorX = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  EXPECT_GE(cursorX, 0) << what;
  EXPECT_LT(cursorX, box->width() / 4) << what;
}

}  // namespace roster_testing

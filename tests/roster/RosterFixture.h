#pragma once

#include "core/RosterFiles.h"
#include "roster/EditRoster.h"
#include "support/TestProgram.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

namespace roster_testing {

// The name a saved roster holds for a slot, as the file's bytes.
inline QByteArray savedName(int slot) { return "Pupil " + QByteArray::number(slot) + "\r\n"; }

// A roster saved earlier: class "Room 4", the given count, a name in every slot and the switch.
inline void writeRoster(const testing_support::TestProgram& test, const QByteArray& countBytes,
                        const QByteArray& switchBytes = "OFF\r\n") {
  test.writeFile(roster::kClassNameFile, "Room 4\r\n");
  test.writeFile(roster::kStudentCountFile, countBytes);
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    test.writeFile(roster::studentNameFile(slot), savedName(slot));
  }
  test.writeFile(roster::kMessageSwitchFile, switchBytes);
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

}  // namespace roster_testing

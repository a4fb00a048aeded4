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

}  // namespace roster_testing

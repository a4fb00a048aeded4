/*
 * Scans the list panel's row table for the Slot and returns that row's note index.
 */
#include "core/NoteMarks.h"

#include "core/ListPanel.h"

#include <QtGlobal>

namespace signin {

int noteIndexForSlot(int slot) {
  for (const board::ListRow& row : board::kListRows) {
    if (row.slot == slot) {
      return row.note;
    }
  }
  // Builds without asserts skip this and give 0.
  Q_ASSERT_X(false, "noteIndexForSlot", "a Slot is 1 to 30");
  return 0;
}

}  // namespace signin

#include "signin/NoteMarks.h"

#include <QtGlobal>

#include <array>

namespace signin {

namespace {
// The Slots of the first column, top to bottom; note(i) stands on row i of this column.
constexpr std::array<int, 15> kFirstColumnSlots = {1, 4, 10, 8, 6, 14, 9, 3, 12, 13, 5, 11, 2, 7, 15};
}  // namespace

int noteIndexForSlot(int slot) {
  Q_ASSERT(slot >= 1 && slot <= 30);
  for (int row = 0; row < static_cast<int>(kFirstColumnSlots.size()); ++row) {
    if (kFirstColumnSlots[row] == slot) {
      return row;
    }
  }
  return slot == 30 ? 15 : slot;
}

}  // namespace signin

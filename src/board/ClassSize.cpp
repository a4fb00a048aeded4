/*
 * Class size 0 to kSlots, only for exact text: "05" or " 5" give none.
 */
#include "board/ClassSize.h"

namespace board {

std::optional<int> classSizeOf(const QString& count) {
  for (int size = 0; size <= kSlots; ++size) {
    if (count == QString::number(size)) {
      return size;
    }
  }
  return std::nullopt;
}

}  // namespace board

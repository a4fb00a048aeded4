/*
 * Places the tags of the class by the class size and sets every tag label to the tags' large type.
 */
#include "layout/TagArrangement.h"

#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/ListPanel.h"
#include "core/StudentCountRule.h"
#include "core/TagLayout.h"
#include "platform/Picture.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace layout {

void ArrangeStudentNames(board::Attendance& board) {
  const int classSize = roster::classSizeOf(board.StudentNum->text()).value_or(0);
  for (int tag = 1; tag <= classSize; ++tag) {
    // A tag for which tagPlace gives no place keeps the position it was drawn at.
    if (const std::optional<QPoint> place = tagPlace(classSize, tag)) {
      platform::moveTo(board.Container[tag], place->x(), place->y());
    }
  }
  if (classSize >= board::kRowsPerListColumn) {
    // NameBack is indexed from 0, so plate classSize belongs to Slot classSize + 1. A class of 20
    // hides the plates of Slots 21 up to kMaxStudents.
    for (int plate = classSize; plate < roster::kMaxStudents; ++plate) {
      board.NameBack[plate]->hide();
    }
  }
}

void ResizeTheStudentNames(board::Attendance& board) {
  // Every Slot is set, whatever the class size.
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    platform::setFontPoints(board.TagLabel[slot], kTagLabelPoints, true);
  }
}

}  // namespace layout

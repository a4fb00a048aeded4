/*
 * Hides every Slot control of the board and then shows the controls of the Slots in the class, as
 * the count box names it. HideEmptyBoxes does the hiding and then offers each class size from 0 to
 * kMaxStudents to IfNumberofStudentsAreInClass. Only the size whose number matches the count text
 * acts.
 */
#include "layout/ClassSizeVisibility.h"

#include "board/Attendance.h"
#include "core/StudentCountRule.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/Program.h"
#include "shell/FirstTime.h"

#include <QLabel>
#include <QLineEdit>

namespace layout {

using roster::kMaxStudents;

void HideEmptyBoxes(board::Attendance& board) {
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    board.TagLabel[slot]->hide();
  }
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    board.listLabel(slot)->hide();
  }
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    board.no[slot]->hide();
  }
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    board.yes[slot]->hide();
  }
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    board.TagPicture[slot]->hide();
  }
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    // NameBack is indexed from 0, so Slot s uses NameBack[s - 1], while the other families are
    // indexed by the Slot itself.
    board.NameBack[slot - 1]->hide();
  }
  // At most one size matches the count text. A count such as "abc" or one above kMaxStudents
  // matches none, and every Slot stays hidden.
  for (int classSize = 0; classSize <= kMaxStudents; ++classSize) {
    IfNumberofStudentsAreInClass(board, classSize);
  }
}

void IfNumberofStudentsAreInClass(board::Attendance& board, int classSize) {
  // The comparison is of text, so "07" or " 7" matches no class size.
  if (board.StudentNum->text() != QString::number(classSize)) {
    return;
  }
  if (classSize == 0) {
    // The prompt opens while the board is still being built, so the board would come up in
    // front of it.
    board.program().forms().showInFront<shell::FirstTime>();
    return;
  }
  // For example, a count of "12" shows Slots 1 to 12, and Slots 13 onward stay as HideEmptyBoxes
  // left them.
  for (int slot = 1; slot <= classSize; ++slot) {
    board.TagLabel[slot]->show();
  }
  for (int slot = 1; slot <= classSize; ++slot) {
    board.listLabel(slot)->show();
  }
  for (int slot = 1; slot <= classSize; ++slot) {
    board.TagPicture[slot]->show();
  }
  for (int slot = 1; slot <= classSize; ++slot) {
    board.NameBack[slot - 1]->show();
  }
  for (int slot = 1; slot <= classSize; ++slot) {
    board.yes[slot]->show();
  }
  for (int slot = 1; slot <= classSize; ++slot) {
    board.no[slot]->show();
  }
}

}  // namespace layout

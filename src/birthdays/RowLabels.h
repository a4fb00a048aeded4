#pragma once

namespace roster {
class EditRoster;
}

namespace birthdays {

// Makes the roster editor's row labels "Student 1:" to "Student 30:" the way into birthday
// entry: a click on one runs RowLabelClick for its slot.
void connectRowLabels(roster::EditRoster& editor);

// Opens the birthday entry for the name in the slot's own box, or, when that box is empty,
// asks the teacher to enter a name first.
void RowLabelClick(roster::EditRoster& editor, int slot);

}  // namespace birthdays

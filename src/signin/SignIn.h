#pragma once

namespace board {
class Attendance;
}

namespace signin {

// Makes the board's name tags draggable and its save button save: called once by the board as
// it is built.
void connectSignIn(board::Attendance& board);

// Slot `slot`'s tag has been dropped in the Present Box: the tag goes, the row shows the
// present mark, the bus-note prompt asks when messages are on, and the name moves to the
// present list.
void signIn(board::Attendance& board, int slot);

// Moves Slot `slot`'s name from the absent list to the end of the present list and takes its
// tag face off the board; a name the absent list no longer holds changes nothing.
void RemoveStudentFromAbsentList(board::Attendance& board, int slot);

// Hides the fourteen pictures of the Message window, which brings that window into being.
void HideMessages(board::Attendance& board);

}  // namespace signin

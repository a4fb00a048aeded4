#pragma once

namespace board {
class Attendance;
}

namespace layout {

// Hides the tag faces and list rows of all thirty Slots, then lets each class size 0 to 30 in
// turn show its own: the Slots 1 to the class size, or for a class of 0 the first-run prompt.
void HideEmptyBoxes(board::Attendance& board);

// What class size `classSize` shows when the board's count names exactly it; nothing otherwise.
void IfNumberofStudentsAreInClass(board::Attendance& board, int classSize);

}  // namespace layout

#pragma once

namespace board {
class Attendance;
}

namespace layout {

// The tags' large type, in points.
inline constexpr double kTagLabelPoints = 14;

// Moves the tags of the class to their places for the class size and, from 15 students on,
// hides the list plates of the Slots beyond the class. A count that names no class size, or a
// class of 0, leaves every tag where the board was drawn.
void ArrangeStudentNames(board::Attendance& board);

// All thirty tag labels in the tags' large type, the hidden ones too.
void ResizeTheStudentNames(board::Attendance& board);

}  // namespace layout

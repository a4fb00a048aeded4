#pragma once

namespace board {
class Attendance;
}

namespace layout {

// The teacher hides the list panel by narrowing the board so the panel falls beyond its edge,
// and shows it again at the width for the class size.
void HideButtonClick(board::Attendance& board);
void ShowButtonClick(board::Attendance& board);

}  // namespace layout

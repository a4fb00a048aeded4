#pragma once

namespace board {
class Attendance;
}

namespace signin {

// The teacher's save: writes today's absent and present lists into the attendance lists folder
// and says whether they were saved.
void SaveButtonClick(board::Attendance& board);

}  // namespace signin

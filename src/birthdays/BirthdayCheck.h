#pragma once

namespace board {
class Attendance;
}

namespace birthdays {

// The last step of a sign-in of `slot` (1 to 30): when the birthday stored for the slot is today
// by the board's date captions, the celebration opens, or goes on if it is open already, with
// the name on the slot's tag.
void CheckForBirthday(board::Attendance& board, int slot);

}  // namespace birthdays

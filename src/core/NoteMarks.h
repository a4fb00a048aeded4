#pragma once

namespace signin {

// The note marks are numbered by their place on the list panel, not by Slot: the first column
// holds note(0) to note(14) from the top, the second note(16) to note(29) and, in its last row,
// note(15). The index of the note mark on Slot `slot`'s row (1 to 30).
int noteIndexForSlot(int slot);

}  // namespace signin

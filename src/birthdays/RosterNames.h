#pragma once

#include "core/StudentCountRule.h"

#include <QString>

#include <array>

namespace platform {
class Program;
}

namespace birthdays {

using Names = std::array<QString, roster::kMaxStudents>;  // index 0 holds slot 1

// The names a birthday is saved against: the roster editor's 30 name boxes as they stand, saved
// or not, while the editor is open; otherwise the stored names, read as the editor reads them.
Names rosterNames(platform::Program& program);

// The lowest slot whose name equals `name` exactly, or 0 when none does.
int firstSlotNamed(const QString& name, const Names& names);

// The slot a birthday typed for `name` belongs to. Opened from a row (`openedFrom` 1 to 30), it
// is that row while the row still holds the name, and 0 once it does not: another row of the
// same name is another student, who must not get this birthday. Opened from no row (0), it is
// the lowest slot holding the name; 0 when none does.
int slotForBirthday(const QString& name, int openedFrom, const Names& names);

}  // namespace birthdays

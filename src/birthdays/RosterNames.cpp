#include "birthdays/RosterNames.h"

#include "platform/Program.h"
#include "platform/TextFiles.h"
#include "roster/RosterFiles.h"

namespace birthdays {

Names rosterNames(platform::Program& program) {
  Names names;
  for (int slot = 1; slot <= 30; ++slot) {
    program.files().ReadLastField(roster::studentNameFile(slot),
                                  [&](const QString& field) { names[slot - 1] = field; });
  }
  return names;
}

int firstSlotNamed(const QString& name, const Names& names) {
  for (int slot = 1; slot <= 30; ++slot) {
    if (names[slot - 1] == name) {
      return slot;
    }
  }
  return 0;
}

}  // namespace birthdays

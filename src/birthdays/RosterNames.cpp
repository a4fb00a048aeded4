/*
 * Supplies the 30 names a birthday is checked against and picks the slot a birthday belongs to,
 * matching names as exact text.
 */
#include "birthdays/RosterNames.h"

#include "core/RosterFiles.h"
#include "core/TextFiles.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "roster/EditRoster.h"

#include <QLineEdit>

namespace birthdays {

Names rosterNames(platform::Program& program) {
  Names names;
  if (const auto* editor = program.forms().find<roster::EditRoster>()) {
    for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
      names[slot - 1] = editor->StudentName(slot)->text();
    }
    return names;
  }
  // The editor is not opened for this: the stored names are what it would show.
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    // A file whose read never calls back leaves the slot's name empty; when the read calls back
    // more than once, the last field wins.
    program.files().ReadLastField(roster::studentNameFile(slot),
                                  [&](const QString& field) { names[slot - 1] = field; });
  }
  return names;
}

int firstSlotNamed(const QString& name, const Names& names) {
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    if (names[slot - 1] == name) {
      return slot;
    }
  }
  return 0;
}

int slotForBirthday(const QString& name, int openedFrom, const Names& names) {
  if (openedFrom >= 1 && openedFrom <= roster::kMaxStudents) {
    // Exact equality: a name that differs only in case or spaces gives 0.
    return names[openedFrom - 1] == name ? openedFrom : 0;
  }
  return firstSlotNamed(name, names);
}

}  // namespace birthdays

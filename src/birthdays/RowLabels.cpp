#include "birthdays/RowLabels.h"

#include "birthdays/EnterBirthday.h"
#include "platform/ClickFilter.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "roster/EditRoster.h"
#include "shell/NoName.h"

#include <QLabel>
#include <QLineEdit>

namespace birthdays {

void connectRowLabels(roster::EditRoster& editor) {
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    QObject::connect(platform::makeClickable(editor.S(slot)), &platform::ClickFilter::clicked,
                     &editor, [&editor, slot] { RowLabelClick(editor, slot); });
  }
}

void RowLabelClick(roster::EditRoster& editor, int slot) {
  const QString name = editor.StudentName(slot)->text();
  auto& forms = editor.program().forms();
  if (name.isEmpty()) {
    forms.show<shell::NoName>();
    return;
  }
  // Shown first, so that a window created now has run its load step before the name goes in.
  forms.show<EnterBirthday>()->setStudent(slot, name);
}

}  // namespace birthdays

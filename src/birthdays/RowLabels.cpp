#include "birthdays/RowLabels.h"

#include "birthdays/EnterBirthday.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "roster/EditRoster.h"
#include "shell/NoName.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace birthdays {

namespace {

// Turns a left press and release on a row label into a click on its row, as on a button.
class RowLabelClicks : public QObject {
 public:
  explicit RowLabelClicks(roster::EditRoster& editor) : QObject(&editor), m_editor(editor) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
      return false;
    }
    auto* label = static_cast<QLabel*>(watched);
    if (type == QEvent::MouseButtonPress) {
      m_pressed = label;
      return true;
    }
    const bool click = m_pressed == label && label->rect().contains(mouse->position().toPoint());
    m_pressed = nullptr;
    if (click) {
      RowLabelClick(m_editor, slotOf(label));
    }
    return true;
  }

 private:
  int slotOf(const QLabel* label) const {
    int slot = 1;
    while (m_editor.S(slot) != label) {
      ++slot;
    }
    return slot;
  }

  roster::EditRoster& m_editor;
  QLabel* m_pressed = nullptr;
};

}  // namespace

void connectRowLabels(roster::EditRoster& editor) {
  auto* clicks = new RowLabelClicks(editor);
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    editor.S(slot)->installEventFilter(clicks);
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

#include "platform/TextBox.h"

#include <QFocusEvent>

#include <utility>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // A text the program puts into the box (a window's opening fills its boxes from the files)
  // starts at its first letter; what the teacher types leaves the cursor where it is. Qt tells
  // the teacher's changes by textEdited, just before their textChanged.
  connect(this, &QLineEdit::textEdited, this, [this] { m_typed = true; });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!std::exchange(m_typed, false)) {
      m_leftAt.reset();
      showFromFirstLetter();
    }
  });
}

void TextBox::showFromFirstLetter() { home(false); }

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (m_leftAt && event->reason() == Qt::ActiveWindowFocusReason) {
    setSelection(m_leftAt->anchor, m_leftAt->cursor - m_leftAt->anchor);
  }
  m_leftAt.reset();
}

// A context menu opened over the box takes the focus only for a moment and works on the
// selection and the cursor, so they stay as they are for it.
void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::PopupFocusReason) {
    return;
  }
  if (event->reason() == Qt::ActiveWindowFocusReason) {
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText()) {
      anchor = cursor == selectionStart() ? selectionEnd() : selectionStart();
    }
    m_leftAt = Place{anchor, cursor};
  }
  showFromFirstLetter();
}

}  // namespace platform

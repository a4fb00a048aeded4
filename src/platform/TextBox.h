#pragma once

#include <QLineEdit>

#include <optional>

namespace platform {

// The program's text box. It shows its text from the first letter whenever it does not have the
// focus, and whenever the program has just put a text into it: a long class name or child's name
// reads from its beginning when a window opens and after the teacher has typed it and moved on,
// not scrolled to its end. While the teacher types, it scrolls with the cursor as any box does.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Where the cursor and the selection stood, to be put back when the focus comes back.
  struct Place {
    int anchor;  // the other end of the selection; the cursor itself when nothing is selected
    int cursor;
  };

  void showFromFirstLetter();

  // Set while the box's window is not the active one: the teacher went to another window with
  // the cursor here, and goes on typing where it stood on coming back.
  std::optional<Place> m_leftAt;
  bool m_typed = false;  // the change under way is the teacher's
};

}  // namespace platform

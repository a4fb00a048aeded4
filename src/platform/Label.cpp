#include "platform/Label.h"

namespace platform {

// The format is fixed before the first text arrives, so no text is ever taken as markup.
Label::Label(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

}  // namespace platform

#pragma once

#include <QLabel>

namespace platform {

// The program's label. Its text is always shown as plain text, character for character: a name
// or a value read from a file or typed is data, never markup, so "<b>Bo</b>" shows as written and
// an "<img>" in it loads nothing.
class Label : public QLabel {
  Q_OBJECT

 public:
  Label(const QString& text, QWidget* parent);
};

}  // namespace platform

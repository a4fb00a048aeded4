#pragma once

#include "platform/Label.h"

namespace platform {

// A label for a child's name: always one line. A name wider than the label is drawn in a smaller
// font instead of being broken over two lines or cut off; font() keeps the size it was given.
class OneLineLabel : public Label {
  Q_OBJECT

 public:
  explicit OneLineLabel(const QString& text, QWidget* parent);

  // The font the text is drawn in: font() when the text fits, otherwise the largest smaller size
  // that fits, but never below a size a child can still read.
  QFont drawnFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform

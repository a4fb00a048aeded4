#pragma once

#include "platform/FittedLabel.h"

namespace platform {

// The name on a name tag, which the class reads from across the room: a name too wide for one
// line is broken over two lines inside the tag before it shrinks, and it never shrinks below
// 14 pixels; only a name too long even then ends in "…".
class NameTagLabel : public FittedLabel {
  Q_OBJECT

 public:
  NameTagLabel(const QString& text, QWidget* parent);
};

}  // namespace platform

#pragma once

#include "platform/FittedLabel.h"

namespace platform {

// A child's name on one line, as in the board's list and the prompts: a name too wide shrinks,
// down to a size a child can still read, and only then ends in "…".
class OneLineLabel : public FittedLabel {
  Q_OBJECT

 public:
  OneLineLabel(const QString& text, QWidget* parent);
};

}  // namespace platform

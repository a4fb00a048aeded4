#pragma once

#include "platform/FittedLabel.h"

namespace platform {

// A child's name on a row of the teacher's list: a name too wide for one line shrinks a little
// and is broken over two lines within the row before it shrinks further, and it never shrinks
// below 12 pixels, so the teacher can still read it; only a name too long even then ends in "…".
// The row gives it the height of two lines (extendIntoRow).
class ListRowLabel : public FittedLabel {
  Q_OBJECT

 public:
  ListRowLabel(const QString& text, QWidget* parent);
};

}  // namespace platform

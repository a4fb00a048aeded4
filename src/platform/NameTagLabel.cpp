/*
 * Sets up a FittedLabel for name tags: at most two lines, 14 pixels smallest.
 */
#include "platform/NameTagLabel.h"

namespace platform {

NameTagLabel::NameTagLabel(const QString& text, QWidget* parent)
    : FittedLabel(text, parent, {.maxLines = 2, .smallestPixels = 14}) {}

}  // namespace platform

/*
 * Sets up a FittedLabel for single-line names that shrink to 9 pixels at the least.
 */
#include "platform/OneLineLabel.h"

namespace platform {

OneLineLabel::OneLineLabel(const QString& text, QWidget* parent)
    : FittedLabel(text, parent, {.maxLines = 1, .smallestPixels = 9}) {}

}  // namespace platform

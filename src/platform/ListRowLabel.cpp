/*
 * Sets up a FittedLabel for list rows: at most two lines, 12 pixels smallest.
 */
#include "platform/ListRowLabel.h"

namespace platform {

ListRowLabel::ListRowLabel(const QString& text, QWidget* parent)
    : FittedLabel(text, parent, {.maxLines = 2, .smallestPixels = 12}) {}

}  // namespace platform

/*
 * Converts twips to whole pixels at 15 per pixel. For example, 3607.5 twips are 240.5 pixels,
 * which round to 240.
 */
#include "platform/TwipsToPixels.h"

#include <cmath>

namespace platform {

int toPixels(double twips) {
  return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

QSize toPixels(QSizeF twips) { return {toPixels(twips.width()), toPixels(twips.height())}; }

}  // namespace platform

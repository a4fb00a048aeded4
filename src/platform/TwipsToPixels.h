#pragma once

#include <QSize>
#include <QSizeF>

namespace platform {

// The window layouts were measured in twips; 15 twips make one pixel on screen.
constexpr double kTwipsPerPixel = 15.0;

// Rounds half to even, as the layouts were always rounded.
int toPixels(double twips);
QSize toPixels(QSizeF twips);

}  // namespace platform

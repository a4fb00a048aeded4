#pragma once

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace platform {

// The window layouts were measured in twips; 15 twips make one pixel on screen.
constexpr double kTwipsPerPixel = 15.0;

// Rounds half to even, as the layouts were always rounded.
int toPixels(double twips);
QSize toPixels(QSizeF twips);

// Places any control by Left, Top, Width and Height in twips. The exact twips are kept on the
// widget, so a place that is not a whole pixel stays exact for every later calculation.
void place(QWidget* widget, double left, double top, double width, double height);
void moveTo(QWidget* widget, double left, double top);
QRectF twipsGeometry(const QWidget* widget);

// A font set in pixels from points at 96 dpi, so layouts do not move with the screen's dpi.
QFont fontFromPoints(double points, bool bold = false);
void setFontPoints(QWidget* widget, double points, bool bold = false);

}  // namespace platform

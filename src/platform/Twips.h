#pragma once

#include "platform/TwipsToPixels.h"

#include <QFont>
#include <QRectF>

class QWidget;

namespace platform {

// Places any control by Left, Top, Width and Height in twips. The exact twips are kept on the
// widget, so a place that is not a whole pixel stays exact for every later calculation.
void place(QWidget* widget, double left, double top, double width, double height);
void moveTo(QWidget* widget, double left, double top);
QRectF twipsGeometry(const QWidget* widget);

// A font set in pixels from points at 96 dpi, so layouts do not move with the screen's dpi.
QFont fontFromPoints(double points, bool bold = false);
void setFontPoints(QWidget* widget, double points, bool bold = false);

}  // namespace platform

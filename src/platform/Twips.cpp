/*
 * Places widgets by twips and keeps the exact twips rectangle in a dynamic property, so later
 * moves and reads start from unrounded values. A widget never placed here falls back to its pixel
 * geometry times 15. Fonts are sized in pixels from points at 96 dpi.
 */
#include "platform/Twips.h"

#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
constexpr const char* kGeometryProperty = "twipsGeometry";
}

void place(QWidget* widget, double left, double top, double width, double height) {
  widget->setProperty(kGeometryProperty, QRectF(left, top, width, height));
  widget->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

void moveTo(QWidget* widget, double left, double top) {
  QRectF geometry = twipsGeometry(widget);
  // Only the origin changes; the stored width and height are kept.
  geometry.moveTo(left, top);
  widget->setProperty(kGeometryProperty, geometry);
  widget->move(toPixels(left), toPixels(top));
}

QRectF twipsGeometry(const QWidget* widget) {
  const QVariant stored = widget->property(kGeometryProperty);
  if (stored.isValid()) {
    return stored.toRectF();
  }
  const QRect pixels = widget->geometry();
  return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
          pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

QFont fontFromPoints(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Example: 8.25 points give 8.25 × 96 / 72 = 11 pixels.
  font.setPixelSize(static_cast<int>(std::nearbyint(points * 96.0 / 72.0)));
  font.setBold(bold);
  return font;
}

void setFontPoints(QWidget* widget, double points, bool bold) {
  widget->setFont(fontFromPoints(points, bold));
}

}  // namespace platform

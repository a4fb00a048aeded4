/*
 * Renders the program's SVG pictures from resources into images and counts the pixels where two
 * images differ. Both sides use the same premultiplied ARGB format, so a pixmap the program shows
 * can be compared with a fresh render.
 */
#include "support/SvgImages.h"

#include <QPainter>
#include <QSvgRenderer>

namespace testing_support {

QImage drawnFromSvg(const QString& name, QSize pixels, QSizeF drawn) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // Starts transparent, so anything the SVG leaves undrawn compares as transparent.
  image.fill(Qt::transparent);
  QSvgRenderer renderer(":/pictures/" + name + ".svg");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Drawn only over `drawn` from the top left; pixels beyond it stay transparent.
  renderer.render(&painter, QRectF(QPointF(0, 0), drawn));
  return image;
}

QImage pixelsOf(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) {
    return -1;
  }
  // Both are converted so that equal colours held in different formats compare as equal pixel
  // values.
  const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int differing = 0;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      differing += left.pixel(x, y) != right.pixel(x, y) ? 1 : 0;
    }
  }
  return differing;
}

}  // namespace testing_support

/*
 * Turns the program's SVG resources into images at a size and device pixel ratio. A missing or
 * invalid SVG gives a transparent image marked as not found. Also tells whether a picture exists,
 * lists the font families its elements name, and builds the key that caches a render.
 */
#include "platform/RenderedPicture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace platform {

namespace {

QString resourcePath(const QString& name) { return ":/pictures/" + name + ".svg"; }

// Checks every pixel's alpha: any value below 255 means the render needs its alpha channel.
bool isOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

RenderedPicture renderPicture(const QString& name, QSize size, qreal ratio) {
  // An empty size is raised to 1 by 1, so a 0x0 request at ratio 2 still gives a 2x2 image rather
  // than a null one.
  QImage image((QSizeF(size.expandedTo(QSize(1, 1))) * ratio).toSize(),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  if (!QFile::exists(resourcePath(name))) {  // asked of the renderer, Qt logs each time
    return {image, false};
  }
  QSvgRenderer renderer(resourcePath(name));
  if (!renderer.isValid()) {
    return {image, false};
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The target rectangle is in layout units, and the image's pixel ratio maps it onto all of its
  // pixels.
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  if (isOpaque(image)) {
    image.reinterpretAsFormat(QImage::Format_RGB32);
  }
  return {image, true};
}

bool pictureExists(const QString& name) { return QFile::exists(resourcePath(name)); }

QStringList pictureFontFamilies(const QString& name) {
  QFile file(resourcePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QStringList families;
  QXmlStreamReader svg(&file);
  while (!svg.atEnd()) {  // also at the first error
    if (svg.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    const QString family = svg.attributes().value(QLatin1String("font-family")).toString();
    if (!family.isEmpty() && !families.contains(family)) {
      families.append(family);
    }
  }
  return families;
}

QString pictureKey(const QString& name, QSize size, qreal ratio) {
  return name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
         u'@' + QString::number(ratio);
}

}  // namespace platform

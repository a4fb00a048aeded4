#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace testing_support {

// The program's picture drawn straight from its SVG onto an image of these pixels, covering
// `drawn` of them (at a scale such as 1.5 the last row may be covered only in part).
QImage drawnFromSvg(const QString& name, QSize pixels, QSizeF drawn);
inline QImage drawnFromSvg(const QString& name, QSize pixels) {
  return drawnFromSvg(name, pixels, QSizeF(pixels));
}

// The pixmap's pixels in the format drawnFromSvg gives.
QImage pixelsOf(const QPixmap& pixmap);

// How many pixels of two images of one size differ; -1 when their sizes differ.
int differingPixels(const QImage& a, const QImage& b);

}  // namespace testing_support

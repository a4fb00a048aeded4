#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

// One of the program's SVG pictures drawn at a size, for a screen of a device pixel ratio.
struct RenderedPicture {
  QImage image;  // transparent when there is no such picture
  bool found = false;
};

// Safe on any thread: an image and a renderer of its own, no pixmap. The image's pixels are the
// size times the ratio and it draws at the size; a picture that covers every pixel comes without
// its alpha, as a pixmap would store it, so that it draws by plain copying.
RenderedPicture renderPicture(const QString& name, QSize size, qreal ratio);

// True when the program has a picture of this name.
bool pictureExists(const QString& name);

// The font families the picture's texts ask for, each once; none for a picture without text or
// with no such picture.
QStringList pictureFontFamilies(const QString& name);

// The one name of a picture at a size and ratio, wherever renders are kept.
QString pictureKey(const QString& name, QSize size, qreal ratio);

}  // namespace platform

#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <utility>

namespace platform {

// Pictures rendered ahead, kept as plain pixels under their picture keys (pictureKey): taking
// one out needs no SVG renderer and no fonts, which is what makes the main menu's first paint
// quick. The program's own bundle is made as it is built, from the same renders it would make
// itself.
class PictureBundle {
 public:
  // A bundle read from its bytes, which it keeps; bytes that are not a whole bundle hold nothing.
  explicit PictureBundle(QByteArray bytes = {});
  // The bundle compiled into the program, or an empty one when the program has none.
  static PictureBundle builtIn();

  // The bytes of a bundle holding these images, each of 32 bits a pixel, opaque or
  // premultiplied.
  static QByteArray pack(const QList<std::pair<QString, QImage>>& pictures);

  bool contains(const QString& key) const { return m_entries.contains(key); }
  // The picture at its device pixel ratio, drawing from the bundle's bytes in place when they lie
  // on 4-byte boundaries; a null image when the bundle has none.
  QImage image(const QString& key) const;
  qsizetype size() const { return m_entries.size(); }

 private:
  struct Entry {
    qsizetype offset;  // of the first pixel in m_bytes
    QSize pixels;
    QImage::Format format;
    qreal ratio;
  };

  QByteArray m_bytes;
  QHash<QString, Entry> m_entries;
};

}  // namespace platform

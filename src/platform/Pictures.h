#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

namespace platform {

// The program's SVG pictures, compiled in as resources and rendered once per size.
class Pictures {
 public:
  // The picture at exactly this pixel size; a transparent pixmap when there is no such picture.
  QPixmap pixmap(const QString& name, QSize size);
  bool has(const QString& name) const;
  // Names asked for that have no picture: a window that asks for one is missing its artwork.
  const QSet<QString>& missing() const { return m_missing; }

 private:
  QHash<QString, QPixmap> m_cache;
  QSet<QString> m_missing;
};

}  // namespace platform

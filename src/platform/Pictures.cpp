#include "platform/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {
QString resourcePath(const QString& name) { return ":/pictures/" + name + ".svg"; }
}  // namespace

bool Pictures::has(const QString& name) const { return QFile::exists(resourcePath(name)); }

QPixmap Pictures::pixmap(const QString& name, QSize size) {
  const QString key = name + u'@' + QString::number(size.width()) + u'x' +
                      QString::number(size.height());
  if (const auto found = m_cache.constFind(key); found != m_cache.constEnd()) {
    return found.value();
  }
  QPixmap rendered(size.expandedTo(QSize(1, 1)));
  rendered.fill(Qt::transparent);
  QSvgRenderer renderer(resourcePath(name));
  if (renderer.isValid()) {
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
  } else {
    m_missing.insert(name);
  }
  m_cache.insert(key, rendered);
  return rendered;
}

}  // namespace platform

#include "platform/Pictures.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPictures, "kestrova.pictures")

QString resourcePath(const QString& name) { return ":/pictures/" + name + ".svg"; }

// Every pixel fully covered: such a picture is stored without its alpha, as a pixmap would
// store it, so that it draws by plain copying.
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

QString cacheKey(const QString& name, QSize size, qreal ratio) {
  return name + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
         u'@' + QString::number(ratio);
}

}  // namespace

Pictures::Rendered Pictures::render(const QString& name, QSize size, qreal ratio) {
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
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  if (isOpaque(image)) {
    image.reinterpretAsFormat(QImage::Format_RGB32);
  }
  return {image, true};
}

// Two workers and the user-interface thread render a window's pictures side by side; every
// worker keeps font caches of its own, so more of them would cost memory for little gain.
Pictures::Pictures() { m_workers.setMaxThreadCount(2); }

// Pictures nobody started are not rendered for a program that is ending.
Pictures::~Pictures() {
  m_workers.clear();
  finishPreparing();
}

void Pictures::finishPreparing() { m_workers.waitForDone(); }

bool Pictures::has(const QString& name) const { return QFile::exists(resourcePath(name)); }

void Pictures::prepare(const QList<PictureSize>& pictures, qreal ratio) {
  const QMutexLocker lock(&m_mutex);
  for (const PictureSize& picture : pictures) {
    const QString key = cacheKey(picture.name, picture.size, ratio);
    if (isPrepared(key)) {
      continue;
    }
    m_inFlight.insert(key);
    QRunnable* job = QRunnable::create([this, picture, ratio, key] {
      {
        const QMutexLocker started(&m_mutex);
        m_queued.remove(key);
      }
      Rendered rendered = render(picture.name, picture.size, ratio);
      const QMutexLocker done(&m_mutex);
      m_ready.insert(key, std::move(rendered));
      m_inFlight.remove(key);
      m_renderDone.wakeAll();
    });
    m_queued.insert(key, job);
    m_workers.start(job);
  }
}

bool Pictures::isPrepared(const QString& name, QSize size, qreal ratio) const {
  const QMutexLocker lock(&m_mutex);
  return isPrepared(cacheKey(name, size, ratio));
}

bool Pictures::isPrepared(const QString& key) const {
  return m_cache.contains(key) || m_inFlight.contains(key) || m_ready.contains(key);
}

Pictures::Rendered Pictures::takeRendered(const QString& key) {
  QMutexLocker lock(&m_mutex);
  // One no worker has started yet is rendered here, beside the workers, rather than waited for.
  if (QRunnable* job = m_queued.take(key); job != nullptr && m_workers.tryTake(job)) {
    delete job;
    m_inFlight.remove(key);
    return {};
  }
  while (m_inFlight.contains(key)) {
    m_renderDone.wait(&m_mutex);
  }
  return m_ready.take(key);
}

QPixmap Pictures::pixmap(const QString& name, QSize size, qreal ratio) {
  const QString key = cacheKey(name, size, ratio);
  if (const auto found = m_cache.constFind(key); found != m_cache.constEnd()) {
    return found.value();
  }
  Rendered rendered = takeRendered(key);
  if (rendered.image.isNull()) {
    rendered = render(name, size, ratio);
  }
  if (!rendered.found && !m_missing.contains(name)) {
    m_missing.insert(name);
    qCWarning(lcPictures, "No picture named \"%s\": it is drawn as nothing", qPrintable(name));
  }
  const QPixmap pixmap = QPixmap::fromImage(std::move(rendered.image), Qt::NoFormatConversion);
  m_cache.insert(key, pixmap);
  return pixmap;
}

}  // namespace platform

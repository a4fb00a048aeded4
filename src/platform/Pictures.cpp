#include "platform/Pictures.h"

#include <QLoggingCategory>
#include <QMutexLocker>

namespace platform {

namespace {
Q_LOGGING_CATEGORY(lcPictures, "kestrova.pictures")
}  // namespace

// Two workers and the user-interface thread render a window's pictures side by side; every
// worker keeps font caches of its own, so more of them would cost memory for little gain.
Pictures::Pictures() : m_bundle(PictureBundle::builtIn()) { m_workers.setMaxThreadCount(2); }

// Pictures nobody started are not rendered for a program that is ending.
Pictures::~Pictures() {
  m_workers.clear();
  finishPreparing();
}

void Pictures::finishPreparing() { m_workers.waitForDone(); }

bool Pictures::has(const QString& name) const { return pictureExists(name); }

void Pictures::prepare(const QList<PictureSize>& pictures, qreal ratio) {
  const QMutexLocker lock(&m_mutex);
  for (const PictureSize& picture : pictures) {
    const QString key = pictureKey(picture.name, picture.size, ratio);
    if (isPrepared(key)) {
      continue;
    }
    m_inFlight.insert(key);
    QRunnable* job = QRunnable::create([this, picture, ratio, key] {
      {
        const QMutexLocker started(&m_mutex);
        m_queued.remove(key);
      }
      RenderedPicture rendered = renderPicture(picture.name, picture.size, ratio);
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
  return isPrepared(pictureKey(name, size, ratio));
}

bool Pictures::isPrepared(const QString& key) const {
  return m_cache.contains(key) || m_bundle.contains(key) || m_inFlight.contains(key) ||
         m_ready.contains(key);
}

RenderedPicture Pictures::takeRendered(const QString& key) {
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
  const QString key = pictureKey(name, size, ratio);
  if (const auto found = m_cache.constFind(key); found != m_cache.constEnd()) {
    return found.value();
  }
  RenderedPicture rendered;
  if (QImage ready = m_bundle.image(key); !ready.isNull()) {
    rendered = {std::move(ready), true};
  } else if (rendered = takeRendered(key); rendered.image.isNull()) {
    rendered = renderPicture(name, size, ratio);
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

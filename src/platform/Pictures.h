#pragma once

#include "platform/PictureBundle.h"
#include "platform/PictureSize.h"
#include "platform/RenderedPicture.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QRunnable>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWaitCondition>

namespace platform {

// The program's SVG pictures, compiled in as resources. Each is rendered once per size and
// screen scale, at the screen's own pixels, so it stays as crisp as the text beside it on a
// scaled screen.
//
// The pictures the program shows as it starts come ready-made with it (PictureBundle).
//
// Pictures can be rendered ahead of need on worker threads (as images: pixmaps belong to the
// user-interface thread). Asking for a prepared picture that is still rendering waits for it,
// and one that no worker has started yet is rendered by the asking thread, so what is drawn
// never depends on how fast the workers were.
class Pictures {
 public:
  Pictures();
  ~Pictures();  // drops the renders not started yet and waits for the others
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // The picture at exactly this size for a screen of this device pixel ratio: its pixels are
  // the size times the ratio and it draws at the size. Transparent when there is no such
  // picture.
  QPixmap pixmap(const QString& name, QSize size, qreal ratio);
  // Starts rendering these pictures on worker threads; pixmap() then finds them ready.
  void prepare(const QList<PictureSize>& pictures, qreal ratio);
  // True when the picture was drawn before or is prepared: ready, rendering or waiting for a
  // worker.
  bool isPrepared(const QString& name, QSize size, qreal ratio) const;
  // Waits until every picture being prepared is ready.
  void finishPreparing();
  bool has(const QString& name) const;
  // Names asked for that have no picture: a window that asks for one is missing its artwork.
  const QSet<QString>& missing() const { return m_missing; }

 private:
  bool isPrepared(const QString& key) const;  // with m_mutex held
  // The prepared render, waited for while a worker renders it; a null image when it was not
  // prepared or no worker had started it, for the caller to render.
  RenderedPicture takeRendered(const QString& key);

  const PictureBundle m_bundle;

  // Touched by the user-interface thread only.
  QHash<QString, QPixmap> m_cache;
  QSet<QString> m_missing;

  // Shared with the workers.
  mutable QMutex m_mutex;
  QWaitCondition m_renderDone;
  QSet<QString> m_inFlight;
  QHash<QString, QRunnable*> m_queued;  // not started yet; the pool owns them
  QHash<QString, RenderedPicture> m_ready;

  QThreadPool m_workers;  // last, so it finishes its renders before the rest goes
};

}  // namespace platform

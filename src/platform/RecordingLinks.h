#pragma once

#include "platform/Links.h"

#include <QList>

namespace platform {

// Remembers every address it was asked to open; opens nothing.
class RecordingLinks : public Links {
 public:
  void open(const QUrl& address) override { m_opened.append(address); }
  const QList<QUrl>& opened() const { return m_opened; }

 private:
  QList<QUrl> m_opened;
};

}  // namespace platform

#pragma once

#include "platform/Sound.h"

#include <QStringList>

namespace platform {

// Remembers every request, "play:Ok.WAV" or "stop", in order; plays nothing.
class RecordingSound : public Sound {
 public:
  void play(const QString& fileName) override { m_requests.append("play:" + fileName); }
  void stop() override { m_requests.append(QStringLiteral("stop")); }
  const QStringList& requests() const { return m_requests; }
  void clear() { m_requests.clear(); }

 private:
  QStringList m_requests;
};

}  // namespace platform

#include "platform/EffectSound.h"

#include <QDir>
#include <QUrl>

namespace platform {

EffectSound::EffectSound(QString folder) : m_folder(std::move(folder)) {}

void EffectSound::play(const QString& fileName) {
  m_effect.stop();
  m_effect.setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(fileName)));
  m_effect.play();
}

void EffectSound::stop() { m_effect.stop(); }

}  // namespace platform

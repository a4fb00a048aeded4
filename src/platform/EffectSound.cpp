/*
 * Plays sound files named relative to the program folder, one at a time.
 */
#include "platform/EffectSound.h"

#include <QDir>
#include <QUrl>

namespace platform {

EffectSound::EffectSound(QString folder) : m_folder(std::move(folder)) {}

void EffectSound::play(const QString& fileName) {
  if (!m_effect) {
    // The effect is made on the first play, so a program that never plays a sound never makes one.
    m_effect = std::make_unique<QSoundEffect>();
  }
  // Stopping first lets a new sound replace one still playing.
  m_effect->stop();
  m_effect->setSource(QUrl::fromLocalFile(QDir(m_folder).filePath(fileName)));
  m_effect->play();
}

// Before any sound has played there is no effect, and stopping does nothing.
void EffectSound::stop() {
  if (m_effect) {
    m_effect->stop();
  }
}

}  // namespace platform

#pragma once

#include "platform/Sound.h"

#include <QSoundEffect>

namespace platform {

// Plays WAV files from the program folder through one QSoundEffect.
class EffectSound : public Sound {
 public:
  explicit EffectSound(QString folder);
  void play(const QString& fileName) override;
  void stop() override;

 private:
  QString m_folder;
  QSoundEffect m_effect;
};

}  // namespace platform

#pragma once

#include "platform/Sound.h"

#include <QSoundEffect>

#include <memory>

namespace platform {

// Plays WAV files from the program folder through one QSoundEffect, made when the first sound
// plays: the start of the program makes nothing it does not show.
class EffectSound : public Sound {
 public:
  explicit EffectSound(QString folder);
  void play(const QString& fileName) override;
  void stop() override;

 private:
  QString m_folder;
  std::unique_ptr<QSoundEffect> m_effect;
};

}  // namespace platform

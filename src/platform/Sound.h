#pragma once

#include <QString>

namespace platform {

// Plays the program's WAV files without waiting; a new sound replaces the one playing.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void play(const QString& fileName) = 0;
  virtual void stop() = 0;
};

}  // namespace platform

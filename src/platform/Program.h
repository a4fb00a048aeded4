#pragma once

#include "platform/Pictures.h"

#include <QString>

#include <memory>

namespace platform {

class Clock;
class Forms;
class Links;
class Sound;
class TextFiles;

// What every window is given: the program folder with its files, and the services that reach
// outside the program. Production wires the real ones; tests wire a temporary folder and
// recorders.
class Program {
 public:
  Program(std::unique_ptr<TextFiles> files, Sound& sound, Links& links, Clock& clock);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const QString& folder() const;
  TextFiles& files() { return *m_files; }
  Sound& sound() { return m_sound; }
  Links& links() { return m_links; }
  const Clock& clock() const { return m_clock; }
  Pictures& pictures() { return m_pictures; }
  Forms& forms() { return *m_forms; }

 private:
  std::unique_ptr<TextFiles> m_files;
  Sound& m_sound;
  Links& m_links;
  Clock& m_clock;
  Pictures m_pictures;
  std::unique_ptr<Forms> m_forms;  // last, so every window closes before the services go
};

}  // namespace platform

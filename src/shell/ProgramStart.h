#pragma once

#include "platform/Clock.h"
#include "platform/DesktopLinks.h"
#include "platform/EffectSound.h"
#include "platform/Program.h"

#include <QString>

class QApplication;

namespace shell {

// The program as a teacher starts it: the real services over the program folder, the window
// icon, and the first window shown. main() runs it; the start-up benchmark measures it.
class ProgramStart {
 public:
  ProgramStart(QApplication& app, const QString& folder);

  platform::Program& program() { return m_program; }

 private:
  platform::EffectSound m_sound;
  platform::DesktopLinks m_links;
  platform::SystemClock m_clock;
  platform::Program m_program;
};

}  // namespace shell

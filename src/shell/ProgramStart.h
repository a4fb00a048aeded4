#pragma once

#include "platform/Clock.h"
#include "platform/DesktopLinks.h"
#include "platform/EffectSound.h"
#include "platform/PictureSize.h"
#include "platform/Program.h"

#include <QList>
#include <QString>

class QApplication;

namespace shell {

// The program as a teacher starts it: the real services over the program folder, the window
// icon, and the first window shown. main() runs it; the start-up benchmark measures it.
class ProgramStart {
 public:
  ProgramStart(QApplication& app, const QString& folder);

  platform::Program& program() { return m_program; }

  // The pictures the program shows as it starts, at their sizes: its icon and the main menu's.
  // They come ready-made with the program, for screens of these device pixel ratios.
  static QList<platform::PictureSize> pictures();
  static constexpr qreal kReadyRatios[] = {1, 2};

 private:
  platform::EffectSound m_sound;
  platform::DesktopLinks m_links;
  platform::SystemClock m_clock;
  platform::Program m_program;
};

}  // namespace shell

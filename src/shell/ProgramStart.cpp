/*
 * Wires the real sound, links and clock into one Program over the folder. It then sets the
 * application icon and starts the main menu.
 */
#include "shell/ProgramStart.h"

#include "core/TextFiles.h"
#include "platform/Forms.h"
#include "platform/StartPictures.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <QIcon>

namespace shell {

// Members are built in declaration order, so the services exist before m_program takes them.
ProgramStart::ProgramStart(QApplication& app, const QString& folder)
    : m_sound(folder),
      m_program(std::make_unique<platform::TextFiles>(folder), m_sound, m_links, m_clock) {
  app.setWindowIcon(
      QIcon(m_program.pictures().pixmap(platform::kIconPicture, platform::kIconSize,
                                        app.devicePixelRatio())));
  m_program.forms().start<mainmenu>();
}

}  // namespace shell

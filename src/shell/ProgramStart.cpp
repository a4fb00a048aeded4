#include "shell/ProgramStart.h"

#include "core/TextFiles.h"
#include "platform/Forms.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <QIcon>

namespace shell {

namespace {
const QString kIcon = QStringLiteral("icon");
constexpr QSize kIconSize(64, 64);
}  // namespace

ProgramStart::ProgramStart(QApplication& app, const QString& folder)
    : m_sound(folder),
      m_program(std::make_unique<platform::TextFiles>(folder), m_sound, m_links, m_clock) {
  app.setWindowIcon(
      QIcon(m_program.pictures().pixmap(kIcon, kIconSize, app.devicePixelRatio())));
  m_program.forms().start<mainmenu>();
}

QList<platform::PictureSize> ProgramStart::pictures() {
  return QList<platform::PictureSize>{{kIcon, kIconSize}} + mainmenu::pictures();
}

}  // namespace shell

/*
 * Starts the program. It builds the services that the Program shares, sets the window icon, ends
 * the event loop when Forms reports the end of the program, and opens the main menu.
 */
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/DesktopLinks.h"
#include "platform/EffectSound.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "shell/mainmenu.h"

#include "Version.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kKestrovaVersion));
  // The program ends when no window is visible, which Forms decides, not Qt's last-window rule.
  app.setQuitOnLastWindowClosed(false);

  // Sounds and text files are read from the folder that holds the executable, not from the working
  // directory.
  const QString folder = QCoreApplication::applicationDirPath();
  platform::EffectSound sound(folder);
  platform::DesktopLinks links;
  platform::SystemClock clock;
  // The program keeps sound, links and clock by reference. As locals they are destroyed after it,
  // in reverse order of declaration.
  platform::Program program(std::make_unique<platform::TextFiles>(folder), sound, links, clock);

  app.setWindowIcon(QIcon(program.pictures().pixmap(QStringLiteral("icon"), QSize(64, 64))));
  QObject::connect(&program.forms(), &platform::Forms::programEnded, &app, &QApplication::quit);
  program.forms().start<shell::mainmenu>();
  return app.exec();
}

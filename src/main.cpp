#include "platform/Forms.h"
#include "shell/ProgramStart.h"

#include "Version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kKestrovaVersion));
  // The program ends when no window is visible, which Forms decides, not Qt's last-window rule.
  app.setQuitOnLastWindowClosed(false);

  shell::ProgramStart start(app, QCoreApplication::applicationDirPath());
  QObject::connect(&start.program().forms(), &platform::Forms::programEnded, &app,
                   &QApplication::quit);
  return app.exec();
}

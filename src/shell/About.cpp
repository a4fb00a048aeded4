#include "shell/About.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Links.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "shell/AboutLinks.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace shell {

About::About(platform::Program& program) : Form(program, QStringLiteral("About")) {
  setWindowTitle(QStringLiteral("About Kestrova"));
  setClientSizeTwips(6720, 4740);
  setBackgroundPicture(QStringLiteral("About-background"), size());

  Label1 = platform::addLabel(
      this, "Label1", QStringLiteral("Sound effects made with Python: www.python.org"),
      {240, 1560, 3495, 495}, {8.25, true, QColor(0, 0, 255)});
  LinkToSite = platform::addLabel(this, "LinkToSite",
                                  QStringLiteral("Visit Kestrova online: Kestrova.html"),
                                  {120, 4320, 4215, 255}, {9.75, true, Qt::white});
  for (QLabel* link : {Label1, LinkToSite}) {
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
  }
  ExitButton = platform::addPictureButton(this, program.pictures(), "ExitButton",
                                          "About-ExitButton", {4440, 4200, 1230, 495});
  connect(ExitButton, &platform::PictureButton::clicked, this,
          [this] { this->program().forms().unload(this); });
}

// A label has no click of its own: a left release over a link label opens its page.
bool About::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Label1) {
      program().links().open(soundProviderAddress());
      return true;
    }
    if (watched == LinkToSite) {
      program().links().open(makerPageAddress(program().folder()));
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace shell

/*
 * Builds the about box from a background picture, two clickable labels and a picture exit button.
 * Each label opens a fixed address from AboutLinks through the program's links service, never the
 * label's text. The exit button unloads the window through the program's forms.
 */
#include "shell/About.h"

#include "platform/ClickFilter.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Links.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "shell/AboutLinks.h"

#include <QLabel>

namespace shell {

About::About(platform::Program& program) : Form(program, QStringLiteral("About")) {
  setWindowTitle(QStringLiteral("About Kestrova"));
  setClientSizeTwips(6720, 4740);
  setBackgroundPicture(QStringLiteral("About-background"), size());

  Label1 = platform::addLabel(
      this, "Label1", QStringLiteral("Sound effects made with Python: www.python.org"),
      {240, 1560, 3495, 495}, {8.25, true, QColor(0, 0, 255)});
  // The page is a file beside the program, so the link names it rather than promising a web site.
  LinkToSite = platform::addLabel(this, "LinkToSite",
                                  QStringLiteral("Open the Kestrova page: Kestrova.html"),
                                  {120, 4320, 4215, 255}, {9.75, true, Qt::white});
  // makeClickable makes the plain label a click source; because the lambda's context is this
  // window, the connection ends when the window is destroyed.
  connect(platform::makeClickable(Label1), &platform::ClickFilter::clicked, this,
          [this] { this->program().links().open(soundProviderAddress()); });
  // The page address is built from the program folder at each click.
  connect(platform::makeClickable(LinkToSite), &platform::ClickFilter::clicked, this,
          [this] { this->program().links().open(makerPageAddress(this->program().folder())); });
  ExitButton = platform::addPictureButton(this, program.pictures(), "ExitButton",
                                          "About-ExitButton", {4440, 4200, 1230, 495});
  // The window unloads itself through the forms list.
  connect(ExitButton, &platform::PictureButton::clicked, this,
          [this] { this->program().forms().unload(this); });
}

}  // namespace shell

/*
 * Builds the first-run prompt and routes the teacher's choice. Yes opens the roster editor and
 * closes the main menu. No brings the main menu back. Either way, the prompt unloads itself last.
 */
#include "shell/FirstTime.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "roster/EditRoster.h"
#include "shell/mainmenu.h"

namespace shell {

FirstTime::FirstTime(platform::Program& program) : Form(program, QStringLiteral("FirstTime")) {
  setWindowTitle(QStringLiteral("First Timer User? - Kestrova"));
  setClientSizeTwips(7245, 5130);
  setBackgroundPicture(QStringLiteral("FirstTime-background"), size());
  auto& pictures = program.pictures();
  YesButton = platform::addPictureButton(this, pictures, "YesButton", "FirstTime-YesButton",
                                         {1080, 2640, 2325, 900});
  NoButton = platform::addPictureButton(this, pictures, "NoButton", "FirstTime-NoButton",
                                        {3840, 2640, 2325, 900});
  connect(YesButton, &platform::PictureButton::clicked, this, &FirstTime::YesButtonClick);
  connect(NoButton, &platform::PictureButton::clicked, this, &FirstTime::NoButtonClick);
}

void FirstTime::YesButtonClick() {
  auto& forms = program().forms();
  // The editor is shown first. Then the menu is unloaded; it was hidden by its own load step while
  // this prompt was up.
  forms.show<roster::EditRoster>();
  forms.unload(forms.find<mainmenu>());
  forms.unload(this);
}

void FirstTime::NoButtonClick() {
  auto& forms = program().forms();
  // The menu was hidden when it offered this prompt, so it is shown again here.
  forms.show<mainmenu>();
  forms.unload(this);
}

}  // namespace shell

#include "shell/mainmenu.h"

#include "birthdays/HappyBirthday.h"
#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "core/TextFiles.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "platform/StoreInto.h"
#include "roster/EditRoster.h"
#include "shell/About.h"
#include "shell/FirstTime.h"

#include <QLineEdit>
#include <QPushButton>

namespace shell {

using platform::addCommandButton;
using platform::addPictureButton;
using platform::addTextBox;

mainmenu::mainmenu(platform::Program& program)
    : Form(program, QStringLiteral("mainmenu"), TitleButtons::MinimiseAndClose) {
  setWindowTitle(QStringLiteral("Welcome To Kestrova"));
  setClientSizeTwips(11730, 8760);
  setBackgroundPicture(QStringLiteral("mainmenu-background"), size());

  auto& pictures = program.pictures();
  Take = addPictureButton(this, pictures, "Take", "mainmenu-Take", {3600, 3840, 4890, 900});
  Edit = addPictureButton(this, pictures, "Edit", "mainmenu-Edit", {3600, 5040, 4890, 900});
  Exit = addPictureButton(this, pictures, "Exit", "mainmenu-Exit", {3600, 6240, 4890, 900});
  AboutButton = addPictureButton(this, pictures, "AboutButton", "mainmenu-AboutButton",
                                 {3600, 7320, 4890, 900});
  StudentNum = addTextBox(this, "StudentNum", {10680, 7680, 975, 285});
  ClassName = addTextBox(this, "ClassName", {10680, 8400, 975, 285});
  Command1 = addCommandButton(this, "Command1", "Quick To Happy Birthday TEST",
                              {9720, 3840, 1095, 855}, 8.25, false);

  connect(Take, &platform::PictureButton::clicked, this, &mainmenu::TakeClick);
  connect(Edit, &platform::PictureButton::clicked, this, &mainmenu::EditClick);
  connect(Exit, &platform::PictureButton::clicked, this, &mainmenu::ExitClick);
  connect(AboutButton, &platform::PictureButton::clicked, this, &mainmenu::AboutButtonClick);
  connect(Command1, &QPushButton::clicked, this, &mainmenu::Command1Click);
}

void mainmenu::load() {
  LoadClassNum();
  ClassName->hide();
  FormGraphics();
  Command1->hide();
  StudentNum->hide();
  // Two separate tests, as the menu always made them: "" and "0" both mean no students yet.
  offerFirstRunPromptIf(QString());
  offerFirstRunPromptIf(QStringLiteral("0"));
}

void mainmenu::LoadClassNum() {
  program().files().ReadLastField(roster::kStudentCountFile, platform::storeInto(StudentNum));
}

void mainmenu::FormGraphics() {
  setOuterHeightTwips(9240);
  setOuterWidthTwips(11820);
  Edit->show();
}

void mainmenu::offerFirstRunPromptIf(const QString& count) {
  if (StudentNum->text() == count) {
    // A window that opens the menu shows it right after this load step: the prompt stays in
    // front of it.
    program().forms().showInFront<FirstTime>();
    hide();
  }
}

void mainmenu::TakeClick() {
  auto& forms = program().forms();
  forms.show<board::Attendance>();
  forms.unload(this);
}

// The menu stays open behind the editor.
void mainmenu::EditClick() { program().forms().show<roster::EditRoster>(); }

void mainmenu::ExitClick() {
  program().sound().stop();
  program().forms().unloadAllExcept(this);
  program().forms().unload(this);
}

void mainmenu::AboutButtonClick() { program().forms().show<About>(); }

// The hidden shortcut to the celebration, for trying out the cake without a birthday.
void mainmenu::Command1Click() { program().forms().show<birthdays::HappyBirthday>(); }

}  // namespace shell

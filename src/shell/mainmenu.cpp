#include "shell/mainmenu.h"

#include "birthdays/HappyBirthday.h"
#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "platform/StartPictures.h"
#include "roster/EditRoster.h"
#include "shell/About.h"
#include "shell/FirstTime.h"

#include <QFontMetrics>
#include <QPushButton>

namespace shell {

using platform::addCommandButton;
using platform::addPictureButton;

mainmenu::mainmenu(platform::Program& program)
    : Form(program, QStringLiteral("mainmenu"), TitleButtons::MinimiseAndClose) {
  setWindowTitle(QStringLiteral("Welcome To Kestrova"));
  setClientSizeTwips(platform::kMenuClientTwips.width(), platform::kMenuClientTwips.height());
  setBackgroundPicture(platform::kMenuBackground, size());

  auto& pictures = program.pictures();
  const auto add = [&](const platform::MenuButtonPicture& button) {
    return addPictureButton(this, pictures, button.name, platform::menuButtonPicture(button),
                            button.twips);
  };
  Take = add(platform::kMenuTake);
  Edit = add(platform::kMenuEdit);
  Exit = add(platform::kMenuExit);
  AboutButton = add(platform::kMenuAbout);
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
  FormGraphics();
  Command1->hide();
  // Two separate tests, as the menu always made them: "" and "0" both mean no students yet.
  offerFirstRunPromptIf(QString());
  offerFirstRunPromptIf(QStringLiteral("0"));
}

// Once the menu is on screen, and while it waits for the teacher, the board's pictures render on
// worker threads and the board's fonts load on this thread, which lays out the board's text (each
// thread keeps fonts of its own), so that Take opens the board as quickly as any later opening
// does. They start after the menu's first paint, so that they do not slow it down.
void mainmenu::paintEvent(QPaintEvent* event) {
  Form::paintEvent(event);
  if (!m_boardPreparing) {
    m_boardPreparing = true;
    QMetaObject::invokeMethod(this, &mainmenu::prepareBoard, Qt::QueuedConnection);
  }
}

void mainmenu::prepareBoard() {
  program().pictures().prepare(board::Attendance::openingPictures(program().clock()),
                               devicePixelRatioF());
  for (const QFont& boardFont : board::Attendance::openingFonts(font())) {
    QFontMetrics(boardFont).height();  // loads the font
  }
}

void mainmenu::LoadClassNum() {
  program().files().ReadLastField(roster::kStudentCountFile,
                                  [this](const QString& field) { StudentNum = field; });
}

void mainmenu::FormGraphics() {
  setOuterHeightTwips(9240);
  setOuterWidthTwips(11820);
  Edit->show();
}

void mainmenu::offerFirstRunPromptIf(const QString& count) {
  if (StudentNum == count) {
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

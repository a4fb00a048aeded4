#include "board/Attendance.h"
#include "platform/PictureButton.h"
#include "roster/EditRoster.h"
#include "shell/About.h"
#include "shell/AttendanceSaved.h"
#include "shell/FirstTime.h"
#include "shell/Legend.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"
#include "support/Gestures.h"
#include "support/MappingWindowManager.h"
#include "support/PressRaisingWindowManager.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <string>

namespace {

using shell::mainmenu;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// A program under a window manager that puts a window on top and activates it both when it maps
// it and when the left button is pressed on it, as the teacher's desktop does.
struct ManagedProgram {
  explicit ManagedProgram(const QStringList& names) {
    writeRoster(test, testing_support::classOf(names));
  }
  platform::Forms& forms() { return test.forms(); }

  TestProgram test;
  testing_support::MappingWindowManager mapping;
  testing_support::PressRaisingWindowManager pressing;
};

// A control whose click opens a window, and that window, found once the click is done.
struct Opening {
  const char* what;
  QStringList names;  // the class on disk
  std::function<QWidget*(platform::Forms&)> control;
  std::function<QWidget*(platform::Forms&)> opened;
};

QWidget* menuControl(platform::Forms& forms, platform::PictureButton* mainmenu::*control) {
  return forms.start<mainmenu>()->*control;
}

QWidget* boardControl(platform::Forms& forms,
                      platform::PictureButton* board::Attendance::*control) {
  return forms.show<board::Attendance>()->*control;
}

// Each window is open once at most, so its name tells which it is.
std::string activeWindowName() {
  const QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active->objectName().toStdString() : "no window";
}

const Opening kOpenings[] = {
    {"About This Program on the menu", {"Ann"},
     [](platform::Forms& forms) { return menuControl(forms, &mainmenu::AboutButton); },
     [](platform::Forms& forms) -> QWidget* { return forms.find<shell::About>(); }},
    {"Show Legend on the board", {"Ann"},
     [](platform::Forms& forms) {
       return boardControl(forms, &board::Attendance::ShowLegendButton);
     },
     [](platform::Forms& forms) -> QWidget* { return forms.find<shell::Legend>(); }},
    {"Save Attendance on the board", {"Ann"},
     [](platform::Forms& forms) { return boardControl(forms, &board::Attendance::SaveButton); },
     [](platform::Forms& forms) -> QWidget* { return forms.find<shell::AttendanceSaved>(); }},
    // The save closes the editor: the second press lands on the menu that was behind it.
    {"Save Roster, which closes the editor over the menu", {"Ann"},
     [](platform::Forms& forms) -> QWidget* {
       click(forms.start<mainmenu>()->Edit);
       return forms.find<roster::EditRoster>()->SaveRoster;
     },
     [](platform::Forms& forms) -> QWidget* { return forms.find<shell::SetUpdate>(); }},
    // The menu that Go Back opens for a class of none shows the first-run prompt in front of
    // itself, and the prompt is what the teacher must see.
    {"Go Back from the editor to the first-run prompt", {},
     [](platform::Forms& forms) -> QWidget* {
       forms.start<mainmenu>();  // the prompt alone
       click(forms.find<shell::FirstTime>()->YesButton);
       return forms.find<roster::EditRoster>()->ExitButton;
     },
     [](platform::Forms& forms) -> QWidget* { return forms.find<shell::FirstTime>(); }},
};

// The window manager puts the window under the pointer on top at the second press, and that is
// not the window the first click opened; the program brings that one forward again.
TEST(WindowInFront, ADoubleClickLeavesInFrontTheWindowItsFirstClickOpened) {
  for (const Opening& c : kOpenings) {
    SCOPED_TRACE(c.what);
    ManagedProgram program(c.names);
    QWidget* control = c.control(program.forms());
    settle();
    const QPoint pointer = control->mapToGlobal(control->rect().center());
    testing_support::doubleClick(control);
    settle();
    QWidget* opened = c.opened(program.forms());
    ASSERT_NE(opened, nullptr);
    ASSERT_FALSE(opened->frameGeometry().contains(pointer)) << "the second press is on it";
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(activeWindowName(), opened->objectName().toStdString());
  }
}

// The legend that an earlier click opened stays behind when the teacher then clicks the board
// elsewhere: only the second press of a double click brings forward what its first click opened.
TEST(WindowInFront, AClickOrADoubleClickThatOpensNothingLeavesInFrontTheWindowClicked) {
  const testing_support::Gesture gestures[] = {
      testing_support::clickGestures().front(),
      {"a double click", testing_support::doubleClick, true},
  };
  for (const testing_support::Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.what);
    ManagedProgram program({"Ann"});
    board::Attendance* board = program.forms().show<board::Attendance>();
    click(board->ShowLegendButton);
    settle();
    auto* legend = program.forms().find<shell::Legend>();
    ASSERT_NE(legend, nullptr);
    ASSERT_EQ(activeWindowName(), legend->objectName().toStdString());
    const QPoint pointer = board->WeekDay->mapToGlobal(board->WeekDay->rect().center());
    ASSERT_FALSE(legend->frameGeometry().contains(pointer)) << "the legend is under the pointer";

    gesture.perform(board->WeekDay);
    settle();
    EXPECT_EQ(activeWindowName(), board->objectName().toStdString());
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(program.forms().openForms().size(), 2);
  }
}

}  // namespace

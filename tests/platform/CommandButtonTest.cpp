#include "birthdays/EnterBirthday.h"
#include "platform/Controls.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "roster/EditRoster.h"
#include "shell/mainmenu.h"
#include "support/Gestures.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSignalSpy>

namespace {

using testing_support::TestProgram;

// A push button takes the double-click event of a second press as a press: here it is one click,
// and the next click after it clicks again.
TEST(CommandButton, ADoubleClickIsOneClick) {
  QWidget window;
  window.resize(300, 200);
  QPushButton* button =
      platform::addCommandButton(&window, "Button", "Save Roster", {600, 600, 1500, 600}, 8.25,
                                 false);
  window.show();
  QSignalSpy clicks(button, &QPushButton::clicked);
  testing_support::doubleClick(button);
  EXPECT_EQ(clicks.count(), 1);
  testing_support::click(button);
  EXPECT_EQ(clicks.count(), 2);
}

// Every caption of every window with command buttons is drawn whole on its button's face: no
// line wider than the face, no line below its bottom, no word left out.
TEST(CommandButton, EveryCaptionFitsItsFaceWhole) {
  TestProgram test;
  const QList<platform::Form*> windows{test.forms().show<shell::mainmenu>(),
                                       test.forms().show<roster::EditRoster>(),
                                       test.forms().show<birthdays::EnterBirthday>()};
  int buttons = 0;
  for (platform::Form* window : windows) {
    for (const auto* button : window->findChildren<platform::CommandButton*>()) {
      ++buttons;
      const std::string what = button->objectName().toStdString();
      const platform::FittedText caption = button->shownCaption();
      const QFontMetrics metrics(caption.font);
      const QRect face = button->rect().adjusted(4, 4, -4, -4);
      EXPECT_LE(metrics.height() * caption.lines.size(), face.height()) << what;
      for (const QString& line : caption.lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), face.width()) << what;
      }
      EXPECT_EQ(caption.lines.join(' '), button->text()) << what;
      EXPECT_GE(caption.font.pixelSize(), 9) << what;
    }
  }
  EXPECT_EQ(buttons, 7);
}

}  // namespace

#include "birthdays/EnterBirthday.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "roster/EditRoster.h"
#include "shell/mainmenu.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace {

using testing_support::TestProgram;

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

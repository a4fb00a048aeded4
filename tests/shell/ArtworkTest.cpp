#include "platform/PictureButton.h"
#include "shell/About.h"
#include "shell/AttendanceSaved.h"
#include "shell/BdayUpdate.h"
#include "shell/FirstTime.h"
#include "shell/Legend.h"
#include "shell/NoName.h"
#include "shell/SaveFailed.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace {

using testing_support::TestProgram;

// Drawing every window asks for every picture it uses; a name without artwork is a bug.
TEST(Artwork, EveryShellWindowFindsAllItsPictures) {
  TestProgram test;
  auto& forms = test.forms();
  QList<QWidget*> windows{forms.open<shell::mainmenu>(),  forms.open<shell::FirstTime>(),
                          forms.open<shell::SetUpdate>(), forms.open<shell::BdayUpdate>(),
                          forms.open<shell::NoName>(),    forms.open<shell::AttendanceSaved>(),
                          forms.open<shell::Legend>(),    forms.open<shell::About>(),
                          forms.open<shell::SaveFailed>()};
  for (QWidget* window : windows) {
    window->grab();  // drawing asks for every picture the window shows
  }
  EXPECT_TRUE(test.program().pictures().missing().isEmpty())
      << qPrintable(test.program().pictures().missing().values().join(", "));
  EXPECT_TRUE(test.program().pictures().has("icon"));
}

// The white panel behind the menu's buttons has as much room on the left of them as on the right.
TEST(Artwork, TheMainMenuPanelIsCentredOnItsButtons) {
  TestProgram test;
  auto* menu = test.forms().open<shell::mainmenu>();
  const QImage image = menu->grab().toImage();
  const QRect take = menu->Take->geometry();
  const QRect edit = menu->Edit->geometry();
  ASSERT_EQ(take.left(), edit.left());
  ASSERT_EQ(take.right(), edit.right());
  // Between two buttons the panel shows; the panel is near white, the page around it is not.
  const int y = (take.bottom() + edit.top()) / 2;
  const auto onPanel = [&](int x) {
    const QColor pixel = image.pixelColor(x, y);
    return pixel.red() >= 245 && pixel.green() >= 245 && pixel.blue() >= 245;
  };
  ASSERT_TRUE(onPanel(take.left()) && onPanel(take.right()));
  int left = take.left();
  while (left > 0 && onPanel(left - 1)) {
    --left;
  }
  int right = take.right();
  while (right < image.width() - 1 && onPanel(right + 1)) {
    ++right;
  }
  const int roomLeft = take.left() - left;
  const int roomRight = right - take.right();
  EXPECT_LE(std::abs(roomLeft - roomRight), 1)
      << roomLeft << " px left, " << roomRight << " px right";
  EXPECT_GE(std::min(roomLeft, roomRight), 10);
}

}  // namespace

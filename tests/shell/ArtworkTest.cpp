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

}  // namespace

#include "platform/Controls.h"
#include "platform/PictureButton.h"
#include "support/Gestures.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

using testing_support::TestProgram;

class ButtonOnAWindow {
 public:
  ButtonOnAWindow() {
    window.resize(300, 200);
    button = platform::addPictureButton(&window, test.program().pictures(), "Button",
                                        "mainmenu-Take", {600, 600, 1500, 600});
    window.show();
  }

  TestProgram test;
  QWidget window;
  platform::PictureButton* button = nullptr;
};

TEST(PictureButton, ClicksOnAPressAndReleaseOnItOnly) {
  for (const auto& gesture : testing_support::clickGestures()) {
    ButtonOnAWindow fixture;
    QSignalSpy clicks(fixture.button, &platform::PictureButton::clicked);
    gesture.perform(fixture.button);
    EXPECT_EQ(clicks.count(), gesture.clicks ? 1 : 0) << gesture.what;
  }
}

// Qt hands the second press of a double click over as a double-click event: one click, and the
// next click after it clicks again.
TEST(PictureButton, ADoubleClickIsOneClick) {
  ButtonOnAWindow fixture;
  QSignalSpy clicks(fixture.button, &platform::PictureButton::clicked);
  testing_support::doubleClick(fixture.button);
  EXPECT_EQ(clicks.count(), 1);
  testing_support::click(fixture.button);
  EXPECT_EQ(clicks.count(), 2);
}

}  // namespace

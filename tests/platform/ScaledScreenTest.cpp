// The windows on a screen scaled to twice its pixels, as a classroom projector is often set up.
// The scale is fixed before the application starts, so these tests have a program of their own.

#include "core/RosterFiles.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "shell/mainmenu.h"
#include "support/SvgImages.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// Set while the statics are made, before the test main makes the application.
const bool kScaledScreen = qputenv("QT_SCALE_FACTOR", "2");

using testing_support::differingPixels;
using testing_support::drawnFromSvg;
using testing_support::pixelsOf;
using testing_support::settle;
using testing_support::TestProgram;

QImage part(const QPixmap& pixmap, QRect area) { return pixelsOf(pixmap).copy(area); }

// The window background and a picture button are drawn from their SVGs at the screen's pixels,
// as crisp as the text beside them, while every control keeps its place and size in the layout.
TEST(ScaledScreen, PicturesAreDrawnAtTheScreensPixelsInTheirOwnPlaces) {
  ASSERT_TRUE(kScaledScreen);
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  auto* menu = test.forms().start<shell::mainmenu>();
  settle();
  ASSERT_EQ(menu->devicePixelRatioF(), 2.0);

  EXPECT_EQ(menu->size(), QSize(782, 584));
  EXPECT_EQ(menu->Take->geometry(), QRect(240, 256, 326, 60));
  EXPECT_EQ(platform::twipsGeometry(menu->Take), QRectF(3600, 3840, 4890, 900));

  const QPixmap window = menu->grab();
  ASSERT_EQ(window.size(), QSize(1564, 1168));
  // The top of the window shows the background alone: its title and artwork.
  const QRect top(0, 0, 1564, 400);
  EXPECT_EQ(differingPixels(part(window, top),
                            drawnFromSvg("mainmenu-background", {1564, 1168}).copy(top)),
            0);

  // The button's picture is opaque inside its rounded corners.
  const QPixmap button = menu->Take->grab();
  ASSERT_EQ(button.size(), QSize(652, 120));
  const QRect inside(24, 24, 604, 72);
  EXPECT_EQ(
      differingPixels(part(button, inside), drawnFromSvg("mainmenu-Take", {652, 120}).copy(inside)),
      0);
}

}  // namespace

/*
 * Checks the twips helpers: widgets are placed in whole pixels at 15 twips per pixel while their
 * exact twips stay readable, and fonts get pixel sizes from points at 96 dpi.
 */
#include "platform/Twips.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(Twips, PlacesInPixelsAndKeepsTheExactTwips) {
  QWidget parent;
  QWidget child(&parent);
  // 3840.5 / 15 is 256.03, rounded to 256; 4890 / 15 is 326 and 900 / 15 is 60.
  platform::place(&child, 3600, 3840.5, 4890, 900);
  EXPECT_EQ(child.geometry(), QRect(240, 256, 326, 60));
  EXPECT_EQ(platform::twipsGeometry(&child), QRectF(3600, 3840.5, 4890, 900));
  platform::moveTo(&child, 22.5, 37.5);  // 1.5 and 2.5 pixels: halves round to even
  EXPECT_EQ(child.pos(), QPoint(2, 2));
  EXPECT_EQ(platform::twipsGeometry(&child), QRectF(22.5, 37.5, 4890, 900));
}

TEST(Twips, FontsAreSetInPixelsFromPointsAt96Dpi) {
  EXPECT_EQ(platform::fontFromPoints(8.25).pixelSize(), 11);
  EXPECT_EQ(platform::fontFromPoints(12).pixelSize(), 16);
  // 14 pt times 96/72 is 18.67, rounded to 19.
  EXPECT_EQ(platform::fontFromPoints(14, true).pixelSize(), 19);
  EXPECT_TRUE(platform::fontFromPoints(14, true).bold());
}

}  // namespace

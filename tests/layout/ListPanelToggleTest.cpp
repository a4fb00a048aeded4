/*
 * Checks that hiding the list panel narrows the attendance board to a fixed width and that showing
 * it again widens the board to a width set by the class size. Each parameter writes a roster of
 * the given size and opens the board. It then clicks Hide, then Show, then both again, and checks
 * the client width and which of the two buttons is hidden after each step.
 */
#include "board/Attendance.h"
#include "platform/PictureButton.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

namespace {

using board::Attendance;
using testing_support::click;
using testing_support::TestProgram;
using testing_support::fullClass;
using testing_support::writeRoster;

// One case: the class size as it is written to the roster, and the client widths in twips expected
// at opening and after Show.
struct Toggle {
  QByteArray count;
  double openingWidth;  // client widths: outer width less the 90-twip border
  double shownWidth;
};

// Parameterised only so that each class size in the Values list runs the same toggle sequence.
class ListPanelToggle : public ::testing::TestWithParam<Toggle> {};

TEST_P(ListPanelToggle, HideCutsThePanelOffAndShowBringsItBackForTheClassSize) {
  const Toggle& toggle = GetParam();
  TestProgram test;
  writeRoster(test, fullClass(toggle.count));
  Attendance* board = test.forms().show<Attendance>();
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().width(), toggle.openingWidth);

  click(board->HideButton);
  // 781 pixels at 15 twips a pixel is the 11715 twips checked here.
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().width(), 11715);  // left of the panel at 11740
  EXPECT_EQ(board->width(), 781);
  EXPECT_TRUE(board->HideButton->isHidden());
  EXPECT_FALSE(board->ShowButton->isHidden());

  click(board->ShowButton);
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().width(), toggle.shownWidth);
  EXPECT_FALSE(board->HideButton->isHidden());
  EXPECT_TRUE(board->ShowButton->isHidden());

  // A second Hide and Show must land on the same shown width, not on the opening width, which
  // differs by 30 twips for the larger classes.
  click(board->HideButton);
  click(board->ShowButton);
  EXPECT_DOUBLE_EQ(board->clientSizeTwips().width(), toggle.shownWidth);
}

// The name generator appends the count's bytes, so the counts must be distinct and usable in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    Counts, ListPanelToggle,
    ::testing::Values(Toggle{"12", 15070, 15060},  // the first column, from 11880 to 15030
                      Toggle{"15", 15070, 15060}, Toggle{"16", 18315, 18285},
                      Toggle{"25", 18315, 18285},  // both columns, to 18270
                      Toggle{"0", 15070, 11715},   // no class: the panel stays cut off
                      Toggle{"05", 18285, 11715}),
    [](const auto& test) { return "Count" + test.param.count.toStdString(); });

}  // namespace

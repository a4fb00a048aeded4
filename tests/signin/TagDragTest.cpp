/*
 * Checks how dragging a tag signs a student in: the corner must end strictly inside the zone, and
 * only a left-button drag moves a tag. The tests also cover repeated names, touch drags and how
 * the grab point is rounded. Each test builds a roster and opens the board, drives tags through
 * the SignInBoard helpers or QTest, and then reads the tag corner, the present and absent marks,
 * and the two lists.
 */
#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "platform/Picture.h"
#include "signin/BoardLists.h"
#include "signin/SignInBoard.h"
#include "signin/TagDrag.h"
#include "support/QtPrinting.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointingDevice>
#include <QTest>

namespace {

using board::Attendance;
using namespace testing_support;

QStringList names(int count) {
  QStringList list;
  for (int slot = 1; slot <= count; ++slot) {
    list.append(QStringLiteral("Student %1").arg(slot));
  }
  return list;
}

// A slot counts as signed in only when all three hold: its tag container is hidden, its present
// mark shows, and its absent mark is hidden.
bool signedIn(const Attendance& board, int slot) {
  return board.Container[slot]->isHidden() && !board.yes[slot]->isHidden() &&
         board.no[slot]->isHidden();
}

TEST(SignIn, DropSignsInOnlyWithTheCornerStrictlyInsideTheZone) {
  struct Drop {
    QPointF corner;
    bool inside;
  };
  // Only the corner decides. It must lie strictly between 3720 and 8160 across and between 4200
  // and 7440 down, so (3719, 4300) stays out even though the tag covers most of the box, and
  // (8159.5, 7439.5) counts as inside.
  const QList<Drop> drops{
      {{3720, 5500}, false},     {{3721, 5500}, true},   // left bound
      {{8160, 5500}, false},     {{8159, 5500}, true},   // right bound, 45 twips inside the box
      {{5000, 4200}, false},     {{5000, 4201}, true},   // top bound
      {{5000, 7440}, false},     {{5000, 7439}, true},   // bottom bound, 15 twips above the box
      {{3719, 4300}, false},                             // covers most of the box, corner left of it
      {{8159.5, 7439.5}, true},                          // nearly all of the tag beyond the box
  };
  TestProgram test;
  // One student per drop, so each slot is dragged only once.
  writeRoster(test, classOf(names(drops.size())));
  auto* board = test.forms().show<Attendance>();
  for (int slot = 1; slot <= drops.size(); ++slot) {
    const Drop& drop = drops.at(slot - 1);
    SCOPED_TRACE(QStringLiteral("corner %1,%2").arg(drop.corner.x()).arg(drop.corner.y()).toStdString());
    dragTag(*board, slot, drop.corner);
    // The tag ends exactly at the requested corner, half twips included, whether or not it signed
    // in.
    EXPECT_EQ(tagCorner(*board, slot), drop.corner);
    EXPECT_EQ(signedIn(*board, slot), drop.inside);
    EXPECT_EQ(signin::entries(*board->PresentList).contains(QStringLiteral("Student %1").arg(slot)),
              drop.inside);
    // Left where it was dropped, the tag can be picked up again.
    EXPECT_EQ(board->Container[slot]->isHidden(), drop.inside);
  }
}

TEST(SignIn, AClickOrDoubleClickWithoutADragNeverSignsIn) {
  TestProgram test;
  writeRoster(test, classOf(names(30)));
  auto* board = test.forms().show<Attendance>();
  for (int slot = 1; slot <= 30; ++slot) {
    const QPointF before = tagCorner(*board, slot);
    // Neither a double click nor a click moves the pointer, so the tag must stay where it started.
    QTest::mouseDClick(board->TagLabel[slot], Qt::LeftButton);
    QTest::mouseClick(board->TagLabel[slot], Qt::LeftButton);
    EXPECT_EQ(tagCorner(*board, slot), before) << slot;
    EXPECT_FALSE(board->Container[slot]->isHidden()) << slot;
  }
  // After all thirty slots have been clicked, no one has moved from the absent list.
  EXPECT_EQ(board->PresentList->count(), 0);
  EXPECT_EQ(board->AbsentList->count(), 30);
}

TEST(SignIn, OnlyTheLeftButtonAloneMovesATag) {
  TestProgram test;
  writeRoster(test, classOf(names(1)));
  auto* board = test.forms().show<Attendance>();
  QWidget* tag = board->Container[1];
  const QPointF start = tagCorner(*board, 1);
  const QPointF step(300, 150);

  for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    // Right and middle presses show no move cursor, and the move and release that follow leave the
    // corner at the start.
    pressTag(*board, 1, kGrab, other, other);
    EXPECT_NE(tag->cursor().shape(), Qt::SizeAllCursor);
    moveTag(*board, 1, kGrab + step, other);
    releaseTag(*board, 1, kGrab + step, other);
    EXPECT_EQ(tagCorner(*board, 1), start);
  }

  pressTag(*board, 1, kGrab);
  EXPECT_EQ(tag->cursor().shape(), Qt::SizeAllCursor);
  // With the right button also held, the move is ignored. Held keys, as on the later Shift+Control
  // move, do not stop a left-only move.
  moveTag(*board, 1, kGrab + step, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(tagCorner(*board, 1), start);
  // A right press in the middle of the drag leaves the grab point where the left one set it.
  pressTag(*board, 1, QPointF(30, 30), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  releaseTag(*board, 1, QPointF(30, 30), Qt::RightButton, Qt::LeftButton);
  moveTag(*board, 1, kGrab + step, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(tagCorner(*board, 1), start + step);
  releaseTag(*board, 1, kGrab);
  // The release restores the arrow cursor. The corner at start + step is outside the zone, so the
  // slot stays absent.
  EXPECT_EQ(tag->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(signedIn(*board, 1));
}

TEST(SignIn, ReleasingAnyButtonWithTheCornerInTheZoneSignsIn) {
  TestProgram test;
  writeRoster(test, classOf(names(1)));
  auto* board = test.forms().show<Attendance>();
  pressTag(*board, 1, kGrab);
  moveTag(*board, 1, pointerFor(*board, 1, kInsideZone));
  EXPECT_FALSE(signedIn(*board, 1));
  // Releasing the right button while the left is still held finishes the drag, and the corner
  // already in the zone signs the student in.
  pressTag(*board, 1, kGrab, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  releaseTag(*board, 1, kGrab, Qt::RightButton, Qt::LeftButton);
  EXPECT_TRUE(signedIn(*board, 1));
  EXPECT_EQ(board->Container[1]->cursor().shape(), Qt::ArrowCursor);
}

TEST(SignIn, ASlotSignsInOnceAndMovesOneEntryEvenWhenNamesRepeat) {
  TestProgram test;
  writeRoster(test, classOf({"Ava", "Ben", "Ava"}));
  auto* board = test.forms().show<Attendance>();

  dragTag(*board, 3, kInsideZone);
  // Only one "Ava" leaves the absent list, even though two students share the name.
  EXPECT_EQ(signin::entries(*board->AbsentList), QStringList({"Ben", "Ava"}));
  EXPECT_EQ(signin::entries(*board->PresentList), QStringList({"Ava"}));
  EXPECT_TRUE(board->TagLabel[3]->isHidden());
  EXPECT_TRUE(board->TagPicture[3]->isHidden());
  EXPECT_FALSE(board->TagLabel[1]->isHidden());
  EXPECT_TRUE(board->StudentSigningIn->text().isEmpty());
  // Recorded so the events sent next to the signed-in tag can be shown to request no sound.
  const int sounds = test.sound().requests().size();

  // Whatever still reaches the signed-in tag does nothing more.
  pressTag(*board, 3, kGrab);
  moveTag(*board, 3, kGrab + QPointF(15, 15));
  releaseTag(*board, 3, kGrab);
  EXPECT_EQ(tagCorner(*board, 3), kInsideZone);
  EXPECT_EQ(signin::entries(*board->PresentList), QStringList({"Ava"}));
  EXPECT_EQ(test.sound().requests().size(), sounds);

  // The classmate with the same name was still absent and signs in on her own.
  EXPECT_FALSE(signedIn(*board, 1));
  dragTag(*board, 1, kInsideZone);
  EXPECT_EQ(signin::entries(*board->AbsentList), QStringList({"Ben"}));
  EXPECT_EQ(signin::entries(*board->PresentList), QStringList({"Ava", "Ava"}));
}

TEST(SignIn, ADragOfTouchEventsSignsInAsAMouseDragDoes) {
  TestProgram test;
  writeRoster(test, classOf(names(2)));
  auto* board = test.forms().show<Attendance>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  QPointingDevice* screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);

  const QPointF start = tagCorner(*board, 2);
  // The finger starts at the label's centre, in board pixels, because the touch events go to the
  // board.
  const QPoint finger = board->TagLabel[2]->mapTo(board, board->TagLabel[2]->rect().center());
  // The step is in pixels, and the check below expects each pixel to move the tag 15 twips.
  // Integer division can fall a little short of kInsideZone, but the corner still lands well
  // inside the zone.
  const QPoint step = (kInsideZone - start).toPoint() / 15;
  QTest::touchEvent(board, screen).press(0, finger);
  // A half-step move comes first, so the drag follows more than one touch move.
  QTest::touchEvent(board, screen).move(0, finger + QPoint(step.x() / 2, step.y() / 2));
  QTest::touchEvent(board, screen).move(0, finger + step);
  EXPECT_EQ(tagCorner(*board, 2), start + QPointF(step) * 15);
  EXPECT_EQ(board->Container[2]->cursor().shape(), Qt::SizeAllCursor);
  QTest::touchEvent(board, screen).release(0, finger + step);

  EXPECT_TRUE(signedIn(*board, 2));
  EXPECT_EQ(signin::entries(*board->AbsentList), QStringList({"Student 1"}));
  EXPECT_EQ(signin::entries(*board->PresentList), QStringList({"Student 2"}));
}

// Halves go to the even twip (12.5 to 12, 13.5 to 14); any other value rounds to the nearest twip.
TEST(SignIn, TheGrabPointRoundsHalvesToTheEvenTwip) {
  EXPECT_EQ(signin::grabValue(12.5f), 12);
  EXPECT_EQ(signin::grabValue(13.5f), 14);
  EXPECT_EQ(signin::grabValue(13.49f), 13);
  EXPECT_EQ(signin::grabValue(2534.6f), 2535);
}

}  // namespace

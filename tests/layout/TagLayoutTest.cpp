/*
 * Places every tag of the attendance board for class sizes from 1 to 30 and checks the geometry.
 * Each tag must lie inside the client area and clear of the Present Box, the buttons, the list
 * panel and the other tags. A second test checks that the board puts each tag at the corner the
 * layout function gives. Each class size gets a fresh program and roster, so no state carries from
 * one size to the next.
 */
#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/TagLayout.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Twips.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using board::Attendance;
using testing_support::TestProgram;
using testing_support::fullClass;
using testing_support::writeRoster;

// The whole board for every class size: what a student can reach and what no tag may cover.
TEST(TagLayout, EveryClassSizeLeavesEachTagInViewApartAndOutOfTheWay) {
  // The list panel's left edge in twips; the last keep-clear rectangle runs from here to the
  // client area's right edge.
  const double panelLeft = 11740;
  for (int classSize = 1; classSize <= 30; ++classSize) {
    SCOPED_TRACE(classSize);
    TestProgram test;
    writeRoster(test, fullClass(QByteArray::number(classSize)));
    Attendance* board = test.forms().show<Attendance>();
    const QRectF visible(QPointF(0, 0), board->clientSizeTwips());
    const QRectF zone = platform::twipsGeometry(board->Image1);
    const QList<QRectF> keepClear = {
        zone,
        platform::twipsGeometry(board->SaveButton),
        platform::twipsGeometry(board->HideButton),
        platform::twipsGeometry(board->BackButton),
        platform::twipsGeometry(board->ShowLegendButton),
        QRectF(panelLeft, 0, visible.width() - panelLeft, visible.height())};

    QList<QRectF> tags;
    for (int tag = 1; tag <= classSize; ++tag) {
      // ASSERT returns from the whole test body, so a hidden tag stops every remaining class size,
      // not only this one.
      ASSERT_TRUE(board->Container[tag]->isVisibleTo(board));
      tags.append(platform::twipsGeometry(board->Container[tag]));
    }
    for (int a = 0; a < tags.size(); ++a) {
      const QRectF& tag = tags[a];
      // contains() requires the whole tag inside the client area; a tag hanging past any edge
      // fails.
      EXPECT_TRUE(visible.contains(tag)) << "tag " << a + 1;
      // A tag whose corner already lies in the Present Box would sign in without a drag.
      EXPECT_FALSE(tag.left() > zone.left() && tag.left() < zone.right() &&
                   tag.top() > zone.top() && tag.top() < zone.bottom())
          << "tag " << a + 1;
      // QRectF::intersects needs a non-empty overlap, so a tag that only touches an edge of a
      // button, the zone or the panel passes.
      for (const QRectF& clear : keepClear) {
        EXPECT_FALSE(tag.intersects(clear)) << "tag " << a + 1;
      }
      // Starting b at a+1 checks each pair once; for 30 tags that is 30·29/2 = 435 pairs.
      for (int b = a + 1; b < tags.size(); ++b) {
        EXPECT_FALSE(tag.intersects(tags[b])) << "tags " << a + 1 << " and " << b + 1;
      }
    }
  }
}

// The board stands each tag of the class where the tag layout says, as the board opens.
TEST(TagLayout, TheBoardPutsEachTagWhereTheLayoutSays) {
  for (const int classSize : {13, 27}) {
    SCOPED_TRACE(classSize);
    TestProgram test;
    writeRoster(test, fullClass(QByteArray::number(classSize)));
    Attendance* board = test.forms().show<Attendance>();
    for (int tag = 1; tag <= classSize; ++tag) {
      // An empty optional for a tag within the class size stops the test.
      const std::optional<QPoint> place = layout::tagPlace(classSize, tag);
      ASSERT_TRUE(place.has_value()) << "tag " << tag;
      const QPointF corner = platform::twipsGeometry(board->Container[tag]).topLeft();
      // Both points are compared as pairs of doubles, so the layout's integer corner must match
      // the twips geometry exactly, and a failure prints both coordinates.
      const std::pair<double, double> spot(place->x(), place->y());
      EXPECT_EQ(std::pair(corner.x(), corner.y()), spot) << "tag " << tag;
    }
  }
}

}  // namespace

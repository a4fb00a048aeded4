#include "core/TagLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace {

TEST(TagLayout, GivesEveryTagOfAClassExactlyOnePlaceAndNoneBeyondIt) {
  for (int classSize = 0; classSize <= 31; ++classSize) {
    for (int tag = 1; tag <= 30; ++tag) {
      int rows = 0;
      for (const layout::TagPlace& place : layout::tagLayout()) {
        rows += place.tag == tag && place.firstClassSize <= classSize &&
                classSize <= place.lastClassSize;
      }
      const bool inClass = classSize <= 30 && tag <= classSize;
      EXPECT_EQ(rows, inClass ? 1 : 0) << "class " << classSize << ", tag " << tag;
      EXPECT_EQ(layout::tagPlace(classSize, tag).has_value(), inClass);
    }
  }
}

// Left and Top of each tag, in twips, written out by hand as the board has always placed them,
// so that a tag moved in the program's table for any class size shows here.
struct Spot {
  int tag;
  int firstClassSize;
  int lastClassSize;
  int left;
  int top;
};

// Up to 23 students: one row per tag and run of class sizes.
constexpr Spot kSmallClassSpots[] = {
    {1, 1, 1, 4560, 3000},    {1, 2, 2, 3720, 3360},    {1, 3, 3, 360, 5400},
    {1, 4, 23, 480, 4200},    {2, 2, 2, 6600, 3360},    {2, 3, 3, 4800, 3000},
    {2, 4, 23, 480, 5160},    {3, 3, 3, 8880, 5160},    {3, 4, 23, 8760, 4200},
    {4, 4, 23, 8760, 5160},   {5, 5, 5, 4680, 3480},    {5, 6, 6, 3120, 3480},
    {5, 7, 23, 8760, 6120},   {6, 6, 6, 6240, 3480},    {6, 7, 23, 480, 6120},
    {7, 7, 7, 4800, 3360},    {7, 8, 23, 480, 6960},    {8, 8, 23, 8760, 6960},
    {9, 9, 9, 4680, 3480},    {9, 10, 23, 3120, 3360},  {10, 10, 23, 6240, 3360},
    {11, 11, 12, 480, 7800},  {11, 13, 13, 8880, 3480}, {11, 14, 23, 120, 8040},
    {12, 12, 15, 4800, 2640}, {12, 16, 23, 9120, 3480}, {13, 13, 23, 240, 3480},
    {14, 14, 23, 2880, 8040}, {15, 15, 23, 9000, 2760}, {16, 16, 23, 240, 2760},
    {17, 17, 23, 3120, 2760}, {18, 18, 23, 6240, 2760}, {19, 19, 23, 9000, 2160},
    {20, 20, 23, 6240, 2160}, {21, 21, 23, 3120, 2160}, {22, 22, 23, 240, 2160},
    // The last tag of 23 is ours to place: it closes the left column, clear of every other tag.
    {23, 23, 23, 480, 7500},
};

// From 24 students on, tag k stands in the same spot whatever the class size.
constexpr std::array<std::pair<int, int>, 30> kFullClassSpots{{
    {40, 3000},   {40, 4200},   {9120, 4200}, {8880, 4800}, {9120, 5400}, {480, 4800},
    {40, 5400},   {9120, 6600}, {3120, 3000}, {6240, 3000}, {120, 8040},  {9120, 3000},
    {240, 3600},  {2880, 8040}, {8880, 2400}, {480, 2400},  {3120, 2400}, {6240, 2400},
    {9120, 1800}, {6240, 1800}, {3120, 1800}, {40, 1800},   {480, 6000},  {40, 6600},
    {480, 7200},  {8880, 6000}, {8880, 3600}, {3240, 3600}, {6000, 3600}, {8880, 7200},
}};

TEST(TagLayout, PutsEveryTagOfEveryClassSizeInItsSpot) {
  for (int classSize = 1; classSize <= 30; ++classSize) {
    for (int tag = 1; tag <= classSize; ++tag) {
      SCOPED_TRACE(testing::Message() << "class " << classSize << ", tag " << tag);
      std::pair<int, int> expected = kFullClassSpots[tag - 1];
      if (classSize <= 23) {
        int rows = 0;
        for (const Spot& spot : kSmallClassSpots) {
          if (spot.tag == tag && spot.firstClassSize <= classSize &&
              classSize <= spot.lastClassSize) {
            expected = {spot.left, spot.top};
            ++rows;
          }
        }
        ASSERT_EQ(rows, 1);  // the table above is written out right
      }
      const std::optional<QPoint> place = layout::tagPlace(classSize, tag);
      ASSERT_TRUE(place.has_value());
      EXPECT_EQ(std::pair(place->x(), place->y()), expected);
    }
  }
}

}  // namespace

#include "core/TagLayout.h"

#include <gtest/gtest.h>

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

}  // namespace

/*
 * Checks signin::moveToPresent. It takes the first entry of the absent list that equals a name
 * exactly and appends it to the present list, returning whether it moved one. Each parameter case
 * gives the lists before and after.
 */
#include "core/ListMove.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

struct MoveCase {
  const char* what;
  QStringList absent;
  QString name;
  bool moved;
  QStringList absentAfter;
  QStringList presentAfter;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class ListMove : public testing::TestWithParam<MoveCase> {};

TEST_P(ListMove, TakesAtMostTheFirstEqualEntryToTheEndOfThePresentList) {
  const MoveCase& c = GetParam();
  QStringList absent = c.absent;
  // present starts non-empty so the check proves the name is appended after what is already there,
  // not put in its place.
  QStringList present{"Earlier"};
  EXPECT_EQ(signin::moveToPresent(absent, present, c.name), c.moved);
  EXPECT_EQ(absent, c.absentAfter);
  EXPECT_EQ(present, QStringList{"Earlier"} + c.presentAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListMove,
    testing::Values(
        MoveCase{"middle", {"A", "B", "C"}, "B", true, {"A", "C"}, {"B"}},
        MoveCase{"same name apart", {"A", "B", "A"}, "A", true, {"B", "A"}, {"A"}},
        MoveCase{"same name side by side", {"A", "A", "B"}, "A", true, {"A", "B"}, {"A"}},
        MoveCase{"not in the list", {"A", "B"}, "C", false, {"A", "B"}, {}},
        MoveCase{"empty list", {}, "A", false, {}, {}},
        MoveCase{"case and blanks count", {"ann", "Ann "}, "Ann", false, {"ann", "Ann "}, {}},
        MoveCase{"empty name", {"x", "", "y", ""}, "", true, {"x", "y", ""}, {""}}),
    [](const testing::TestParamInfo<MoveCase>& test) {
      // gtest accepts only letters, digits and underscores in parameter names, so the spaces in
      // what become underscores.
      QString name = QString::fromLatin1(test.param.what);
      name.replace(u' ', u'_');
      return name.toStdString();
    });

}  // namespace

/*
 * Checks that classSizeOf gives a class size only for the exact decimal texts 0 to 30 and nothing
 * for any other text.
 */
#include "core/StudentCountRule.h"

#include <gtest/gtest.h>

namespace {

// One test text and its expected size, where nullopt means the text names no class.
struct Count {
  QString text;
  std::optional<int> size;
};

// Lets gtest print a failing parameter as its quoted text.
void PrintTo(const Count& count, std::ostream* out) {
  *out << '"' << count.text.toStdString() << '"';
}

class ClassSizeOf : public ::testing::TestWithParam<Count> {};

TEST_P(ClassSizeOf, NamesAClassOnlyForExactlyTheTextsZeroToThirty) {
  EXPECT_EQ(roster::classSizeOf(GetParam().text), GetParam().size);
}

// Only the plain forms count: leading zeros, signs, blanks, decimals, values above 30 and
// non-ASCII digits give nullopt.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClassSizeOf,
    ::testing::Values(Count{"0", 0}, Count{"1", 1}, Count{"9", 9}, Count{"15", 15},
                      Count{"16", 16}, Count{"30", 30}, Count{"31", std::nullopt},
                      Count{"05", std::nullopt}, Count{"00", std::nullopt},
                      Count{"", std::nullopt}, Count{" 5", std::nullopt},
                      Count{"5 ", std::nullopt}, Count{"+5", std::nullopt},
                      Count{"-0", std::nullopt}, Count{"5.0", std::nullopt},
                      Count{QString::fromUtf16(u"\uff15"), std::nullopt},   // full-width 5
                      Count{QString::fromUtf16(u"\u0665"), std::nullopt}));  // Arabic-Indic 5

}  // namespace

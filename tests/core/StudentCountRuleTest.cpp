/*
 * Checks, case by case, which texts the student-count box keeps and how many roster rows each kept
 * text shows. Kept texts are the empty text, "0", and one or two ASCII digits up to 30, with or
 * without a leading zero. Only kept texts from 1 to 30 without a leading zero show that many rows.
 */
#include "core/StudentCountRule.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using roster::CountBoxKeeps;
using roster::RowsShownFor;

// Non-ASCII digits of any script are refused, as are signs, blanks, a dot, and the codes just
// outside the digit range.
TEST(StudentCountRule, KeepsOnlyCountsOfAtMostTwoAsciiDigitsUpToThirty) {
  struct Case {
    const char16_t* text;
    bool kept;
    // No value means the text shows no rows: it is refused, or it is kept but is empty, zero, or
    // has a leading zero.
    std::optional<int> rows;
  };
  const Case cases[] = {
      {u"", true, std::nullopt},
      {u"0", true, std::nullopt},
      {u"00", true, std::nullopt},
      {u"05", true, std::nullopt},
      {u"09", true, std::nullopt},
      {u"1", true, 1},
      {u"5", true, 5},
      {u"10", true, 10},
      {u"29", true, 29},
      {u"30", true, 30},
      {u"31", false, std::nullopt},
      {u"99", false, std::nullopt},
      {u"123", false, std::nullopt},
      {u"001", false, std::nullopt},
      {u"1a", false, std::nullopt},
      {u"a1", false, std::nullopt},
      {u"-1", false, std::nullopt},
      {u"+5", false, std::nullopt},
      {u" 5", false, std::nullopt},
      {u"5 ", false, std::nullopt},
      {u"1.", false, std::nullopt},
      {u"\uFF15", false, std::nullopt},        // full-width 5
      {u"1\uFF12", false, std::nullopt},       // 1 and a full-width 2
      {u"\u0665", false, std::nullopt},        // Arabic-Indic 5
      {u"\u0967\u0968", false, std::nullopt},  // Devanagari 1 and 2
      {u"\u00B2", false, std::nullopt},        // superscript 2
      {u"/", false, std::nullopt},             // the code just below "0"
      {u":", false, std::nullopt},             // the code just above "9"
  };
  for (const Case& c : cases) {
    // The char16_t literal is taken as UTF-16, so each non-ASCII case reaches both checks as a
    // single character, or two for the Devanagari case.
    const QString text = QString::fromUtf16(c.text);
    // The text is printed with a failure so the failing case can be told apart.
    EXPECT_EQ(CountBoxKeeps(text), c.kept) << qPrintable(text);
    EXPECT_EQ(RowsShownFor(text), c.rows) << qPrintable(text);
  }
}

}  // namespace

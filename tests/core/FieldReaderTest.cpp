/*
 * Pins down how platform::readFields splits a file's text into fields, and how
 * platform::quoteValue writes a value so that reading gives it back. The table test fixes the
 * reading rules case by case, the round-trip test ties writing to reading, and the last test
 * checks that values needing no quotes are written unchanged.
 */
#include "core/FieldReader.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
  const char* what;
  QString text;
  QStringList fields;
};

TEST(FieldReader, SplitsFieldsAsTheFilesHaveAlwaysBeenRead) {
  // The cases fix the edge rules: CR LF or a lone LF ends a line, a lone CR does not, and an
  // unclosed quote keeps everything to the end, its line end included.
  const FieldCase cases[] = {
      {"empty text gives no field", "", {}},
      {"one line", "25\r\n", {"25"}},
      {"no line end at the end", "25", {"25"}},
      {"a line of only CR LF is one empty field", "\r\n", {""}},
      {"two lines", "7\r\n12\r\n", {"7", "12"}},
      {"an extra empty line at the end", "Room 4\r\n\r\n", {"Room 4", ""}},
      {"a comma ends a field", "Smith, John\r\n", {"Smith", "John"}},
      {"blanks before a field are skipped", "   Ann\r\n", {"Ann"}},
      {"blanks only read as empty", "   \r\n", {""}},
      {"trailing blanks of an unquoted field are dropped", "ON \r\n", {"ON"}},
      {"quotes are removed", "\"Smith, John\"\r\n", {"Smith, John"}},
      {"a doubled quote inside quotes is one quote", "\"say \"\"hi\"\"\"\r\n",
       {"say \"hi\""}},
      {"text after a closing quote is ignored", "\"ab\"cd,ef\r\n", {"ab", "ef"}},
      {"an unclosed quote runs to the end", "\"abc\r\n", {"abc\r\n"}},
      {"a lone LF ends a line", "ON\nOFF\n", {"ON", "OFF"}},
      {"a lone CR is part of the text", "a\rb\r\n", {"a\rb"}},
      {"a quote inside an unquoted field stays", "O\"Neil\r\n", {"O\"Neil"}},
      {"a comma and a line end give an empty last field", "ON,\r\n", {"ON", ""}},
  };
  for (const FieldCase& c : cases) {
    // The case's what text is streamed into the failure message, so a failure inside the loop
    // names the rule it broke.
    EXPECT_EQ(platform::readFields(c.text), c.fields) << c.what;
  }
}

TEST(FieldReader, EveryValueReadsBackAsItself) {
  const QString values[] = {
      "",        "25",         "ON",          "Smith, John", " leading",  "trailing ",
      "   ",     "\"quoted\"", "say \"hi\"",  "a,b,c",       "O\"Neil",   "Zoë Brontë",
      "\t tab",  "two\r\nlines", "x\"",       "\"",          "\"\"",      ",",
      QStringLiteral("\uFEFFAnn"),
  };
  for (const QString& value : values) {
    // The CR LF ending makes each value read as one line of a file. Given the reading rules above,
    // values with leading or trailing blanks, commas, an opening quote or a line break of their
    // own come back whole only if quoteValue quotes them.
    const QString line = platform::quoteValue(value) + "\r\n";
    EXPECT_EQ(platform::readFields(line), QStringList{value}) << qPrintable(line);
  }
}

TEST(FieldReader, PlainValuesAreWrittenAsTheyStand) {
  for (const QString& value : {QStringLiteral("25"), QStringLiteral("ON"), QStringLiteral("Room 4"),
                              QStringLiteral("O\"Neil"), QStringLiteral("Zoë"),
                              QStringLiteral("a\"b\"c"), QStringLiteral("Ann\uFEFF")}) {
    // A quote after the first character and a BOM at the end pass through unquoted, since
    // readFields keeps a quote inside an unquoted field as it stands.
    EXPECT_EQ(platform::quoteValue(value), value);
  }
}

}  // namespace

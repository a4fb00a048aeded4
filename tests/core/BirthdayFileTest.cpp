/*
 * Tests how a stored birthday file is named, read and matched against the board's month and day
 * captions. Raw bytes go through decodeText and readStoredBirthday, then isBirthday compares the
 * result with the captions. The match is exact text equality: no trimming, case folding, number
 * parsing or month conversion.
 */
#include "core/BirthdayFile.h"

#include "core/CodePage.h"

#include <gtest/gtest.h>

namespace {

using birthdays::isBirthday;
using birthdays::readStoredBirthday;

TEST(BirthdayFile, IsNamedForItsSlot) {
  // Slot numbers go into the name unpadded.
  EXPECT_EQ(birthdays::birthdayFile(1), "StudentBday1.txt");
  EXPECT_EQ(birthdays::birthdayFile(12), "StudentBday12.txt");
  EXPECT_EQ(birthdays::birthdayFile(30), "StudentBday30.txt");
}

// The month line and the day line must each equal their caption exactly, and the day line must not
// be empty.
TEST(BirthdayMatch, NeedsABirthdayInTheFileAndBothLinesEqualToTheCaptions) {
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* month;  // the board's month caption
    const char* day;    // the board's day caption
    bool birthday;
  };
  // The note cases show that lines after the day can change the result: a trailing note is
  // ignored, but an empty last line gives no birthday.
  const Case cases[] = {
      {"as saved, on the day", "May\r\n4\r\n", "May", "4", true},
      {"as saved, another month", "May\r\n4\r\n", "June", "4", false},
      {"as saved, another day", "May\r\n4\r\n", "May", "14", false},
      {"no line end after the day", "May\r\n4", "May", "4", true},
      {"lines ending LF alone", "May\n4\n", "May", "4", true},
      {"lines after the day are ignored", "May\r\n4\r\nnote\r\n", "May", "4", true},
      {"an empty last line means no birthday", "May\r\n4\r\nnote\r\n\r\n", "May", "4", false},
      {"0 bytes", "", "May", "4", false},
      {"the month line only", "May\r\n", "May", "4", false},
      {"the month line without its line end", "May", "May", "4", false},
      {"an empty day line", "May\r\n\r\n", "May", "4", false},
      {"an empty day line, even against empty captions", "May\r\n\r\n", "May", "", false},
      {"both lines empty", "\r\n\r\n", "", "", false},
      {"the day after a comma on the month line", "May,4\r\n", "May", "4", false},
      {"a day line ending in a comma", "May\r\n4,\r\n", "May", "4,", false},
      {"month in other letter case", "may\r\n4\r\n", "May", "4", false},
      {"month with a trailing blank", "May \r\n4\r\n", "May", "4", false},
      {"month with a leading blank", " May\r\n4\r\n", "May", "4", false},
      {"month in double quotes", "\"May\"\r\n4\r\n", "May", "4", false},
      {"day with a leading zero", "May\r\n04\r\n", "May", "4", false},
      {"day with a leading blank", "May\r\n 4\r\n", "May", "4", false},
      {"the caption a list save leaves", "May\r\n4\r\n", "05", "4", false},
      {"an English month on a French board", "May\r\n4\r\n", "mai", "4", false},
      {"the French month on a French board", "mai\r\n4\r\n", "mai", "4", true},
      {"a Windows-1252 month", "ao\xFBt\r\n15\r\n", "ao\xC3\xBBt", "15", true},
  };
  for (const Case& c : cases) {
    // Bytes are decoded first, so a Windows-1252 byte in the file can match the same letter in a
    // UTF-8 caption.
    const auto stored = readStoredBirthday(platform::decodeText(c.bytes));
    EXPECT_EQ(isBirthday(stored, QString::fromUtf8(c.month), QString::fromUtf8(c.day)),
              c.birthday)
        << c.what;
  }
}

// Lines are kept whole, with their blanks, commas and quotes. A lone CR stays inside a line, and a
// missing day line reads as "".
TEST(BirthdayMatch, KeepsLinesWholeAndSkipsAMissingDayLine) {
  const auto stored = readStoredBirthday("  May, 4 \r\n\"4\"\r\n");
  EXPECT_EQ(stored.month, "  May, 4 ");
  EXPECT_EQ(stored.day, "\"4\"");
  // The quoted day line "\"4\"" gives a lastField of "4" without the quotes.
  EXPECT_EQ(stored.lastField, "4");
  EXPECT_EQ(readStoredBirthday("May\r\n").day, "");
  EXPECT_EQ(readStoredBirthday("Ma\ry\r\n4\r\n").month, "Ma\ry");
}

}  // namespace

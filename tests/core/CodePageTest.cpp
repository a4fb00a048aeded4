#include "core/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, WritesWindows1252WhenEveryCharacterFitsAndUtf8Otherwise) {
  EXPECT_EQ(platform::encodeText("Ann"), QByteArray("Ann"));
  EXPECT_EQ(platform::encodeText(QString::fromUtf8("Zoë €")), QByteArray("Zo\xEB \x80"));
  // Cyrillic does not fit the code page: the whole text goes out as UTF-8, nothing is lost.
  EXPECT_EQ(platform::encodeText(QString::fromUtf8("Zoë Дима")), QString::fromUtf8("Zoë Дима").toUtf8());
}

TEST(CodePage, ReadsValidUtf8AsUtf8AndEverythingElseAsWindows1252) {
  EXPECT_EQ(platform::decodeText("Ann"), QString("Ann"));
  EXPECT_EQ(platform::decodeText("Zo\xEB \x80"), QString::fromUtf8("Zoë €"));
  EXPECT_EQ(platform::decodeText(QString::fromUtf8("Zoë Дима").toUtf8()),
            QString::fromUtf8("Zoë Дима"));
}

TEST(CodePage, EveryTextSurvivesAWriteAndARead) {
  // The last three are Windows-1252 texts whose bytes would also be valid UTF-8.
  for (const char* utf8 : {"", "Room 4", "Zoë", "Ørjan Åse", "Дима", "李", "€‚ƒ„", "naïve 😀",
                           "JOSÉ’S CLASS", "Ms Ä« class", "Ã©"}) {
    const QString text = QString::fromUtf8(utf8);
    EXPECT_EQ(platform::decodeText(platform::encodeText(text)), text) << utf8;
  }
  // At the start of a file U+FEFF reads as a byte-order mark, which the reader drops.
  const QString marked = QStringLiteral("\uFEFFAnn");
  EXPECT_EQ(platform::decodeText(platform::encodeText(marked)), marked);
}

}  // namespace

/*
 * Tests TextFiles, which writes values as CRLF-ended lines that replace the whole file, and reads
 * a file back field by field into a callback. WriteValueLine quotes a value holding a comma or a
 * leading blank, while WriteLines writes each text as it stands. ReadLastField hands over every
 * field of every line in turn, so a target that overwrites itself keeps the last one. A write that
 * fails must return false and leave the old file and the folder as they were.
 */
#include "core/TextFiles.h"

#include "platform/StoreInto.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include <csignal>
#include <sys/resource.h>

namespace {

using testing_support::TestProgram;

// Collects every field ReadLastField passes, in order, so the tests see all of them rather than
// only the last one a box would keep.
QStringList fieldsStored(platform::TextFiles& files, const QString& name) {
  QStringList stored;
  files.ReadLastField(name, [&stored](const QString& field) { stored.append(field); });
  return stored;
}

TEST(TextFiles, WritesEachValueAsOneLineEndingCrLf) {
  struct Case {
    QStringList values;
    QByteArray bytes;
  };
  // The expected bytes show Zoë in the one-byte form the read test calls Windows-1252 and Дима in
  // UTF-8; a list of values gives one line each, and an empty value gives a bare CRLF.
  const Case cases[] = {
      {{"25"}, QByteArray("\x32\x35\x0D\x0A")},
      {{"ON"}, QByteArray("\x4F\x4E\x0D\x0A")},
      {{""}, QByteArray("\r\n")},
      {{"Room 12"}, QByteArray("Room 12\r\n")},
      {{"Smith, John"}, QByteArray("\"Smith, John\"\r\n")},
      {{" Ann"}, QByteArray("\" Ann\"\r\n")},
      {{QString::fromUtf8("Zoë")}, QByteArray("Zo\xEB\r\n")},
      {{QString::fromUtf8("Дима")}, QString::fromUtf8("Дима\r\n").toUtf8()},
      {{"Room 4", "", "Ann"}, QByteArray("Room 4\r\n\r\nAnn\r\n")},
  };
  TestProgram test;
  for (const Case& c : cases) {
    ASSERT_TRUE(test.files().WriteValueLine("value.txt", c.values));
    EXPECT_EQ(test.readFile("value.txt"), c.bytes) << qPrintable(c.values.join('|'));
  }
}

TEST(TextFiles, StoresEveryFieldInTurnAndLeavesTheTargetAloneForNoValue) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList stored;
  };
  // Commas split unquoted text into fields and a leading blank is dropped, while quotes keep a
  // comma inside one field; an empty last line still yields one empty field, and a 0-byte file
  // yields none.
  const Case cases[] = {
      {"one value", "12\r\n", {"12"}},
      {"two lines", "12\r\n0\r\n", {"12", "0"}},
      {"commas", "Smith, John\r\n", {"Smith", "John"}},
      {"quotes", "\"Smith, John\"\r\n", {"Smith, John"}},
      {"blanks before", "  Ann\r\n", {"Ann"}},
      {"trailing empty line", "Ann\r\n\r\n", {"Ann", ""}},
      {"LF only", "ON\nOFF\n", {"ON", "OFF"}},
      {"Windows-1252 name", "Zo\xEB\r\n", {QString::fromUtf8("Zoë")}},
      {"UTF-8 name", "Zo\xC3\xAB\r\n", {QString::fromUtf8("Zoë")}},
      {"0 bytes", "", {}},
  };
  TestProgram test;
  for (const Case& c : cases) {
    test.writeFile("value.txt", c.bytes);
    EXPECT_EQ(fieldsStored(test.files(), "value.txt"), c.stored) << c.what;
  }
  // A missing file, like a 0-byte one, passes no field at all.
  EXPECT_EQ(fieldsStored(test.files(), "missing.txt"), QStringList{}) << "missing file";

  QLineEdit box;
  box.setText("kept");
  test.writeFile("empty.txt", "");
  test.files().ReadLastField("empty.txt", platform::storeInto(&box));
  test.files().ReadLastField("missing.txt", platform::storeInto(&box));
  EXPECT_EQ(box.text(), "kept");
}

TEST(TextFiles, AwkwardValuesComeBackExactlyAfterAWriteAndARead) {
  TestProgram test;
  for (const char* utf8 : {"Smith, John", " leading", "trailing ", "\"quoted\"", "", "   ",
                           "O\"Neil", "Zoë", "Дима", "a,\"b\",c"}) {
    const QString value = QString::fromUtf8(utf8);
    ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {value}));
    QLineEdit box;
    box.setText("before");
    test.files().ReadLastField("Student1.txt", platform::storeInto(&box));
    EXPECT_EQ(box.text(), value) << utf8;
  }
}

TEST(TextFiles, LinesForPeopleAndLineReadersAreWrittenAsTheyStand) {
  TestProgram test;
  ASSERT_TRUE(test.files().WriteLines("list.txt", {"Smith, John", " Ann ", "\"Q\"", "", "Zoë"}));
  EXPECT_EQ(test.readFile("list.txt"), QByteArray("Smith, John\r\n Ann \r\n\"Q\"\r\n\r\nZo\xEB\r\n"));
}

TEST(TextFiles, AWriteReplacesTheWholeFile) {
  TestProgram test;
  ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {"Alexandra Longname"}));
  ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {"Al"}));
  EXPECT_EQ(test.readFile("Student1.txt"), QByteArray("Al\r\n"));
}

TEST(TextFiles, AWriteThatCannotStartFailsAndCreatesNothing) {
  TestProgram test;
  // No such folder.
  EXPECT_FALSE(test.files().WriteValueLine("AttendanceLists/list.txt", {"x"}));
  // A folder stands where the file should go.
  ASSERT_TRUE(QDir(test.folder()).mkdir("Student2.txt"));
  EXPECT_FALSE(test.files().WriteValueLine("Student2.txt", {"x"}));
  // QDir::Files lists plain files only, so the folder named Student2.txt is not counted; the list
  // is empty because neither write left a file.
  EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files), QStringList{});
}

// A disk that fills up in the middle of a write: the kernel refuses bytes beyond the file size
// limit, even for root. The old file must stay exactly as it was, with no temporary file left.
TEST(TextFiles, AWriteThatFailsHalfwayLeavesTheOldFileUntouched) {
  TestProgram test;
  test.writeFile("ClassNameTXT.txt", "Room 4\r\n");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
  // process.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // Four bytes are fewer than the new line needs, so the write runs out of room partway.
  tiny.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool written = test.files().WriteValueLine("ClassNameTXT.txt", {"A much longer class name"});
  // The limit is restored before any check so the test's own output is not cut short.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(test.readFile("ClassNameTXT.txt"), QByteArray("Room 4\r\n"));
  EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files), QStringList{"ClassNameTXT.txt"});
}

}  // namespace

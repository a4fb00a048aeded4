/*
 * Checks how the text file helper writes and reads values. WriteValueLine writes each value as one
 * CRLF line and quotes those that need it, and ReadLastField hands back each field in turn. A run
 * of random values must read back exactly as written. WriteLines writes lines as they stand. Every
 * write replaces the whole file, and a write that fails leaves the folder as it was.
 */
#include "core/TextFiles.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

using testing_support::TestFiles;

// Gathers every field the reader hands to the callback, in order. A missing file gives an empty
// list.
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
  // A value with a comma or a leading blank is quoted. A name with ë is expected as one byte per
  // character, and a Cyrillic one as its UTF-8 bytes.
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
  // Every case uses the one file. Each write replaces it, so no case sees what the case before it
  // wrote.
  TestFiles test;
  for (const Case& c : cases) {
    ASSERT_TRUE(test.files().WriteValueLine("value.txt", c.values).ok());
    // The failure message joins a case's values with "|".
    EXPECT_EQ(test.readFile("value.txt"), c.bytes) << qPrintable(c.values.join('|'));
  }
}

TEST(TextFiles, StoresEveryFieldInTurnAndLeavesTheTargetAloneForNoValue) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList stored;
  };
  // An unquoted comma splits a line into two fields, with the blank after it dropped. Quotes keep
  // it as one field. A byte-order mark is dropped only where it opens the file.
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
      {"a byte-order mark opens the file", "\xEF\xBB\xBF" "Ann\r\n", {"Ann"}},
      {"U+FEFF in quotes", "\"\xEF\xBB\xBF" "Ann\"\r\n", {QStringLiteral("\uFEFFAnn")}},
      {"U+FEFF opens a later line", "Ann\r\n\xEF\xBB\xBF" "Bo\r\n",
       {"Ann", QStringLiteral("\uFEFFBo")}},
  };
  TestFiles test;
  for (const Case& c : cases) {
    // Each case overwrites the same file before reading it back.
    test.writeFile("value.txt", c.bytes);
    EXPECT_EQ(fieldsStored(test.files(), "value.txt"), c.stored) << c.what;
  }
  EXPECT_EQ(fieldsStored(test.files(), "missing.txt"), QStringList{}) << "missing file";
}

// Random values made of what pastes and stored files bring: the characters the reader treats
// specially, invisible ones, other scripts and characters beyond the first 65,536.
QString randomValue(std::mt19937& random) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded null character in the string, which would otherwise end the
  // literal there.
  static const std::u32string special = U",\"\r\n\t \0\uFEFF\u00A0\u0085\u2028"s;
  // Takes in a combining accent, a joined emoji sequence and characters outside the first 65,536,
  // so that surrogate pairs reach the file.
  static const std::u32string letters =
      U"aZ09.'é€’ÉÄ«ßДимаΩ李ك\u05D0\u0301"
      U"\U0001F600\U0001F468\u200D\U0001F469\U00010348";
  // A length of 0 is possible, so empty values are tried as well.
  std::uniform_int_distribution<int> length(0, 12);
  // Kinds 0 to 3 pick a special character, 4 to 7 a letter, and 8 and 9 any code point. That comes
  // to about 40%, 40% and 20%.
  std::uniform_int_distribution<int> kind(0, 9);
  std::u32string value;
  for (int i = length(random); i > 0; --i) {
    const int k = kind(random);
    if (k < 4) {
      value += special[std::uniform_int_distribution<size_t>(0, special.size() - 1)(random)];
    } else if (k < 8) {
      value += letters[std::uniform_int_distribution<size_t>(0, letters.size() - 1)(random)];
    } else {
      // Any character at all, surrogate halves left out: they are not characters on their own.
      char32_t c = std::uniform_int_distribution<char32_t>(1, 0x10FFFF)(random);
      // Values from 0xD800 to 0xDFFF are surrogate halves. Each is replaced by 'x', so the range
      // is never sent to fromUcs4 on its own.
      value += (c >= 0xD800 && c <= 0xDFFF) ? U'x' : c;
    }
  }
  return QString::fromUcs4(value.data(), static_cast<qsizetype>(value.size()));
}

TEST(TextFiles, EveryValueTheRosterEditorWritesReadsBackIdentical) {
  TestFiles test;
  // A fixed seed makes every run try the same values, so a failure can be repeated.
  std::mt19937 random(20240611);
  for (int i = 0; i < 3000; ++i) {
    const QString value = randomValue(random);
    ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {value}).ok());
    const QStringList stored = fieldsStored(test.files(), "Student1.txt");
    // The message gives the value's index, its length in code points and the file's bytes in hex.
    ASSERT_EQ(stored, QStringList{value})
        << "value " << i << ": " << value.toUcs4().size() << " characters, file "
        << test.readFile("Student1.txt").toHex(' ').toStdString();
  }
}

TEST(TextFiles, LinesForPeopleAndLineReadersAreWrittenAsTheyStand) {
  TestFiles test;
  // Unlike WriteValueLine, the comma, the blanks around " Ann " and the quotes are written without
  // quoting or trimming.
  ASSERT_TRUE(
      test.files().WriteLines("list.txt", {"Smith, John", " Ann ", "\"Q\"", "", "Zoë"}).ok());
  EXPECT_EQ(test.readFile("list.txt"), QByteArray("Smith, John\r\n Ann \r\n\"Q\"\r\n\r\nZo\xEB\r\n"));
}

TEST(TextFiles, AWriteReplacesTheWholeFile) {
  TestFiles test;
  // The longer value comes first, so any tail left behind by the shorter write would show.
  ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {"Alexandra Longname"}).ok());
  ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {"Al"}).ok());
  EXPECT_EQ(test.readFile("Student1.txt"), QByteArray("Al\r\n"));
}

TEST(TextFiles, AWriteThatCannotStartFailsAndCreatesNothing) {
  TestFiles test;
  // No such folder.
  EXPECT_FALSE(test.files().WriteValueLine("AttendanceLists/list.txt", {"x"}).ok());
  // A folder stands where the file should go.
  ASSERT_TRUE(QDir(test.folder()).mkdir("Student2.txt"));
  EXPECT_FALSE(test.files().WriteValueLine("Student2.txt", {"x"}).ok());
  // QDir::Files lists files only. The folder named Student2.txt is not counted, so the list shows
  // that no file was made.
  EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files), QStringList{});
}

// A disk that fills up in the middle of a write: the kernel refuses bytes beyond the file size
// limit, even for root. The old file must stay exactly as it was, with no temporary file left.
TEST(TextFiles, AWriteThatFailsHalfwayLeavesTheOldFileUntouched) {
  TestFiles test;
  // The old contents that must survive the failed write.
  test.writeFile("ClassNameTXT.txt", "Room 4\r\n");

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ is ignored so that writing past the limit fails with an error instead of ending the
  // test process.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = saved;
  // The limit of 4 bytes is below the length of the new name, so the write is cut short part of
  // the way through.
  tiny.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const bool written =
      test.files().WriteValueLine("ClassNameTXT.txt", {"A much longer class name"}).ok();
  // The limit and the handler are put back straight after the write, before any check runs.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(test.readFile("ClassNameTXT.txt"), QByteArray("Room 4\r\n"));
  // Only the old file is left: no temporary file from the failed write is left beside it.
  EXPECT_EQ(QDir(test.folder()).entryList(QDir::Files), QStringList{"ClassNameTXT.txt"});
}

}  // namespace

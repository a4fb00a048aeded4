#include "core/RegularFile.h"
#include "core/TextFiles.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TestFiles;

QStringList fieldsStored(const platform::TextFiles& files, const QString& name) {
  QStringList stored;
  files.ReadLastField(name, [&stored](const QString& field) { stored.append(field); });
  return stored;
}

// Ends the process with 0 when the file gives no value and reads as empty. A timer and a memory
// limit end it otherwise, when the read would wait for ever or never stop filling the memory.
[[noreturn]] void readAndExit(const QString& folder, const QString& name) {
  ::alarm(20);
  const rlimit memory{rlim_t{4} << 30, rlim_t{4} << 30};
  ::setrlimit(RLIMIT_AS, &memory);
  const platform::TextFiles files(folder);
  const bool empty = fieldsStored(files, name).isEmpty() && files.readText(name).isEmpty();
  ::_exit(empty ? 0 : 1);
}

// The reads run in a child process, so that one that would hang fails the test instead of
// hanging the run.
void expectReadsAsNoValue(const QString& folder, const QString& name) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(readAndExit(folder, name), ::testing::ExitedWithCode(0), "") << name.toStdString();
}

TEST(RegularFile, WhatIsNotAnOrdinaryFileReadsAsAFileWithNoValue) {
  TestFiles test;
  const QDir folder(test.folder());
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("Student1.txt")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("StudentNumberTXT.txt")));
  ASSERT_TRUE(folder.mkdir("MsgSwitch.txt"));
  const QString loop = folder.filePath("StudentBday1.txt");
  ASSERT_TRUE(QFile::link(loop, loop));
  for (const char* name :
       {"Student1.txt", "StudentNumberTXT.txt", "MsgSwitch.txt", "StudentBday1.txt"}) {
    expectReadsAsNoValue(test.folder(), name);
  }
}

// A sparse file claims any size without taking disk space: far too large to read, it must read
// as no value instead of exhausting the memory.
TEST(RegularFile, AFileTooLargeToBeAValueFileReadsAsAFileWithNoValue) {
  TestFiles test;
  const QDir folder(test.folder());
  for (const auto& [name, size] :
       {std::pair{"Student1.txt", platform::kMostBytesRead + 1}, {"Student2.txt", qsizetype(200) << 30}}) {
    test.writeFile(name, "Ann\r\n");
    ASSERT_EQ(::truncate(QFile::encodeName(folder.filePath(name)).constData(), size), 0);
    expectReadsAsNoValue(test.folder(), name);
  }
  test.writeFile("Student3.txt", "Ann\r\n");
  ASSERT_EQ(::truncate(QFile::encodeName(folder.filePath("Student3.txt")).constData(),
                       platform::kMostBytesRead),
            0);
  EXPECT_EQ(fieldsStored(test.files(), "Student3.txt").value(0), "Ann");
}

// A file of many fields makes its reader change the window once for each: past 64 KB (65,536
// bytes), which no value file of the program comes near, it reads as no value, so that no window
// takes longer than a second to open.
TEST(RegularFile, AValueFileLargerThan64KBReadsAsAFileWithNoValue) {
  TestFiles test;
  for (const qsizetype size : {qsizetype(65536), qsizetype(65537), qsizetype(1) << 20}) {
    QByteArray bytes;
    while (bytes.size() < size) {
      bytes += "30\r\n1\r\n";
    }
    bytes.truncate(size);
    test.writeFile("StudentNumberTXT.txt", bytes);
    EXPECT_EQ(fieldsStored(test.files(), "StudentNumberTXT.txt").isEmpty(), size > 65536) << size;
  }
}

TEST(RegularFile, ALinkToAnOrdinaryFileReadsThatFile) {
  TestFiles test;
  test.writeFile("shared/Names1.txt", "Ann\r\n");
  ASSERT_TRUE(QFile::link(QDir(test.folder()).filePath("shared/Names1.txt"),
                          QDir(test.folder()).filePath("Student1.txt")));
  EXPECT_EQ(fieldsStored(test.files(), "Student1.txt"), QStringList{"Ann"});
}

}  // namespace

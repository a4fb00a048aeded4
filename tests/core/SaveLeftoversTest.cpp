#include "core/SaveLeftovers.h"
#include "core/SaveSteps.h"
#include "core/TextFiles.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::TestFiles;

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot,
                                QDir::Name);
}

// The clean-up that the program runs at start.
void startProgram(const TestFiles& test) { platform::TextFiles(test.folder()).removeLeftovers(); }

// Steps that stop the process the moment the new text is complete, as a kill would.
class KilledBeforeTheRename : public platform::SaveSteps {
 public:
  int rename(const QByteArray&, const QByteArray&) override { ::_exit(0); }
};

TEST(SaveLeftovers, ATemporaryFileSaysWhatItIsAndNamesItsTarget) {
  const QString temporary = platform::temporaryPathFor("/school/Student7.txt");
  EXPECT_TRUE(temporary.startsWith("/school/Student7.txt.kestrova-saving-" +
                                   QString::number(::getpid()) + "-"))
      << temporary.toStdString();
  EXPECT_EQ(platform::targetOfTemporary(temporary), "/school/Student7.txt");
  EXPECT_NE(platform::temporaryPathFor("/school/Student7.txt"), temporary);
  for (const char* other : {"/school/Student7.txt", "/school/Student7.txt.kestrova-saving-",
                            "/school/Student7.txt.kestrova-saving-12-abc",
                            "/school/Student7.txt.kestrova-saving-12-abcdef.txt",
                            "/school/Student7.txt.Kestrova-saving-12-abcdef"}) {
    EXPECT_EQ(platform::targetOfTemporary(other), "") << other;
  }
}

// A save whose process is killed between writing its temporary file and renaming it.
void killedWhileSaving(const QString& folder, const QString& name) {
  const pid_t child = ::fork();
  if (child == 0) {
    platform::TextFiles files(folder, std::make_unique<KilledBeforeTheRename>());
    static_cast<void>(files.WriteValueLine(name, {"Bo"}));
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The temporary file that a killed save leaves beside its target is gone after the next start,
// and the old file is still whole.
TEST(SaveLeftovers, TheNextStartRemovesWhatAKilledSaveLeft) {
  TestFiles test;
  test.writeFile("Student1.txt", "Ann\r\n");
  test.writeFile("AttendanceLists/AttendanceList- Room 4_05 7 2012.txt", "list\r\n");
  killedWhileSaving(test.folder(), "Student1.txt");
  killedWhileSaving(test.folder(), "AttendanceLists/AttendanceList- Room 4_05 7 2012.txt");
  const QStringList left = entries(test.folder());
  ASSERT_EQ(left.size(), 3) << left.join(", ").toStdString();
  EXPECT_EQ(platform::targetOfTemporary(left.at(2)).toStdString(), "Student1.txt");
  ASSERT_EQ(entries(test.folder() + "/AttendanceLists").size(), 2);

  startProgram(test);
  EXPECT_EQ(entries(test.folder()), QStringList({"AttendanceLists", "Student1.txt"}));
  EXPECT_EQ(entries(test.folder() + "/AttendanceLists"),
            QStringList{"AttendanceList- Room 4_05 7 2012.txt"});
  EXPECT_EQ(test.readFile("Student1.txt"), "Ann\r\n");
}

// Only this program's own temporary files of processes that have ended go; a teacher's file, a
// folder or a link of the same look, and the file of a save still running elsewhere all stay.
TEST(SaveLeftovers, OnlyItsOwnLeftoversAreRemoved) {
  TestFiles test;
  const QDir folder(test.folder());
  const QString running = QString::number(::getppid());
  const QString ended = "2147483646";
  const QStringList leftovers{
      "Student1.txt.kestrova-saving-" + ended + "-a1B2c3",
      "AttendanceLists/AttendanceList- Room 4_05 7 2012.txt.kestrova-saving-" + ended + "-zzzzzz",
      "Student2.txt.kestrova-saving-" + QString::number(::getpid()) + "-Q9q9Q9",
  };
  const QStringList kept{
      "Student1.txt",
      "Student1.txt.kestrova-saving-" + running + "-a1B2c3",
      "Student1.txt.kestrova-saving-notes",
      "Student1.txt.kestrova-saving-" + ended + "-a1B2c",
      "Student1.txt.KESTROVA-SAVING-" + ended + "-a1B2c3",
      "Student1.txt~",
      "Old/Student1.txt",
  };
  for (const QString& name : leftovers + kept) {
    test.writeFile(name, "x");
  }
  ASSERT_TRUE(folder.mkdir("MsgSwitch.txt.kestrova-saving-" + ended + "-folder"));
  ASSERT_TRUE(QFile::link(folder.filePath("Student1.txt"),
                          folder.filePath("Student3.txt.kestrova-saving-" + ended + "-linkxx")));

  startProgram(test);
  for (const QString& name : leftovers) {
    EXPECT_FALSE(test.fileExists(name)) << name.toStdString();
  }
  for (const QString& name : kept) {
    EXPECT_EQ(test.readFile(name), "x") << name.toStdString();
  }
  EXPECT_TRUE(folder.exists("MsgSwitch.txt.kestrova-saving-" + ended + "-folder"));
  EXPECT_TRUE(QFileInfo(folder.filePath("Student3.txt.kestrova-saving-" + ended + "-linkxx"))
                  .isSymLink());
}

}  // namespace

#include "core/SaveLeftovers.h"
#include "core/SaveLock.h"
#include "core/SaveSteps.h"
#include "core/TextFiles.h"

#include "support/KilledAtStep.h"
#include "support/RosterOnDisk.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::FilesOnDisk;
using testing_support::saveKilledAtStep;
using testing_support::smallRoster;
using testing_support::smallSave;
using testing_support::smallSaved;
using testing_support::writeFiles;
using testing_support::TestFiles;

// What the folder holds beside the file that saves take turns by, which stays.
QStringList entries(const QString& folder) {
  QStringList names = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  names.removeOne(platform::kSaveLockFile);
  return names;
}

// The clean-up that the program runs at start.
void startProgram(const TestFiles& test) { platform::TextFiles(test.folder()).removeLeftovers(); }

// Steps that stop the process the moment the new text is complete, as a kill would.
class KilledBeforeTheRename : public platform::SaveSteps {
 public:
  int rename(const QByteArray&, const QByteArray&) override { ::_exit(0); }
};

// Eight hexadecimal digits of the bytes' SHA-1.
QString digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8);
}

// What this process writes into a save's name before its process number:
// "<computer>-<start>-<process number space>-".
QString thisComputerAndSpace() {
  struct stat status {};
  EXPECT_EQ(::stat("/proc/self/ns/pid", &status), 0);
  EXPECT_FALSE(QSysInfo::machineUniqueId().isEmpty());
  return digest(QSysInfo::machineUniqueId()) + "-" + digest(QSysInfo::bootUniqueId()) + "-" +
         QString::number(status.st_ino) + "-";
}

TEST(SaveLeftovers, ASaveFileSaysWhatItIsWhoWritesItAndNamesItsTarget) {
  const QString save = platform::newSaveName();
  const QString start = thisComputerAndSpace() + QString::number(::getpid()) + "-";
  EXPECT_TRUE(save.startsWith(start)) << save.toStdString();
  const QRegularExpression random("\\A[A-Za-z0-9]{6}\\z");
  EXPECT_TRUE(random.match(save.mid(start.size())).hasMatch()) << save.toStdString();
  EXPECT_NE(platform::newSaveName(), save);

  const QString path =
      platform::saveFilePath("/school/Student7.txt", platform::SaveFileKind::Keeping, save);
  EXPECT_EQ(path, "/school/Student7.txt.kestrova-keeping-" + save);
  const std::optional<platform::SaveFile> file = platform::saveFileOf(path);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->target, "/school/Student7.txt");
  EXPECT_EQ(file->kind, platform::SaveFileKind::Keeping);
  EXPECT_EQ(file->save, save);
  EXPECT_EQ(file->maker, platform::SaveMaker::ThisStart);
  EXPECT_EQ(file->process, ::getpid());
}

// A process that has ended, its number not yet handed out again.
QString endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return QString::number(child);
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
// or the next save, and the old file is still whole.
TEST(SaveLeftovers, TheNextStartOrSaveRemovesWhatAKilledSaveLeft) {
  TestFiles test;
  test.writeFile("Student1.txt", "Ann\r\n");
  test.writeFile("AttendanceLists/AttendanceList- Room 4_05 7 2012.txt", "list\r\n");
  killedWhileSaving(test.folder(), "Student1.txt");
  const QStringList left = entries(test.folder());
  ASSERT_EQ(left.size(), 3) << left.join(", ").toStdString();
  const std::optional<platform::SaveFile> leftover = platform::saveFileOf(left.at(2));
  ASSERT_TRUE(leftover.has_value()) << left.at(2).toStdString();
  EXPECT_EQ(leftover->target, "Student1.txt");

  killedWhileSaving(test.folder(), "AttendanceLists/AttendanceList- Room 4_05 7 2012.txt");
  EXPECT_EQ(entries(test.folder()), QStringList({"AttendanceLists", "Student1.txt"}));
  ASSERT_EQ(entries(test.folder() + "/AttendanceLists").size(), 2);

  startProgram(test);
  EXPECT_EQ(entries(test.folder() + "/AttendanceLists"),
            QStringList{"AttendanceList- Room 4_05 7 2012.txt"});
  EXPECT_EQ(test.readFile("Student1.txt"), "Ann\r\n");
}

// A roster save killed at each of its steps in turn, while it writes, keeps, renames or syncs:
// after the next start the roster is wholly old or wholly new, byte for byte, with nothing left
// beside it. A save killed after its last rename, while it removes what it kept, is finished.
TEST(SaveLeftovers, ARosterSaveKilledAtAnyStepIsWhollyOldOrWhollyNewAfterTheNextStart) {
  const FilesOnDisk before = smallRoster();
  const FilesOnDisk after = smallSaved("new");
  for (const bool hardLinks : {true, false}) {
    int old = 0;
    int made = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(std::to_string(step) + (hardLinks ? "" : ", no hard links"));
      TestFiles test;
      writeFiles(test, before);
      if (!saveKilledAtStep(test.folder(), step, hardLinks, smallSave("new"))) {
        break;  // the save was done before this step
      }

      startProgram(test);
      const bool isNew = test.readFile("Student1.txt") == "new\r\n";
      QStringList names;
      for (const auto& [name, bytes] : isNew ? after : before) {
        EXPECT_EQ(test.readFile(name), bytes) << name.toStdString();
        if (!bytes.isNull()) {
          names.append(name);
        }
      }
      names.sort();
      EXPECT_EQ(entries(test.folder()), names);
      ++(isNew ? made : old);
    }
    // 16 steps write the files, 5 keep them, 4 record the new texts (17 where they are recorded by
    // copies), then a folder sync, the renames (3 more that rename aside where there are no hard
    // links) and a last folder sync.
    EXPECT_EQ(old, hardLinks ? 30 : 46);
    EXPECT_EQ(made, 1);
  }
}

// Names of the program's own kind planted beside a file it never wrote, as if an ended save that
// was cut short had left them: the start removes them and never removes or replaces that file.
TEST(SaveLeftovers, APlantedNameNeverRemovesOrReplacesAFileItsSaveDidNotPutThere) {
  const QString save = thisComputerAndSpace() + endedProcess() + "-a1B2c3";
  const QString cutShort = "Other.txt.kestrova-saving-" + save;
  const QStringList plantings[] = {
      {"Teacher.txt.kestrova-adding-" + save, cutShort},
      {"Teacher.txt.kestrova-keeping-" + save, cutShort},
      {"Teacher.txt.kestrova-keeping-" + save, "Teacher.txt.kestrova-placing-" + save, cutShort},
      {"Teacher.txt.kestrova-adding-" + save, "Teacher.txt.kestrova-placing-" + save, cutShort},
      {"Teacher.txt.kestrova-adding-" + save},
  };
  for (const QStringList& planted : plantings) {
    SCOPED_TRACE(planted.join(", ").toStdString());
    TestFiles test;
    test.writeFile("Teacher.txt", "mine\r\n");
    for (const QString& name : planted) {
      test.writeFile(name, "planted\r\n");
    }
    startProgram(test);
    EXPECT_EQ(test.readFile("Teacher.txt"), "mine\r\n");
    EXPECT_EQ(entries(test.folder()), QStringList{"Teacher.txt"});
  }
}

void setAgeInHours(const QString& path, int hours) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-hours * 3600),
                               QFileDevice::FileModificationTime));
}

// The start-up clean-up removes exactly the names the program writes, of saves that have ended: of
// this computer before its last start, of a process of this start and process number space that is
// gone, or with a file last written more than a day ago. What another copy may still be writing,
// and every other name, stays.
TEST(SaveLeftovers, OnlyTheProgramsOwnLeftoversOfEndedSavesAreRemoved) {
  const QString here = thisComputerAndSpace();
  const QString computer = here.section('-', 0, 0);
  const QString start = here.section('-', 1, 1);
  const QString space = here.section('-', 2, 2);
  const QString ended = endedProcess();
  const QString otherComputer = digest("another computer") + "-" + start + "-" + space + "-";
  const QString earlierStart = computer + "-" + digest("an earlier start") + "-" + space + "-";
  const QString otherSpace =
      computer + "-" + start + "-" + QString::number(space.toULongLong() + 1) + "-";
  struct Case {
    QString name;
    int hours;  // since the file was last written
    bool removed;
  };
  const QString saving = "Student1.txt.kestrova-saving-";
  const Case cases[] = {
      {saving + here + ended + "-a1B2c3", 0, true},
      {"AttendanceLists/AttendanceList- Room 4_05 7 2012.txt.kestrova-saving-" + here + ended +
           "-zzzzzz",
       0, true},
      {"Student\n2.txt.kestrova-saving-" + here + ended + "-a1B2c3", 0, true},
      {saving + here + QString::number(::getpid()) + "-Q9q9Q9", 0, true},
      // Process 1 runs in every process number space.
      {saving + here + "1-a1B2c3", 0, false},
      {saving + here + "1-a1B2c3x", 25, false},
      {saving + here + "1-a1B2c4", 25, true},
      // Before this computer last started, process 1 was another.
      {saving + earlierStart + "1-a1B2c3", 0, true},
      {saving + otherComputer + ended + "-a1B2c3", 0, false},
      {saving + otherComputer + ended + "-a1B2c4", 23, false},
      {saving + otherComputer + ended + "-a1B2c5", 25, true},
      {saving + otherSpace + ended + "-a1B2c3", 0, false},
      {saving + otherSpace + ended + "-a1B2c4", 25, true},
      // Names the program never writes, however old.
      {saving + here + ended + "-a1B2c3\n", 25, false},
      {saving + here + "0" + ended + "-a1B2c3", 25, false},
      {saving + computer + "-" + start + "-0" + space + "-" + ended + "-a1B2c3", 25, false},
      {saving + here + "0-a1B2c3", 25, false},
      {saving + here + "4194304-a1B2c3", 25, false},
      {saving + "1F2E3D4C-" + start + "-" + space + "-" + ended + "-a1B2c3", 25, false},
      {saving + computer.left(7) + "-" + start + "-" + space + "-" + ended + "-a1B2c3", 25, false},
      {saving + start + "-" + space + "-" + ended + "-a1B2c3", 25, false},
      {saving + ended + "-a1B2c3", 25, false},
      {saving + here + ended + "-a1B2c", 25, false},
      {saving + here + ended + "-a1B2c3.txt", 25, false},
      {"Student1.txt.KESTROVA-SAVING-" + here + ended + "-a1B2c3", 25, false},
      {".kestrova-saving-" + here + ended + "-a1B2c3", 25, false},
      {"Student1.txt.kestrova-saving-notes", 25, false},
      {"Student1.txt", 25, false},
      {"Student1.txt~", 25, false},
      {"Old/Student1.txt", 25, false},
  };
  TestFiles test;
  for (const Case& c : cases) {
    test.writeFile(c.name, "x");
    setAgeInHours(QDir(test.folder()).filePath(c.name), c.hours);
  }
  const QDir folder(test.folder());
  ASSERT_TRUE(folder.mkdir("MsgSwitch.txt.kestrova-saving-" + here + ended + "-folder"));
  const QString link = "Student3.txt.kestrova-saving-" + here + ended + "-linkxx";
  ASSERT_TRUE(QFile::link(folder.filePath("Student1.txt"), folder.filePath(link)));

  startProgram(test);
  for (const Case& c : cases) {
    EXPECT_EQ(test.fileExists(c.name), !c.removed) << c.name.toStdString();
  }
  EXPECT_TRUE(folder.exists("MsgSwitch.txt.kestrova-saving-" + here + ended + "-folder"));
  EXPECT_TRUE(QFileInfo(folder.filePath(link)).isSymLink());
}

}  // namespace

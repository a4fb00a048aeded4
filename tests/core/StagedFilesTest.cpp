#include "core/SaveLeftovers.h"
#include "core/SaveLock.h"
#include "core/SaveSteps.h"
#include "core/StagedFiles.h"
#include "core/RosterFiles.h"
#include "core/StudentCountRule.h"
#include "core/TextFiles.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

using Step = testing_support::FailingSaveSteps::Step;
using testing_support::TestFiles;

// What the folder holds beside the file that saves take turns by, which stays.
QStringList filesIn(const TestFiles& test, const QString& folder = QString()) {
  QStringList names = QDir(QDir(test.folder()).filePath(folder))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot,
                                     QDir::Name);
  names.removeOne(platform::kSaveLockFile);
  return names;
}

// Whichever step of a save fails, and however, the save says so, names the file and why, and
// leaves the old file whole with no temporary file beside it.
TEST(StagedFiles, AFailureAtAnyStepIsAFailedSaveThatKeepsTheOldFile) {
  struct Case {
    Step step;
    int error;
    const char* why;
  };
  const Case cases[] = {
      {Step::Open, EACCES, "The program is not allowed to write there."},
      {Step::Open, EROFS, "The disk is read-only."},
      {Step::Write, ENOSPC, "The disk is full."},
      {Step::Write, EDQUOT, "The disk is full."},
      {Step::Sync, EIO, "The disk reported an error."},
      {Step::Sync, ENOSPC, "The disk is full."},
      {Step::Close, EIO, "The disk reported an error."},
      {Step::Close, EDQUOT, "The disk is full."},
      {Step::Rename, EIO, "The disk reported an error."},
      {Step::Rename, EBUSY, "The system reported: Device or resource busy."},
      {Step::Rename, ENOENT,
       "Another program removed the new ClassNameTXT.txt before it was in place."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestFiles test;
    test.writeFile("ClassNameTXT.txt", "Room 4\r\n");
    test.files().failStep(c.step, "ClassNameTXT.txt", c.error);
    const platform::SaveResult result = test.files().WriteValueLine("ClassNameTXT.txt", {"Room 5"});
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.partlySaved());
    EXPECT_EQ(result.where(), "ClassNameTXT.txt");
    EXPECT_EQ(result.why(), c.why);
    EXPECT_EQ(test.readFile("ClassNameTXT.txt"), "Room 4\r\n");
    EXPECT_EQ(filesIn(test), QStringList{"ClassNameTXT.txt"});
  }
}

// The system's own steps, syncing to the disk: the bytes arrive exactly, with the old file's
// permissions.
TEST(StagedFiles, TheSystemsStepsReplaceTheFileWholeKeepingItsPermissions) {
  TestFiles test;
  test.writeFile("Student1.txt", "Alexandra Longname\r\n");
  const QString path = QDir(test.folder()).filePath("Student1.txt");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  platform::TextFiles files(test.folder());
  ASSERT_TRUE(files.WriteValueLine("Student1.txt", {"Al"}).ok());
  EXPECT_EQ(test.readFile("Student1.txt"), "Al\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(filesIn(test), QStringList{"Student1.txt"});
}

// Files saved together are all replaced or none is, whichever of them fails at whichever step
// before the renames.
TEST(StagedFiles, FilesSavedTogetherAreReplacedAllOrNone) {
  const QList<platform::TextFiles::ValueFile> files{
      {"Student1.txt", {"Ann"}}, {"Student2.txt", {"Bo"}}, {"Student3.txt", {"Cy"}}};
  for (const Step step : {Step::Open, Step::Write, Step::Sync, Step::Close}) {
    for (const auto& failing : files) {
      SCOPED_TRACE(failing.name.toStdString() + ", step " + std::to_string(int(step)));
      TestFiles test;
      for (const auto& file : files) {
        test.writeFile(file.name, "old\r\n");
      }
      test.writeFile("Student3.txt", "");
      test.files().failStep(step, failing.name, EIO);
      const platform::SaveResult result = test.files().WriteValueLines(files);
      EXPECT_FALSE(result.ok());
      EXPECT_EQ(result.where(), failing.name);
      EXPECT_FALSE(result.partlySaved());
      EXPECT_EQ(test.readFile("Student1.txt"), "old\r\n");
      EXPECT_EQ(test.readFile("Student2.txt"), "old\r\n");
      EXPECT_EQ(test.readFile("Student3.txt"), "");
      EXPECT_EQ(filesIn(test), QStringList({"Student1.txt", "Student2.txt", "Student3.txt"}));
    }
  }
}

// The roster as a save of every file replaces it, some files there before, some not: a table of
// names and their old bytes, a null array for a file that does not exist.
QList<std::pair<QString, QByteArray>> oldRoster() {
  QList<std::pair<QString, QByteArray>> files{{roster::kClassNameFile, "Room 4\r\n"},
                                               {roster::kStudentCountFile, "3\r\n"}};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    files.append(
        {roster::studentNameFile(slot), slot <= 3 ? QByteArray("Pupil\r\n") : QByteArray()});
  }
  files.append({roster::kMessageSwitchFile, "OFF\r\n"});
  return files;
}

QList<platform::TextFiles::ValueFile> newRoster() {
  QList<platform::TextFiles::ValueFile> files;
  for (const auto& [name, bytes] : oldRoster()) {
    files.append({name, {"new " + name}});
  }
  return files;
}

void writeRoster(const TestFiles& test, const QList<std::pair<QString, QByteArray>>& files) {
  for (const auto& [name, bytes] : files) {
    if (!bytes.isNull()) {
      test.writeFile(name, bytes);
    }
  }
}

// The folder holds exactly the roster's files, each with the bytes given: nothing of the save is
// left beside them.
void expectRoster(const TestFiles& test, const QList<std::pair<QString, QByteArray>>& files) {
  QStringList names;
  for (const auto& [name, bytes] : files) {
    EXPECT_EQ(test.readFile(name), bytes) << name.toStdString();
    if (!bytes.isNull()) {
      names.append(name);
    }
  }
  names.sort();
  EXPECT_EQ(filesIn(test), names);
}

QList<std::pair<QString, QByteArray>> savedRoster() {
  QList<std::pair<QString, QByteArray>> files;
  for (const auto& [name, bytes] : oldRoster()) {
    files.append({name, ("new " + name + "\r\n").toUtf8()});
  }
  return files;
}

// Whichever rename of a roster save fails, what the renames before it replaced is put back and
// the files they added are removed: the roster is wholly old, as the result says. So too on a disk
// that cannot give a file a second name, where each old file is renamed aside instead.
TEST(StagedFiles, ARenameThatFailsPutsBackWhatTheRenamesBeforeItReplaced) {
  for (const int linkError : {0, EPERM}) {
    for (const auto& [failing, bytes] : oldRoster()) {
      SCOPED_TRACE(failing.toStdString() + (linkError != 0 ? ", no hard links" : ""));
      TestFiles test;
      writeRoster(test, oldRoster());
      if (linkError != 0) {
        test.files().failStep(Step::Link, QString(), linkError);
      }
      test.files().failStep(Step::Rename, failing, EIO);
      const platform::SaveResult result = test.files().WriteValueLines(newRoster());
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.partlySaved());
      EXPECT_EQ(result.where(), failing);
      EXPECT_EQ(result.why(), "The disk reported an error.");
      EXPECT_EQ(result.onDisk(), "");
      expectRoster(test, oldRoster());
    }
  }
}

TEST(StagedFiles, ARosterSaveReplacesEveryFileAndLeavesNothingBeside) {
  for (const int linkError : {0, EPERM}) {
    SCOPED_TRACE(linkError);
    TestFiles test;
    writeRoster(test, oldRoster());
    if (linkError != 0) {
      test.files().failStep(Step::Link, QString(), linkError);
    }
    ASSERT_TRUE(test.files().WriteValueLines(newRoster()).ok());
    expectRoster(test, savedRoster());
  }
}

// A file that cannot be kept stops the save before any rename.
TEST(StagedFiles, AFileThatCannotBeKeptChangesNothing) {
  TestFiles test;
  writeRoster(test, oldRoster());
  test.files().failStep(Step::Link, roster::studentNameFile(2), EIO);
  const platform::SaveResult result = test.files().WriteValueLines(newRoster());
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.where(), roster::studentNameFile(2));
  expectRoster(test, oldRoster());
}

// Only when a replaced file cannot be put back does the result name the files that stay new, and
// they stay so: the next start leaves the roster as the notice said, and a later save that works
// is never undone by it.
TEST(StagedFiles, AFileThatCannotBePutBackIsNamedAndStaysNew) {
  for (const bool savedAgain : {false, true}) {
    SCOPED_TRACE(savedAgain ? "saved again" : "not saved again");
    TestFiles test;
    writeRoster(test, oldRoster());
    test.files().failStep(Step::Rename, roster::studentNameFile(1), EIO);
    test.files().failStep(Step::PutBack, roster::kStudentCountFile, EIO);
    const platform::SaveResult result = test.files().WriteValueLines(newRoster());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.partlySaved());
    EXPECT_EQ(result.newFiles(), QStringList{roster::kStudentCountFile});
    EXPECT_EQ(result.onDisk(),
              "These files are new: StudentNumberTXT.txt; the others are as they were.");
    QList<std::pair<QString, QByteArray>> expected = oldRoster();
    for (auto& [name, bytes] : expected) {
      if (name == roster::kStudentCountFile) {
        bytes = "new StudentNumberTXT.txt\r\n";
      }
    }
    if (savedAgain) {
      ASSERT_TRUE(platform::TextFiles(test.folder()).WriteValueLines(newRoster()).ok());
      expected = savedRoster();
    }

    platform::TextFiles(test.folder()).removeLeftovers();
    expectRoster(test, expected);
  }
}

// The steps of a save in their order, each done as the system does it but for the renames and
// folder syncs told to fail.
class StepsInOrder : public platform::SaveSteps {
 public:
  QStringList steps;
  QString failingRename;  // the file whose rename fails
  bool folderSyncFails = false;

  int rename(const QByteArray& from, const QByteArray& to) override {
    const QString name = QFileInfo(QFile::decodeName(to)).fileName();
    steps.append("rename to " + name);
    if (name == failingRename) {
      errno = EIO;
      return -1;
    }
    return SaveSteps::rename(from, to);
  }
  int syncFolder(const QByteArray& path) override {
    steps.append("sync " + QFileInfo(QFile::decodeName(path)).fileName());
    if (folderSyncFails) {
      errno = EINVAL;  // as some network shares answer
      return -1;
    }
    return SaveSteps::syncFolder(path);
  }
};

// Before the renames each folder of the save is synced, so that what the save keeps reaches the
// disk first; once the files are renamed into place, again, so that the save outlasts the
// computer being switched off. A disk that cannot sync a folder still has it, and a save cut short
// by a failed rename syncs what it put back.
TEST(StagedFiles, TheFoldersOfTheRenamedFilesAreSynced) {
  const QStringList renames{"rename to Student1.txt", "rename to Day.txt",
                            "rename to Student2.txt"};
  const QStringList syncs{"sync PROGRAM", "sync AttendanceLists"};
  struct Case {
    const char* what;
    const char* failingRename;
    bool folderSyncFails;
    bool saved;
    QStringList steps;  // PROGRAM stands for the program folder's name
  };
  const Case cases[] = {
      {"a save", "", false, true, syncs + renames + syncs},
      {"folders that cannot be synced", "", true, true, syncs + renames + syncs},
      {"a failed last rename", "Student2.txt", false, false, syncs + renames + syncs},
      {"a failed second rename", "Day.txt", false, false, syncs + renames.first(2) + syncs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFiles test;
    ASSERT_TRUE(QDir(test.folder()).mkdir("AttendanceLists"));
    StepsInOrder steps;
    steps.failingRename = c.failingRename;
    steps.folderSyncFails = c.folderSyncFails;
    platform::StagedFiles files(steps, test.folder());
    ASSERT_TRUE(files.stage("Student1.txt", "Ann\r\n").ok());
    ASSERT_TRUE(files.stage("AttendanceLists/Day.txt", "Ann\r\n").ok());
    ASSERT_TRUE(files.stage("Student2.txt", "Bo\r\n").ok());
    EXPECT_EQ(files.commit().ok(), c.saved);

    QStringList expected = c.steps;
    expected.replaceInStrings("PROGRAM", QFileInfo(test.folder()).fileName());
    EXPECT_EQ(steps.steps, expected);
    EXPECT_EQ(test.readFile("Student1.txt"), c.saved ? QByteArray("Ann\r\n") : QByteArray());
  }
}

// Only a disk that has no way to sync a folder, as some network shares, has the save made without
// it; any other error from the folder's sync is told: the file is in place, but the disk may not
// keep it. A save of several files syncs its folders before its renames too, and stops there.
TEST(StagedFiles, AFolderSyncThatTheDiskFailsIsNotASave) {
  struct Case {
    const char* file;  // saved alone, into the folder whose sync fails
    int error;
    const char* why;  // empty for a save that is made
  };
  const Case cases[] = {
      {"Student1.txt", EINVAL, ""},
      {"Student1.txt", ENOTSUP, ""},
      {"AttendanceLists/Day.txt", ENOSYS, ""},
      {"Student1.txt", EIO, "The disk reported an error."},
      {"Student1.txt", ENOSPC, "The disk is full."},
      {"AttendanceLists/Day.txt", EROFS, "The disk is read-only."},
      {"AttendanceLists/Day.txt", EACCES, "The program is not allowed to write there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::strerror(c.error));
    TestFiles test;
    test.writeFile(c.file, "old\r\n");
    const QString folder = QFileInfo(c.file).path() == "." ? "" : QFileInfo(c.file).path();
    test.files().failStep(Step::SyncFolder, folder, c.error);
    const platform::SaveResult result = test.files().WriteValueLine(c.file, {"Ann"});
    const bool saved = std::string(c.why).empty();
    EXPECT_EQ(result.ok(), saved);
    EXPECT_EQ(result.where(), saved ? "" : folder);
    EXPECT_EQ(result.why(), c.why);
    EXPECT_EQ(result.onDisk(),
              saved ? "" : "The new text was written, but the disk could not confirm that it is kept.");
    EXPECT_EQ(test.readFile(c.file), "Ann\r\n");

    TestFiles together;
    together.writeFile("Other.txt", "old\r\n");
    together.writeFile(c.file, "old\r\n");
    together.files().failStep(Step::SyncFolder, folder, c.error);
    const platform::SaveResult both =
        together.files().WriteValueLines({{"Other.txt", {"Bo"}}, {c.file, {"Ann"}}});
    EXPECT_EQ(both.ok(), saved);
    EXPECT_EQ(both.onDisk(), "");
    EXPECT_EQ(together.readFile(c.file), saved ? "Ann\r\n" : "old\r\n");
  }
}

// A folder made for a save is synced into the program folder, once.
TEST(StagedFiles, AFolderMadeForASaveIsSyncedIntoTheProgramFolder) {
  TestFiles test;
  auto owned = std::make_unique<StepsInOrder>();
  StepsInOrder& steps = *owned;
  platform::TextFiles files(test.folder(), std::move(owned));
  ASSERT_TRUE(files.makeFolder("AttendanceLists").ok());
  ASSERT_TRUE(files.makeFolder("AttendanceLists").ok());
  EXPECT_EQ(steps.steps, QStringList{"sync " + QFileInfo(test.folder()).fileName()});
}

// What stands in the way is named itself, relative to the program folder, and nothing is
// created or changed.
TEST(StagedFiles, AFailedSaveNamesWhatStandsInTheWay) {
  struct Case {
    const char* what;
    std::function<void(const QDir&)> arrange;
    QString name;
    QString where;
    const char* why;  // "%1" stands for where
  };
  const auto fifo = [](const QDir& folder) {
    ::mkfifo(QFile::encodeName(folder.filePath("MsgSwitch.txt")).constData(), 0600);
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const QDir& folder) {
         QFile(folder.filePath("AttendanceLists")).open(QIODevice::WriteOnly);
       },
       "AttendanceLists/list.txt", "AttendanceLists", "%1 is a file, not a folder."},
      {"no folder", [](const QDir&) {}, "AttendanceLists/list.txt", "AttendanceLists",
       "The folder %1 does not exist."},
      {"a folder where the file should be",
       [](const QDir& folder) { folder.mkdir("Student2.txt"); }, "Student2.txt",
       "Student2.txt", "%1 is a folder, not a file."},
      {"a pipe where the file should be", fifo, "MsgSwitch.txt", "MsgSwitch.txt",
       "%1 is not an ordinary file."},
      {"a link to a device",
       [](const QDir& folder) { QFile::link("/dev/zero", folder.filePath("MsgSwitch.txt")); },
       "MsgSwitch.txt", "/dev/zero", "%1 is not an ordinary file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFiles test;
    const QDir folder(test.folder());
    c.arrange(folder);
    const QStringList before = filesIn(test);
    const platform::SaveResult result = test.files().WriteValueLine(c.name, {"x"});
    const QString where = folder.relativeFilePath(c.where);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.where(), where);
    EXPECT_EQ(result.why(), QString(c.why).arg(where));
    EXPECT_EQ(filesIn(test), before);
  }
}

TEST(StagedFiles, AFolderIsMadeWhenMissingAndAFileInItsPlaceIsNamed) {
  TestFiles test;
  EXPECT_TRUE(test.files().makeFolder("AttendanceLists").ok());
  EXPECT_TRUE(test.files().makeFolder("AttendanceLists").ok());
  EXPECT_TRUE(QFileInfo(QDir(test.folder()).filePath("AttendanceLists")).isDir());

  test.writeFile("Lists", "x");
  const platform::SaveResult result = test.files().makeFolder("Lists");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.why(), "Lists is a file, not a folder.");
  EXPECT_EQ(test.readFile("Lists"), "x");
}

// A link to a file is followed: the file it points to gets the new text and the link stays.
TEST(StagedFiles, ALinkToAFileIsFollowed) {
  TestFiles test;
  test.writeFile("shared/Names1.txt", "old\r\n");
  const QString link = QDir(test.folder()).filePath("Student1.txt");
  ASSERT_TRUE(QFile::link(QDir(test.folder()).filePath("shared/Names1.txt"), link));
  ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {"Ann"}).ok());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(test.readFile("shared/Names1.txt"), "Ann\r\n");
  EXPECT_EQ(filesIn(test, "shared"), QStringList{"Names1.txt"});
}

}  // namespace

#include "core/SaveLeftovers.h"
#include "core/SaveSteps.h"
#include "core/StagedFiles.h"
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

QStringList filesIn(const TestFiles& test, const QString& folder = QString()) {
  return QDir(QDir(test.folder()).filePath(folder))
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                 QDir::Name);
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

// A rename that fails after others succeeded cannot take theirs back: the result says that part
// of the save reached the disk, and the files not yet renamed keep their text.
TEST(StagedFiles, ARenameThatFailsAfterOthersSaysThePartThatWasSaved) {
  TestFiles test;
  test.writeFile("Student1.txt", "old\r\n");
  test.writeFile("Student2.txt", "old\r\n");
  test.files().failStep(Step::Rename, "Student2.txt", EIO);
  const platform::SaveResult result =
      test.files().WriteValueLines({{"Student1.txt", {"Ann"}}, {"Student2.txt", {"Bo"}}});
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.partlySaved());
  EXPECT_EQ(result.where(), "Student2.txt");
  EXPECT_EQ(test.readFile("Student1.txt"), "Ann\r\n");
  EXPECT_EQ(test.readFile("Student2.txt"), "old\r\n");
  EXPECT_EQ(filesIn(test), QStringList({"Student1.txt", "Student2.txt"}));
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

// Once the files are renamed into place, each folder holding one is synced, so that the save
// outlasts the computer being switched off; a disk that cannot sync a folder still has it, and a
// save cut short by a failed rename syncs what it did rename.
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
      {"a save", "", false, true, renames + syncs},
      {"folders that cannot be synced", "", true, true, renames + syncs},
      {"a failed last rename", "Student2.txt", false, false, renames + syncs},
      {"a failed second rename", "Day.txt", false, false, renames.first(2) + syncs.first(1)},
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
    EXPECT_EQ(test.readFile("Student1.txt"), "Ann\r\n");
  }
}

// Only a disk that has no way to sync a folder, as some network shares, has the save made without
// it; any other error from the folder's sync is told: the files are in place, but the disk may
// not keep them.
TEST(StagedFiles, AFolderSyncThatTheDiskFailsIsNotASave) {
  struct Case {
    const char* folder;  // whose sync fails: the program folder or the list folder
    int error;
    const char* why;  // empty for a save that is made
  };
  const Case cases[] = {
      {"", EINVAL, ""},
      {"", ENOTSUP, ""},
      {"AttendanceLists", ENOSYS, ""},
      {"", EIO, "The disk reported an error."},
      {"", ENOSPC, "The disk is full."},
      {"AttendanceLists", EROFS, "The disk is read-only."},
      {"AttendanceLists", EACCES, "The program is not allowed to write there."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + std::strerror(c.error));
    TestFiles test;
    test.writeFile("Student1.txt", "old\r\n");
    test.writeFile("AttendanceLists/Day.txt", "old\r\n");
    test.files().failStep(Step::SyncFolder, c.folder, c.error);
    const platform::SaveResult result = test.files().WriteValueLines(
        {{"Student1.txt", {"Ann"}}, {"AttendanceLists/Day.txt", {"Bo"}}});
    const bool saved = std::string(c.why).empty();
    EXPECT_EQ(result.ok(), saved);
    EXPECT_EQ(result.where(), saved ? "" : c.folder);
    EXPECT_EQ(result.why(), c.why);
    EXPECT_EQ(result.onDisk(),
              saved ? "" : "The new text is in place, but the disk may not keep it.");
    EXPECT_EQ(test.readFile("Student1.txt"), "Ann\r\n");
    EXPECT_EQ(test.readFile("AttendanceLists/Day.txt"), "Bo\r\n");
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

#include "core/SaveLeftovers.h"
#include "core/SaveSteps.h"
#include "core/StagedFiles.h"
#include "core/RosterFiles.h"
#include "core/TextFiles.h"

#include "support/RosterOnDisk.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <memory>
#include <sys/stat.h>

namespace {

using Step = testing_support::FailingSaveSteps::Step;
using testing_support::TestFiles;
using testing_support::expectFiles;
using testing_support::filesIn;
using testing_support::FilesOnDisk;
using testing_support::oldRoster;
using testing_support::rosterSave;
using testing_support::savedRoster;
using testing_support::writeFiles;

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

// Whichever rename of a roster save fails, what the renames before it replaced is put back and
// the files they added are removed: the roster is wholly old, as the result says. So too on a disk
// that cannot give a file a second name, where each old file is renamed aside instead.
TEST(StagedFiles, ARenameThatFailsPutsBackWhatTheRenamesBeforeItReplaced) {
  for (const int linkError : {0, EPERM}) {
    for (const auto& [failing, bytes] : oldRoster()) {
      SCOPED_TRACE(failing.toStdString() + (linkError != 0 ? ", no hard links" : ""));
      TestFiles test;
      writeFiles(test, oldRoster());
      if (linkError != 0) {
        test.files().failStep(Step::Link, QString(), linkError);
      }
      test.files().failStep(Step::Rename, failing, EIO);
      const platform::SaveResult result = test.files().WriteValueLines(rosterSave("new"));
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.partlySaved());
      EXPECT_EQ(result.where(), failing);
      EXPECT_EQ(result.why(), "The disk reported an error.");
      EXPECT_EQ(result.onDisk(), "");
      expectFiles(test, oldRoster());
    }
  }
}

TEST(StagedFiles, ARosterSaveReplacesEveryFileAndLeavesNothingBeside) {
  for (const int linkError : {0, EPERM}) {
    SCOPED_TRACE(linkError);
    TestFiles test;
    writeFiles(test, oldRoster());
    if (linkError != 0) {
      test.files().failStep(Step::Link, QString(), linkError);
    }
    ASSERT_TRUE(test.files().WriteValueLines(rosterSave("new")).ok());
    expectFiles(test, savedRoster("new"));
  }
}

// A file that cannot be kept stops the save before any rename.
TEST(StagedFiles, AFileThatCannotBeKeptChangesNothing) {
  TestFiles test;
  writeFiles(test, oldRoster());
  test.files().failStep(Step::Link, roster::studentNameFile(2), EIO);
  const platform::SaveResult result = test.files().WriteValueLines(rosterSave("new"));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.where(), roster::studentNameFile(2));
  expectFiles(test, oldRoster());
}

// Only when a replaced file cannot be put back does the result name the files that stay new, and
// they stay so: the next start leaves the roster as the notice said, and a later save that works
// is never undone by it.
TEST(StagedFiles, AFileThatCannotBePutBackIsNamedAndStaysNew) {
  for (const bool savedAgain : {false, true}) {
    SCOPED_TRACE(savedAgain ? "saved again" : "not saved again");
    TestFiles test;
    writeFiles(test, oldRoster());
    test.files().failStep(Step::Rename, roster::studentNameFile(1), EIO);
    test.files().failStep(Step::PutBack, roster::kStudentCountFile, EIO);
    const platform::SaveResult result = test.files().WriteValueLines(rosterSave("new"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.partlySaved());
    EXPECT_EQ(result.newFiles(), QStringList{roster::kStudentCountFile});
    EXPECT_EQ(result.onDisk(),
              "These files are new: StudentNumberTXT.txt; the others are as they were.");
    FilesOnDisk expected = oldRoster();
    for (auto& [name, bytes] : expected) {
      if (name == roster::kStudentCountFile) {
        bytes = "new StudentNumberTXT.txt\r\n";
      }
    }
    if (savedAgain) {
      ASSERT_TRUE(platform::TextFiles(test.folder()).WriteValueLines(rosterSave("new")).ok());
      expected = savedRoster("new");
    }

    platform::TextFiles(test.folder()).removeLeftovers();
    expectFiles(test, expected);
  }
}

// The steps of a disk without hard links, as a memory stick, whose renames work as listed and
// then fail, as a share that drops out.
class RenamesThatStopWorking : public platform::SaveSteps {
 public:
  explicit RenamesThatStopWorking(QList<bool> works) : m_works(std::move(works)) {}
  int rename(const QByteArray& from, const QByteArray& to) override {
    if (m_works.isEmpty() || !m_works.takeFirst()) {
      errno = EIO;
      return -1;
    }
    return SaveSteps::rename(from, to);
  }
  int link(const QByteArray&, const QByteArray&) override {
    errno = EPERM;
    return -1;
  }

 private:
  QList<bool> m_works;
};

// Without hard links each old file is renamed aside just before the new one takes its place. When
// the new one cannot follow and the old one cannot go back, the new one takes the place if it
// still can. Only when neither can is the file missing; what was renamed aside then waits beside
// it, and the next start puts it back. The result says what each file is on disk.
TEST(StagedFiles, WithoutHardLinksTheResultSaysWhatEachFileIsOnDisk) {
  struct Case {
    const char* what;
    QList<bool> renames;  // aside, new text in, old text back, new text in instead
    QByteArray classNameAfter;
    const char* onDisk;
  };
  const Case cases[] = {
      {"every rename after the first fails", {true}, QByteArray(),
       "These files are missing until the program saves or starts again: ClassNameTXT.txt; the "
       "others are as they were."},
      {"the old text cannot go back, the new one can take its place", {true, false, false, true},
       "new ClassNameTXT.txt\r\n",
       "These files are new: ClassNameTXT.txt; the others are as they were."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFiles test;
    writeFiles(test, oldRoster());
    platform::TextFiles files(test.folder(), std::make_unique<RenamesThatStopWorking>(c.renames));
    const platform::SaveResult result = files.WriteValueLines(rosterSave("new"));
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.where(), roster::kClassNameFile);
    EXPECT_EQ(result.onDisk(), c.onDisk);
    EXPECT_EQ(test.readFile(roster::kClassNameFile), c.classNameAfter);
    QStringList beside = filesIn(test).filter(".kestrova-");
    if (c.classNameAfter.isNull()) {
      ASSERT_EQ(beside.size(), 1);
      EXPECT_TRUE(beside.first().startsWith("ClassNameTXT.txt.kestrova-keeping-"));
      EXPECT_EQ(test.readFile(beside.first()), "Room 4\r\n");
    } else {
      EXPECT_EQ(beside, QStringList());
    }

    FilesOnDisk expected = oldRoster();
    expected.first().second = c.classNameAfter.isNull() ? "Room 4\r\n" : c.classNameAfter;
    platform::TextFiles(test.folder()).removeLeftovers();
    expectFiles(test, expected);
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

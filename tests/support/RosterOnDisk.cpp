/*
 * Builds roster file sets that the file layer's tests write, save and check, and compares a folder
 * with them. Each set lists names with bytes, and a null array marks a file that is absent.
 * writeFiles skips those entries, and expectFiles requires them to read back null and to be
 * missing from the folder listing.
 */
#include "support/RosterOnDisk.h"

#include "core/RosterFiles.h"
#include "core/SaveLock.h"
#include "core/StudentCountRule.h"

#include <gtest/gtest.h>

#include <QDir>

namespace testing_support {

FilesOnDisk oldRoster() {
  FilesOnDisk files{{roster::kClassNameFile, "Room 4\r\n"}, {roster::kStudentCountFile, "3\r\n"}};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    // Slots past 3 get a null array: absent on disk but still listed, so the save built from this
    // list writes every slot.
    files.append(
        {roster::studentNameFile(slot), slot <= 3 ? QByteArray("Pupil\r\n") : QByteArray()});
  }
  files.append({roster::kMessageSwitchFile, "OFF\r\n"});
  return files;
}

QList<platform::TextFiles::ValueFile> rosterSave(const QString& word) {
  QList<platform::TextFiles::ValueFile> files;
  for (const auto& [name, bytes] : oldRoster()) {
    files.append({name, {word + " " + name}});
  }
  return files;
}

FilesOnDisk savedRoster(const QString& word) {
  FilesOnDisk files;
  for (const auto& [name, bytes] : oldRoster()) {
    files.append({name, (word + " " + name + "\r\n").toUtf8()});
  }
  return files;
}

FilesOnDisk smallRoster() {
  return {{roster::kClassNameFile, "Room 4\r\n"},
          {roster::studentNameFile(1), "Ann\r\n"},
          {roster::studentNameFile(2), QByteArray()},
          {roster::kMessageSwitchFile, "OFF\r\n"}};
}

QList<platform::TextFiles::ValueFile> smallSave(const QString& word) {
  QList<platform::TextFiles::ValueFile> files;
  for (const auto& [name, bytes] : smallRoster()) {
    files.append({name, {word}});
  }
  return files;
}

FilesOnDisk smallSaved(const QString& word) {
  FilesOnDisk files;
  for (const auto& [name, bytes] : smallRoster()) {
    files.append({name, (word + "\r\n").toUtf8()});
  }
  return files;
}

void writeFiles(const TestFolder& test, const FilesOnDisk& files) {
  for (const auto& [name, bytes] : files) {
    if (!bytes.isNull()) {
      // Null entries are skipped, so those files stay absent.
      test.writeFile(name, bytes);
    }
  }
}

QStringList filesIn(const TestFolder& test, const QString& folder) {
  // Hidden and system entries are listed too, sorted by name, so a save's leftover file shows up;
  // an empty folder argument lists the test folder itself.
  QStringList names = QDir(QDir(test.folder()).filePath(folder))
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot,
                                     QDir::Name);
  // The save lock file stays between saves, so it is not counted.
  names.removeOne(platform::kSaveLockFile);
  return names;
}

void expectFiles(const TestFolder& test, const FilesOnDisk& files) {
  QStringList names;
  for (const auto& [name, bytes] : files) {
    EXPECT_EQ(test.readFile(name), bytes) << name.toStdString();
    if (!bytes.isNull()) {
      // A null entry must read back null and is left out of the expected listing.
      names.append(name);
    }
  }
  names.sort();
  // Comparing whole sorted listings catches any extra file beside the expected ones.
  EXPECT_EQ(filesIn(test), names);
}

}  // namespace testing_support

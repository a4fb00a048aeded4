#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What became of a save. A failed save names the file or folder at fault, relative to the program
// folder, and says why in words a teacher can act on.
class SaveResult {
 public:
  static SaveResult saved() { return {}; }
  // A step of the save failed with this errno.
  static SaveResult failed(QString where, int error);
  // A folder, a device or a pipe stands where the file should be.
  static SaveResult notAFile(QString where);
  // The new text was written, but its temporary file was gone when it was to be put in place:
  // something else removed it.
  static SaveResult vanished(QString where);
  // Every new file was put in place, but the disk reported this errno when asked to store the
  // folder that holds them: they may be lost when the computer is switched off.
  static SaveResult notStored(QString where, int error);
  // Another copy of the program kept saving into the folder for longer than a save waits.
  static SaveResult busy();

  bool ok() const { return m_problem == Problem::None; }
  const QString& where() const { return m_where; }
  int error() const { return m_error; }

  // Why the save failed, as one sentence. `where` is the name of the file or folder as the
  // sentence should show it, which the caller may have shortened.
  QString why(const QString& where) const;
  QString why() const { return why(m_where); }

  // Set when some of the files that a save replaces together were already replaced before it
  // failed and could not be put back: these stay new. A file that was renamed aside to make room
  // and could be renamed neither back nor over by the new text is missing until the next save or
  // start puts it back. The others are as they were. Otherwise a failed save left everything on
  // disk as it was.
  bool partlySaved() const { return !m_newFiles.isEmpty() || !m_missingFiles.isEmpty(); }
  const QStringList& newFiles() const { return m_newFiles; }
  const QStringList& missingFiles() const { return m_missingFiles; }
  void setChangedFiles(QStringList newFiles, QStringList missingFiles) {
    m_newFiles = std::move(newFiles);
    m_missingFiles = std::move(missingFiles);
  }

  // What a failed save changed on disk, as one sentence; empty when it changed nothing.
  QString onDisk() const;

 private:
  enum class Problem { None, SystemError, NotAFile, Vanished, NotStored, Busy };

  SaveResult() = default;
  SaveResult(Problem problem, QString where, int error);

  Problem m_problem = Problem::None;
  QString m_where;
  int m_error = 0;
  QStringList m_newFiles;
  QStringList m_missingFiles;
};

}  // namespace platform

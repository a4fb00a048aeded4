#pragma once

#include "core/SaveResult.h"
#include "core/SaveSteps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {

// The program's two file rules over the program folder. A name is relative to the folder
// ("Student7.txt", "AttendanceLists/x.txt") and is used with exactly its letters. Copies of the
// program that share the folder take turns to save (SaveLock.h): a save that cannot get its turn
// fails and changes nothing.
class TextFiles {
 public:
  // Saves go through the steps given, the system's own unless a test needs them to fail.
  explicit TextFiles(QString folder, std::unique_ptr<SaveSteps> steps = nullptr);
  virtual ~TextFiles();

  const QString& folder() const { return m_folder; }
  QString path(const QString& name) const;

  // Reads every field of the file in turn and stores each one the moment it is read, so the
  // target's change handler runs per field and the last field is the value that stays. A missing,
  // unreadable or empty file stores nothing: the target keeps its text.
  void ReadLastField(const QString& name, const std::function<void(const QString&)>& store) const;

  // The whole text of the file, for a reader that takes lines; a missing or unreadable file, or
  // anything that is not an ordinary file, reads as empty.
  QString readText(const QString& name) const;

  // Replaces the file whole with one line per value, each ending CR LF, written so that
  // ReadLastField gives each value back exactly. A failed save names the file and why, and
  // leaves whatever was on disk untouched, but for a folder the disk failed to store once the new
  // file was in place: then onDisk() says so.
  [[nodiscard]] SaveResult WriteValueLine(const QString& name, const QStringList& values);

  // One file of a save that replaces several files together, and its values.
  struct ValueFile {
    QString name;
    QStringList values;
  };

  // Replaces every file as WriteValueLine does, all of them or, when any one fails, none: what
  // was replaced before the failure is put back. Only when that fails too are some of them new,
  // and the result names them.
  [[nodiscard]] SaveResult WriteValueLines(const QList<ValueFile>& files);

  // The same as WriteValueLine, with each line written exactly as it stands: for files that are
  // read line by line or by people, where quotes would become part of the text.
  [[nodiscard]] SaveResult WriteLines(const QString& name, const QStringList& lines);

  // Creates the folder when it does not exist yet.
  [[nodiscard]] SaveResult makeFolder(const QString& name);

  // Tidies what saves cut short by a crash or a kill left behind, in the folder and in the
  // folders directly inside it, so that the files of each such save are wholly old or wholly new.
  // Waits for its turn as a save does, and leaves the tidying to the next save when another copy
  // of the program keeps saving.
  void removeLeftovers() const;

 private:
  SaveResult replaceFiles(const QList<std::pair<QString, QByteArray>>& files);
  void tidyEndedSaves() const;

  QString m_folder;
  std::unique_ptr<SaveSteps> m_steps;
};

}  // namespace platform

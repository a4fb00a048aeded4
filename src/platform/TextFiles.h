#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;

namespace platform {

// The program's two file rules over the program folder. A name is relative to the folder
// ("Student7.txt", "AttendanceLists/x.txt") and is used with exactly its letters.
class TextFiles {
 public:
  explicit TextFiles(QString folder);
  virtual ~TextFiles();

  const QString& folder() const { return m_folder; }
  QString path(const QString& name) const;

  // Reads every field of the file in turn and stores each one the moment it is read, so the
  // target's change handler runs per field and the last field is the value that stays. A missing,
  // unreadable or empty file stores nothing: the target keeps its text.
  void ReadLastField(const QString& name, const std::function<void(const QString&)>& store) const;
  void ReadLastField(const QString& name, QLineEdit* box) const;
  void ReadLastField(const QString& name, QLabel* label) const;

  // The whole text of the file, for a reader that takes lines; a missing or unreadable file, or
  // anything that is not an ordinary file, reads as empty.
  QString readText(const QString& name) const;

  // Replaces the file whole with one line per value, each ending CR LF, written so that
  // ReadLastField gives each value back exactly. Returns false, leaving whatever was on disk
  // untouched, when any part of the write fails.
  [[nodiscard]] bool WriteValueLine(const QString& name, const QStringList& values);

  // The same, with each line written exactly as it stands: for files that are read line by line
  // or by people, where quotes would become part of the text.
  [[nodiscard]] bool WriteLines(const QString& name, const QStringList& lines);

 protected:
  // Writes the bytes into a temporary file beside the target and renames it over the target
  // only when every write and the final flush succeeded.
  virtual bool replaceFile(const QString& path, const QByteArray& bytes);

 private:
  QString m_folder;
};

}  // namespace platform

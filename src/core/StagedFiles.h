#pragma once

#include "core/SaveResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

class SaveSteps;

// Files replaced together. Each new text is first written whole into a temporary file beside the
// file it replaces and synced to the disk; only when every one of them is there are they renamed
// over their targets, so a save that fails before that leaves every target as it was. The
// temporary files that are not renamed are removed.
class StagedFiles {
 public:
  // Names are relative to the folder, and so are the places a failure names.
  StagedFiles(SaveSteps& steps, QString folder);
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Writes the bytes that are to replace the file. A link is followed, so the file it points to
  // is replaced; only an ordinary file, or none, is ever replaced.
  [[nodiscard]] SaveResult stage(const QString& name, const QByteArray& bytes);

  // Renames every staged file over its target, in the order they were staged, then syncs the
  // folders of those it renamed. A folder sync that the disk fails is a failed save, although the
  // files are in place.
  [[nodiscard]] SaveResult commit();

 private:
  struct Staged {
    QByteArray temporary;
    QByteArray target;
  };

  // A folder that the disk failed to store, relative to the program folder, and the errno.
  struct Unstored {
    QString folder;
    int error = 0;
  };

  Unstored syncRenamed();  // the folders of the files renamed so far
  SaveResult failed(const QString& target, int error) const;
  QString relative(const QString& path) const;

  SaveSteps& m_steps;
  QString m_folder;
  QList<Staged> m_staged;
  qsizetype m_renamed = 0;
};

}  // namespace platform

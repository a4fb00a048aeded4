#pragma once

#include "core/SaveFileNames.h"
#include "core/SaveResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

class SaveSteps;

// Files replaced together, all of them or none. Each new text is first written whole into a
// temporary file beside the file it replaces and synced to the disk; only when every one of them
// is there are they renamed over their targets, so a save that fails before that leaves every
// target as it was. A save of several files keeps what each rename replaces until the last rename
// is done: when a rename fails, what was replaced is put back and what was added is removed, and
// a save cut short by a kill is put back at the next start (SaveLeftovers.h). The temporary files
// that are not renamed are removed.
class StagedFiles {
 public:
  // Names are relative to the folder, and so are the places a failure names.
  StagedFiles(SaveSteps& steps, QString folder);
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Writes the bytes that are to replace the file. A link is followed, so the file it points to
  // is replaced; only an ordinary file, or none, is ever replaced. Each file is staged once.
  [[nodiscard]] SaveResult stage(const QString& name, const QByteArray& bytes);

  // Renames every staged file over its target, in the order they were staged, then syncs their
  // folders. A folder sync that the disk fails is a failed save, although the files are in place.
  [[nodiscard]] SaveResult commit();

 private:
  enum class Kept { Not, Linked, Aside, Added };

  struct Staged {
    QByteArray temporary;
    QString target;
    QByteArray bytes;
    bool existed = false;
    Kept kept = Kept::Not;
    bool recorded = false;  // the record of the new text is made
  };

  // A folder that the disk failed to store, relative to the program folder, and the errno.
  struct Unstored {
    QString folder;
    int error = 0;
  };

  SaveResult keepReplaced();
  SaveResult recordNewText(Staged& staged);
  SaveResult putBackAfter(SaveResult result);
  QString pathOf(const Staged& staged, SaveFileKind kind) const;
  QList<SaveFile> files() const;
  Unstored syncFolders();
  SaveResult failed(const QString& target, int error) const;
  QString relative(const QString& path) const;

  SaveSteps& m_steps;
  QString m_folder;
  QString m_save;
  QList<Staged> m_staged;
  bool m_committed = false;
};

}  // namespace platform

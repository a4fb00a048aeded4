/*
 * Builds SaveResult values through factories that fix the problem and its errno, and turns a
 * result into sentences for a teacher. why() tests the problems that have their own sentence
 * before looking at the errno. onDisk() reads the changed-file lists that setChangedFiles stores.
 */
#include "core/SaveResult.h"

#include <cerrno>
#include <cstring>

namespace platform {

SaveResult::SaveResult(Problem problem, QString where, int error)
    : m_problem(problem), m_where(std::move(where)), m_error(error) {}

SaveResult SaveResult::failed(QString where, int error) {
  return {Problem::SystemError, std::move(where), error};
}

SaveResult SaveResult::notAFile(QString where) {
  return {Problem::NotAFile, std::move(where), 0};
}

// ENOENT is stored so error() still reports a missing file, though why() answers Vanished before
// reaching the errno.
SaveResult SaveResult::vanished(QString where) {
  return {Problem::Vanished, std::move(where), ENOENT};
}

SaveResult SaveResult::notStored(QString where, int error) {
  return {Problem::NotStored, std::move(where), error};
}

SaveResult SaveResult::busy() { return {Problem::Busy, QString(), 0}; }

QString SaveResult::onDisk() const {
  // Tested first: this sentence stands alone, and any changed-file lists are not read.
  if (m_problem == Problem::NotStored) {
    return QStringLiteral("The new text was written, but the disk could not confirm that it is kept.");
  }
  QStringList changes;
  if (!m_newFiles.isEmpty()) {
    changes +=
        QStringLiteral("These files are new: %1").arg(m_newFiles.join(QStringLiteral(", ")));
  }
  // With new {A} and missing {B}, the result is "These files are new: A; these are missing until
  // the program saves or starts again: B; the others are as they were."
  if (!m_missingFiles.isEmpty()) {
    changes += QStringLiteral("%1 missing until the program saves or starts again: %2")
                   .arg(changes.isEmpty() ? QStringLiteral("These files are")
                                          : QStringLiteral("these are"),
                        m_missingFiles.join(QStringLiteral(", ")));
  }
  // Both lists empty means nothing changed on disk, so the sentence is empty.
  if (changes.isEmpty()) {
    return {};
  }
  return changes.join(QStringLiteral("; ")) + QStringLiteral("; the others are as they were.");
}

QString SaveResult::why(const QString& where) const {
  if (m_problem == Problem::None) {
    return {};
  }
  if (m_problem == Problem::NotAFile) {
    return QStringLiteral("%1 is not an ordinary file.").arg(where);
  }
  if (m_problem == Problem::Busy) {
    return QStringLiteral("Another copy of the program is saving into this folder.");
  }
  if (m_problem == Problem::Vanished) {
    return QStringLiteral("Another program removed the new %1 before it was in place.").arg(where);
  }
  // Only SystemError and NotStored reach here, so the errno alone picks the sentence. An errno not
  // listed falls back to the system's own text.
  switch (m_error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("The program is not allowed to write there.");
    case ENOSPC:
    case EDQUOT:
      return QStringLiteral("The disk is full.");
    case EROFS:
      return QStringLiteral("The disk is read-only.");
    case EIO:
      return QStringLiteral("The disk reported an error.");
    case EFBIG:
      return QStringLiteral("The file is too large for the disk.");
    case ENOENT:
      return QStringLiteral("The folder %1 does not exist.").arg(where);
    case ENOTDIR:
      return QStringLiteral("%1 is a file, not a folder.").arg(where);
    case EISDIR:
      return QStringLiteral("%1 is a folder, not a file.").arg(where);
    case ENAMETOOLONG:
      return QStringLiteral("The name is too long for the disk.");
    case EINVAL:
    case EILSEQ:
      return QStringLiteral("The disk does not accept this name.");
    default:
      return QStringLiteral("The system reported: %1.")
          .arg(QString::fromLocal8Bit(std::strerror(m_error)));
  }
}

}  // namespace platform

#include "core/StagedFiles.h"

#include "core/SaveFileNames.h"
#include "core/SaveLeftovers.h"
#include "core/SaveSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The file a path names once its links are followed; a loop of links leaves the path itself.
QString followLinks(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
    info.setFile(info.symLinkTarget());
  }
  return info.isSymLink() ? path : info.filePath();
}

// A write may take only part of the bytes at a time; a write that takes none means the disk
// has no room left.
bool writeAll(SaveSteps& steps, int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = steps.write(fd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      if (written == 0) {
        errno = ENOSPC;
      }
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// The answers of a disk that cannot give a file a second name, as a memory stick cannot: there
// the file is kept by renaming it aside just before the new one takes its place.
bool hasNoHardLinks(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS ||
         error == EMLINK;
}

}  // namespace

StagedFiles::StagedFiles(SaveSteps& steps, QString folder)
    : m_steps(steps), m_folder(std::move(folder)), m_save(newSaveName()) {}

StagedFiles::~StagedFiles() {
  if (!m_committed) {
    for (const Staged& staged : m_staged) {
      ::unlink(staged.temporary.constData());
    }
  }
}

SaveResult StagedFiles::stage(const QString& name, const QByteArray& bytes) {
  const QString target = followLinks(QDir(m_folder).filePath(name));
  const QByteArray targetPath = QFile::encodeName(target);
  struct stat status {};
  bool exists = ::stat(targetPath.constData(), &status) == 0;
  if (!exists && errno != ENOENT) {
    return failed(target, errno);
  }
  if (exists && S_ISDIR(status.st_mode)) {
    return failed(target, EISDIR);
  }
  if (exists && !S_ISREG(status.st_mode)) {
    return SaveResult::notAFile(relative(target));
  }
  // A file marked read-only keeps its text, even though its folder would let it be replaced.
  if (exists && ::access(targetPath.constData(), W_OK) != 0) {
    return failed(target, errno);
  }

  const QByteArray temporary =
      QFile::encodeName(saveFilePath(target, SaveFileKind::Saving, m_save));
  const int fd = m_steps.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return failed(target, errno);
  }
  m_staged.append({temporary, target, bytes, exists});
  if (exists) {
    // The new file keeps the old one's permissions where the disk has any; a disk without them
    // (a memory stick) refuses this, which does not matter for the save.
    static_cast<void>(::fchmod(fd, status.st_mode & 07777));
  }
  if (!writeAll(m_steps, fd, bytes) || m_steps.sync(fd) != 0) {
    const int error = errno;
    m_steps.close(fd);
    return failed(target, error);
  }
  // A network share may report a failed write only when the file is closed.
  if (m_steps.close(fd) != 0) {
    return failed(target, errno);
  }
  return SaveResult::saved();
}

// The commit point is the last rename: until it is done a temporary file is left, and a save cut
// short there, by a failure or by a kill, is put back, in this process or at the next start.
SaveResult StagedFiles::commit() {
  m_committed = true;
  if (m_staged.size() > 1) {
    if (SaveResult kept = keepReplaced(); !kept.ok()) {
      return putBackAfter(kept);
    }
  }
  for (const Staged& staged : m_staged) {
    const QByteArray target = QFile::encodeName(staged.target);
    if ((staged.kept == Kept::Aside &&
         m_steps.rename(target, QFile::encodeName(pathOf(staged, SaveFileKind::Keeping))) != 0) ||
        m_steps.rename(staged.temporary, target) != 0) {
      return putBackAfter(failed(staged.target, errno));
    }
  }
  const Unstored unstored = syncFolders();
  removeKept(files());
  return unstored.error == 0 ? SaveResult::saved()
                             : SaveResult::notStored(unstored.folder, unstored.error);
}

// Before the first rename of a save of several files, what each rename replaces is kept beside
// it, by a second name for the same file, and a target that does not exist yet gets a mark that
// says so; each new text gets its record. All of it reaches the disk before any rename does.
SaveResult StagedFiles::keepReplaced() {
  for (Staged& staged : m_staged) {
    const QByteArray target = QFile::encodeName(staged.target);
    if (staged.existed) {
      if (m_steps.link(target, QFile::encodeName(pathOf(staged, SaveFileKind::Keeping))) == 0) {
        staged.kept = Kept::Linked;
      } else if (hasNoHardLinks(errno)) {
        staged.kept = Kept::Aside;
      } else {
        return failed(staged.target, errno);
      }
    } else {
      const int fd = m_steps.open(QFile::encodeName(pathOf(staged, SaveFileKind::Adding)),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0) {
        return failed(staged.target, errno);
      }
      staged.kept = Kept::Added;
      if (m_steps.close(fd) != 0) {
        return failed(staged.target, errno);
      }
    }
    if (SaveResult recorded = recordNewText(staged); !recorded.ok()) {
      return recorded;
    }
  }
  if (const Unstored unstored = syncFolders(); unstored.error != 0) {
    return SaveResult::failed(unstored.folder, unstored.error);
  }
  return SaveResult::saved();
}

// The record of the new text is a second name of its file, which follows it into the target's
// place. A disk without hard links gets a copy instead, with the new text's modification time,
// which a rename keeps and a later save's file does not share.
SaveResult StagedFiles::recordNewText(Staged& staged) {
  const QByteArray record = QFile::encodeName(pathOf(staged, SaveFileKind::Placing));
  if (staged.kept != Kept::Aside) {
    if (m_steps.link(staged.temporary, record) == 0) {
      staged.recorded = true;
      return SaveResult::saved();
    }
    if (!hasNoHardLinks(errno)) {
      return failed(staged.target, errno);
    }
  }
  struct stat status {};
  if (::stat(staged.temporary.constData(), &status) != 0) {
    return failed(staged.target, errno);
  }
  const int fd = m_steps.open(record, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return failed(staged.target, errno);
  }
  staged.recorded = true;
  const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
  if (!writeAll(m_steps, fd, staged.bytes) || ::futimens(fd, times) != 0 ||
      m_steps.sync(fd) != 0) {
    const int error = errno;
    m_steps.close(fd);
    return failed(staged.target, error);
  }
  if (m_steps.close(fd) != 0) {
    return failed(staged.target, errno);
  }
  return SaveResult::saved();
}

// Only when a file could not be put back does the result name the files that stay new or are
// missing.
SaveResult StagedFiles::putBackAfter(SaveResult result) {
  const NotPutBack left = putBack(m_steps, files());
  if (m_staged.size() > 1) {
    static_cast<void>(syncFolders());
  }
  const auto relativeAll = [this](const QStringList& targets) {
    QStringList names;
    for (const QString& target : targets) {
      names.append(relative(target));
    }
    return names;
  };
  result.setChangedFiles(relativeAll(left.newFiles), relativeAll(left.missingFiles));
  return result;
}

QString StagedFiles::pathOf(const Staged& staged, SaveFileKind kind) const {
  return saveFilePath(staged.target, kind, m_save);
}

// Every file of the save made so far.
QList<SaveFile> StagedFiles::files() const {
  QList<SaveFile> files;
  for (const Staged& staged : m_staged) {
    QList<SaveFileKind> kinds{SaveFileKind::Saving};
    if (staged.kept == Kept::Linked || staged.kept == Kept::Aside) {
      kinds.append(SaveFileKind::Keeping);
    } else if (staged.kept == Kept::Added) {
      kinds.append(SaveFileKind::Adding);
    }
    if (staged.recorded) {
      kinds.append(SaveFileKind::Placing);
    }
    for (const SaveFileKind kind : kinds) {
      files.append({pathOf(staged, kind), staged.target, kind, m_save, SaveMaker::ThisStart,
                    ::getpid()});
    }
  }
  return files;
}

// The folders reach the disk as well, so that a computer switched off right after a save still
// has it. A disk that cannot sync a folder at all, as some network shares cannot, has the files in
// place all the same: for it the save is made. Any other error is the disk's own and is told.
StagedFiles::Unstored StagedFiles::syncFolders() {
  Unstored unstored;
  QList<QByteArray> synced;
  for (const Staged& staged : m_staged) {
    const QByteArray folder = QFile::encodeName(QFileInfo(staged.target).path());
    if (synced.contains(folder)) {
      continue;
    }
    synced.append(folder);
    if (m_steps.syncFolder(folder) != 0 && !cannotSyncFolders(errno) && unstored.error == 0) {
      unstored = {relative(QFile::decodeName(folder)), errno};
    }
  }
  return unstored;
}

// A missing folder, or a file where a folder should be, is named itself: the first one on the
// way from the program folder to the file.
SaveResult StagedFiles::failed(const QString& target, int error) const {
  if (error == ENOENT || error == ENOTDIR) {
    const QStringList parts = relative(target).split(u'/');
    QString folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      folder = folder.isEmpty() ? parts.at(i) : folder + u'/' + parts.at(i);
      const QFileInfo info(QDir(m_folder).filePath(folder));
      if (!info.exists()) {
        return SaveResult::failed(folder, ENOENT);
      }
      if (!info.isDir()) {
        return SaveResult::failed(folder, ENOTDIR);
      }
    }
    // Every folder on the way is there, so the file being renamed was taken away meanwhile.
    if (error == ENOENT) {
      return SaveResult::vanished(relative(target));
    }
  }
  return SaveResult::failed(relative(target), error);
}

// The program folder itself is the empty name.
QString StagedFiles::relative(const QString& path) const {
  const QString name = QDir(m_folder).relativeFilePath(path);
  return name == u'.' ? QString() : name;
}

}  // namespace platform

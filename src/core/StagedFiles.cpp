#include "core/StagedFiles.h"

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

// The answers of a disk that has no way to sync a folder, rather than one that failed to.
bool cannotSyncFolders(int error) {
  return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

QByteArray folderOf(const QByteArray& path) {
  return QFile::encodeName(QFileInfo(QFile::decodeName(path)).path());
}

}  // namespace

StagedFiles::StagedFiles(SaveSteps& steps, QString folder)
    : m_steps(steps), m_folder(std::move(folder)) {}

StagedFiles::~StagedFiles() {
  for (qsizetype i = m_renamed; i < m_staged.size(); ++i) {
    ::unlink(m_staged.at(i).temporary.constData());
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

  const QByteArray temporary = QFile::encodeName(temporaryPathFor(target));
  const int fd = m_steps.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return failed(target, errno);
  }
  m_staged.append({temporary, targetPath});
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

SaveResult StagedFiles::commit() {
  for (const Staged& staged : m_staged) {
    if (m_steps.rename(staged.temporary, staged.target) != 0) {
      SaveResult result = failed(QFile::decodeName(staged.target), errno);
      static_cast<void>(syncRenamed());
      if (m_renamed > 0) {
        result.setPartlySaved();
      }
      return result;
    }
    ++m_renamed;
  }
  if (const Unstored unstored = syncRenamed(); unstored.error != 0) {
    return SaveResult::notStored(unstored.folder, unstored.error);
  }
  return SaveResult::saved();
}

// The renames reach the disk as well, so that a computer switched off right after a save still
// has it. A disk that cannot sync a folder at all, as some network shares cannot, has the files in
// place all the same: for it the save is made. Any other error is the disk's own and is told.
StagedFiles::Unstored StagedFiles::syncRenamed() {
  Unstored unstored;
  QList<QByteArray> synced;
  for (qsizetype i = 0; i < m_renamed; ++i) {
    const QByteArray folder = folderOf(m_staged.at(i).target);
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

#include "support/FailingSaveSteps.h"

#include "core/SaveLeftovers.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace testing_support {

bool FailingSaveSteps::failsFor(Step step, const QString& path) const {
  for (const QString& key : {path, QString()}) {
    if (const auto failure = m_failures.constFind({step, key}); failure != m_failures.cend()) {
      errno = failure.value();
      return true;
    }
  }
  return false;
}

bool FailingSaveSteps::fails(Step step, const QByteArray& temporaryPath) const {
  const std::optional<platform::SaveFile> file =
      platform::saveFileOf(QFile::decodeName(temporaryPath));
  return failsFor(step, file ? file->target : QString());
}

int FailingSaveSteps::open(const QByteArray& path, int flags, mode_t mode) {
  if (fails(Step::Open, path)) {
    return -1;
  }
  const int fd = SaveSteps::open(path, flags, mode);
  m_pathOfFd.insert(fd, path);
  return fd;
}

ssize_t FailingSaveSteps::write(int fd, const char* data, size_t size) {
  return fails(Step::Write, fd) ? -1 : SaveSteps::write(fd, data, size);
}

// Window tests do not wait for the disk to store every file they save; the real sync is tested
// with the system's own steps.
int FailingSaveSteps::sync(int fd) { return fails(Step::Sync, fd) ? -1 : 0; }

// The file is closed even when the close is to report a failure, as the system does.
int FailingSaveSteps::close(int fd) {
  const bool failing = fails(Step::Close, fd);
  const int error = errno;
  m_pathOfFd.remove(fd);
  const int closed = SaveSteps::close(fd);
  if (failing) {
    errno = error;
    return -1;
  }
  return closed;
}

// A rename from a kept file puts it back; one to a kept file moves the old file aside, as part of
// the rename of the new one into its place.
int FailingSaveSteps::rename(const QByteArray& from, const QByteArray& to) {
  const std::optional<platform::SaveFile> kept = platform::saveFileOf(QFile::decodeName(from));
  const bool failing = kept && kept->kind == platform::SaveFileKind::Keeping
                           ? failsFor(Step::PutBack, kept->target)
                           : fails(Step::Rename, from) || fails(Step::Rename, to);
  return failing ? -1 : SaveSteps::rename(from, to);
}

int FailingSaveSteps::link(const QByteArray& from, const QByteArray& to) {
  return fails(Step::Link, to) ? -1 : SaveSteps::link(from, to);
}

int FailingSaveSteps::syncFolder(const QByteArray& path) {
  return failsFor(Step::SyncFolder, QDir::cleanPath(QFile::decodeName(path)))
             ? -1
             : SaveSteps::syncFolder(path);
}

}  // namespace testing_support

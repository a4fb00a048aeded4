#include "core/SaveSteps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

SaveSteps::~SaveSteps() = default;

int SaveSteps::open(const QByteArray& path, int flags, mode_t mode) {
  return ::open(path.constData(), flags, mode);
}

ssize_t SaveSteps::write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }

int SaveSteps::sync(int fd) { return ::fdatasync(fd); }

int SaveSteps::close(int fd) { return ::close(fd); }

int SaveSteps::rename(const QByteArray& from, const QByteArray& to) {
  return ::rename(from.constData(), to.constData());
}

int SaveSteps::link(const QByteArray& from, const QByteArray& to) {
  return ::link(from.constData(), to.constData());
}

int SaveSteps::syncFolder(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return -1;
  }
  const int synced = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

bool cannotSyncFolders(int error) {
  return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

}  // namespace platform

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

// A lock of the open file description, not of the process: two saves of one process, as of two
// processes, take turns, and closing any other descriptor of the file does not let go of it.
int SaveSteps::lock(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &whole);
}

// A save takes milliseconds on a local disk; the wait leaves a slow network share room for a
// whole roster save of another copy.
std::chrono::milliseconds SaveSteps::turnWait() const { return std::chrono::seconds(5); }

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

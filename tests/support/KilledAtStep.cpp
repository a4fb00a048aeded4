#include "support/KilledAtStep.h"

#include <cerrno>
#include <unistd.h>

namespace testing_support {

void KilledAtStep::next() {
  if (--m_left == 0) {
    ::_exit(0);
  }
}

int KilledAtStep::open(const QByteArray& path, int flags, mode_t mode) {
  next();
  return SaveSteps::open(path, flags, mode);
}

ssize_t KilledAtStep::write(int fd, const char* data, size_t size) {
  next();
  return SaveSteps::write(fd, data, size);
}

int KilledAtStep::sync(int fd) {
  next();
  return SaveSteps::sync(fd);
}

int KilledAtStep::close(int fd) {
  next();
  return SaveSteps::close(fd);
}

int KilledAtStep::rename(const QByteArray& from, const QByteArray& to) {
  next();
  return SaveSteps::rename(from, to);
}

int KilledAtStep::link(const QByteArray& from, const QByteArray& to) {
  next();
  if (m_hardLinks) {
    return SaveSteps::link(from, to);
  }
  errno = EPERM;
  return -1;
}

int KilledAtStep::syncFolder(const QByteArray& path) {
  next();
  return SaveSteps::syncFolder(path);
}

}  // namespace testing_support

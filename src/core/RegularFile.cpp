#include "core/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QByteArray readRegularFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  // Only an ordinary file is opened: opening a pipe waits for a writer, and opening a device
  // may have effects of its own. The opened file is checked once more, since another may have
  // taken the name's place in between.
  struct stat status {};
  if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return {};
  }
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return {};
  }
  QByteArray bytes;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    // Read straight into a buffer of the file's size, so a large file is copied once; a file
    // that grows meanwhile still reads to its end.
    bytes.resize(qsizetype(status.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
      if (filled == bytes.size()) {
        bytes.resize(bytes.size() * 2);
      }
      const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got < 0) {
        filled = 0;
      }
      if (got <= 0) {
        break;
      }
      filled += got;
    }
    bytes.truncate(filled);
  }
  ::close(fd);
  return bytes;
}

}  // namespace platform

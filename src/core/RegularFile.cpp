#include "core/RegularFile.h"

#include <QFile>

#include <array>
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
    std::array<char, 65536> buffer{};
    for (;;) {
      const ssize_t got = ::read(fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got < 0) {
        bytes.clear();
      }
      if (got <= 0) {
        break;
      }
      bytes.append(buffer.data(), got);
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace platform

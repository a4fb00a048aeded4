#include "core/SaveLock.h"

#include "core/SaveSteps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace platform {

const char kSaveLockFile[] = ".kestrova-saves.lock";

namespace {
constexpr std::chrono::milliseconds kRetry(20);
}  // namespace

SaveLock::SaveLock(SaveSteps& steps, const QString& folder) {
  // A lock file that cannot be opened leaves the save to find out for itself what is wrong with
  // the folder, and to say so. A link in its place is not followed: it could name any file.
  m_fd = ::open(QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(kSaveLockFile)))
                    .constData(),
                O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (m_fd < 0) {
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + steps.turnWait();
  while (steps.lock(m_fd) != 0) {
    if (errno == EINTR) {
      continue;
    }
    if (errno != EAGAIN && errno != EACCES) {
      break;  // the disk cannot lock
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      m_busy = true;
      break;
    }
    std::this_thread::sleep_for(kRetry);
  }
}

// Closing the file lets go of the lock.
SaveLock::~SaveLock() {
  if (m_fd >= 0) {
    ::close(m_fd);
  }
}

}  // namespace platform

#pragma once

#include "core/SaveSteps.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QString>

namespace testing_support {

// The steps of a save, any of which fails for a chosen file the way a full disk or a broken
// network share makes it fail.
class FailingSaveSteps : public platform::SaveSteps {
 public:
  // SyncFolder is keyed by the folder's path, the others by the path of the file being saved.
  // Link keeps the file being replaced, PutBack renames it back after a failed rename.
  enum class Step { Open, Write, Sync, Close, Rename, SyncFolder, Link, PutBack };

  // The step fails with the errno while the file at the path is saved; an empty path stands for
  // every file.
  void fail(Step step, const QString& targetPath, int error) {
    m_failures.insert({step, targetPath.isEmpty() ? targetPath : QDir::cleanPath(targetPath)},
                      error);
  }

  int open(const QByteArray& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const char* data, size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const QByteArray& from, const QByteArray& to) override;
  int syncFolder(const QByteArray& path) override;
  int link(const QByteArray& from, const QByteArray& to) override;

  // How long a save waits for another copy's save to end.
  void setTurnWait(std::chrono::milliseconds wait) { m_turnWait = wait; }
  std::chrono::milliseconds turnWait() const override { return m_turnWait; }

 private:
  // Sets errno and says so when the step is to fail for the path.
  bool failsFor(Step step, const QString& path) const;
  // The same for the temporary file's target.
  bool fails(Step step, const QByteArray& temporaryPath) const;
  bool fails(Step step, int fd) const { return fails(step, m_pathOfFd.value(fd)); }

  QMap<std::pair<Step, QString>, int> m_failures;
  QHash<int, QByteArray> m_pathOfFd;
  std::chrono::milliseconds m_turnWait = SaveSteps::turnWait();
};

}  // namespace testing_support

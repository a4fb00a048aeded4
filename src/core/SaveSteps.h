#pragma once

#include <QByteArray>

#include <chrono>

#include <sys/types.h>

namespace platform {

// The system calls by which a file is saved, one per step, so that a test can make any single
// step fail the way a full disk or a broken network share makes it fail. Each returns what the
// system call returns and leaves errno set when it fails.
class SaveSteps {
 public:
  virtual ~SaveSteps();

  virtual int open(const QByteArray& path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const char* data, size_t size);
  virtual int sync(int fd);
  virtual int close(int fd);
  virtual int rename(const QByteArray& from, const QByteArray& to);
  // Gives the file a second name.
  virtual int link(const QByteArray& from, const QByteArray& to);
  // Makes the names in the folder, as renamed, reach the disk.
  virtual int syncFolder(const QByteArray& path);
  // Takes the lock of the open file without waiting; fails with EAGAIN or EACCES while another
  // copy of the program holds it, and with another errno where the disk cannot lock.
  virtual int lock(int fd);

  // How long a save waits for its turn while another copy of the program saves.
  virtual std::chrono::milliseconds turnWait() const;
};

// Whether a failed folder sync is the answer of a disk that has no way to sync a folder, as some
// network shares have none, rather than of one that failed to: the names are in place all the same.
bool cannotSyncFolders(int error);

}  // namespace platform

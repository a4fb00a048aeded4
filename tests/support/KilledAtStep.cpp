/*
 * Runs a save in a forked child whose save steps count down and end the child at the chosen step,
 * then reads in the parent how the child ended. Each step calls next() before doing the real work,
 * so step 1 stops the child before its first call.
 */
#include "support/KilledAtStep.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

void KilledAtStep::next() {
  // _exit(0) ends the child at once, with no destructors or exit handlers run, as a kill would;
  // status 0 is how the parent knows it was killed.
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
  // Without hard links the step fails with EPERM, as on a disk that cannot give a file a second
  // name.
  errno = EPERM;
  return -1;
}

int KilledAtStep::syncFolder(const QByteArray& path) {
  next();
  return SaveSteps::syncFolder(path);
}

bool saveKilledAtStep(const QString& folder, int step, bool hardLinks,
                       const QList<platform::TextFiles::ValueFile>& files) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Status 1 means the save finished before the chosen step and 2 that it failed; only next()
    // gives 0.
    platform::TextFiles textFiles(folder, std::make_unique<KilledAtStep>(step, hardLinks));
    ::_exit(textFiles.WriteValueLines(files).ok() ? 1 : 2);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  // A status above 1, or an end by a signal, fails the test. For example, step 50 on a save with
  // fewer steps gives status 1, so the result is false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the save failed, status " << status;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support

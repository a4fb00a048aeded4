#pragma once

#include "core/SaveSteps.h"
#include "core/TextFiles.h"

#include <QList>
#include <QString>

namespace testing_support {

// Steps that stop the process, as a kill would, just before the step of the given number; on a
// disk without hard links, as a memory stick, a file cannot be given a second name.
class KilledAtStep : public platform::SaveSteps {
 public:
  KilledAtStep(int step, bool hardLinks) : m_left(step), m_hardLinks(hardLinks) {}
  int open(const QByteArray& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const char* data, size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const QByteArray& from, const QByteArray& to) override;
  int link(const QByteArray& from, const QByteArray& to) override;
  int syncFolder(const QByteArray& path) override;

 private:
  void next();

  int m_left;
  bool m_hardLinks;
};

// Saves the files into the folder in a process of its own that is killed just before the step of
// the given number. False when the save was done before that step, so nothing was killed.
bool saveKilledAtStep(const QString& folder, int step, bool hardLinks,
                       const QList<platform::TextFiles::ValueFile>& files);

}  // namespace testing_support

#include "support/TestProgram.h"

#include "core/SaveLeftovers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace testing_support {

bool FailingSaveSteps::fails(Step step, const QByteArray& temporaryPath) const {
  const QString target = platform::targetOfTemporary(QFile::decodeName(temporaryPath));
  for (const QString& key : {target, QString()}) {
    if (const auto failure = m_failures.constFind({step, key}); failure != m_failures.cend()) {
      errno = failure.value();
      return true;
    }
  }
  return false;
}

int FailingSaveSteps::open(const QByteArray& path, int flags, mode_t mode) {
  if (fails(Step::Open, path)) {
    return -1;
  }
  const int fd = SaveSteps::open(path, flags, mode);
  m_pathOfFd.insert(fd, path);
  return fd;
}

ssize_t FailingSaveSteps::write(int fd, const char* data, size_t size) {
  return fails(Step::Write, fd) ? -1 : SaveSteps::write(fd, data, size);
}

// Window tests do not wait for the disk to store every file they save; the real sync is tested
// with the system's own steps.
int FailingSaveSteps::sync(int fd) { return fails(Step::Sync, fd) ? -1 : 0; }

// The file is closed even when the close is to report a failure, as the system does.
int FailingSaveSteps::close(int fd) {
  const bool failing = fails(Step::Close, fd);
  const int error = errno;
  m_pathOfFd.remove(fd);
  const int closed = SaveSteps::close(fd);
  if (failing) {
    errno = error;
    return -1;
  }
  return closed;
}

int FailingSaveSteps::rename(const QByteArray& from, const QByteArray& to) {
  return fails(Step::Rename, from) ? -1 : SaveSteps::rename(from, to);
}

FailingTextFiles::FailingTextFiles(const QString& folder)
    : FailingTextFiles(folder, new FailingSaveSteps) {}

FailingTextFiles::FailingTextFiles(const QString& folder, FailingSaveSteps* steps)
    : TextFiles(folder, std::unique_ptr<platform::SaveSteps>(steps)), m_steps(steps) {}

TestProgram::TestProgram() {
  auto files = std::make_unique<FailingTextFiles>(m_dir.path());
  m_files = files.get();
  m_program = std::make_unique<platform::Program>(std::move(files), m_sound, m_links, m_clock);
}

TestProgram::~TestProgram() {
  m_program.reset();
  settle();
}

void TestProgram::writeFile(const QString& name, const QByteArray& bytes) const {
  const QString path = QDir(m_dir.path()).filePath(name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write test file %s", qPrintable(path));
  }
}

QByteArray TestProgram::readFile(const QString& name) const {
  QFile file(QDir(m_dir.path()).filePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QByteArray bytes = file.readAll();
  if (bytes.isNull()) {
    bytes = QByteArray("");
  }
  return bytes;
}

bool TestProgram::fileExists(const QString& name) const {
  return QFile::exists(QDir(m_dir.path()).filePath(name));
}

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

}  // namespace testing_support

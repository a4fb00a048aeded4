#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace testing_support {

bool FailingTextFiles::replaceFile(const QString& path, const QByteArray& bytes) {
  if (m_failAll || m_failing.contains(path)) {
    return false;
  }
  return TextFiles::replaceFile(path, bytes);
}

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

/*
 * Reads, writes and tests for files by name relative to the temporary folder.
 */
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

void TestFolder::writeFile(const QString& name, const QByteArray& bytes) const {
  const QString path = QDir(folder()).filePath(name);
  // Parent folders are made first, so a name such as "sub/a.txt" can be written.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    // A failed or short write ends the test run at once.
    qFatal("cannot write test file %s", qPrintable(path));
  }
}

QByteArray TestFolder::readFile(const QString& name) const {
  QFile file(QDir(folder()).filePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QByteArray bytes = file.readAll();
  // An existing empty file reads as empty but not null, so it stays distinct from the null of a
  // missing file.
  if (bytes.isNull()) {
    bytes = QByteArray("");
  }
  return bytes;
}

bool TestFolder::fileExists(const QString& name) const {
  return QFile::exists(QDir(folder()).filePath(name));
}

}  // namespace testing_support

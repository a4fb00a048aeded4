#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A fresh temporary folder, removed with all it holds when the test ends.
class TestFolder {
 public:
  QString folder() const { return m_dir.path(); }

  void writeFile(const QString& name, const QByteArray& bytes) const;
  // The file's bytes, or a null array when there is no such file.
  QByteArray readFile(const QString& name) const;
  bool fileExists(const QString& name) const;

 private:
  QTemporaryDir m_dir;
};

}  // namespace testing_support

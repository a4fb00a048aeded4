#include "platform/TextFiles.h"

#include "platform/CodePage.h"
#include "platform/FieldReader.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>

namespace platform {

TextFiles::TextFiles(QString folder) : m_folder(std::move(folder)) {}

TextFiles::~TextFiles() = default;

QString TextFiles::path(const QString& name) const { return QDir(m_folder).filePath(name); }

QString TextFiles::readText(const QString& name) const {
  return decodeText(readRegularFile(path(name)));
}

// The file is closed before the first field is stored, so a change handler that reads another
// file never finds two open at once.
void TextFiles::ReadLastField(const QString& name,
                              const std::function<void(const QString&)>& store) const {
  for (const QString& field : readFields(readText(name))) {
    store(field);
  }
}

void TextFiles::ReadLastField(const QString& name, QLineEdit* box) const {
  ReadLastField(name, [box](const QString& field) { box->setText(field); });
}

void TextFiles::ReadLastField(const QString& name, QLabel* label) const {
  ReadLastField(name, [label](const QString& field) { label->setText(field); });
}

bool TextFiles::WriteValueLine(const QString& name, const QStringList& values) {
  QStringList lines;
  for (const QString& value : values) {
    lines.append(quoteValue(value));
  }
  return WriteLines(name, lines);
}

bool TextFiles::WriteLines(const QString& name, const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return replaceFile(path(name), encodeText(text));
}

bool TextFiles::replaceFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  // commit() can report success after its own final flush failed, so flush and check first.
  if (!file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace platform

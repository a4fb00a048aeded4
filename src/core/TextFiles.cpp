#include "core/TextFiles.h"

#include "core/CodePage.h"
#include "core/FieldReader.h"
#include "core/RegularFile.h"
#include "core/SaveLeftovers.h"
#include "core/SaveLock.h"
#include "core/SaveSteps.h"
#include "core/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray linesBytes(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  return encodeText(text);
}

QByteArray valueLinesBytes(const QStringList& values) {
  QStringList lines;
  for (const QString& value : values) {
    lines.append(quoteValue(value));
  }
  return linesBytes(lines);
}

}  // namespace

TextFiles::TextFiles(QString folder, std::unique_ptr<SaveSteps> steps)
    : m_folder(std::move(folder)),
      m_steps(steps ? std::move(steps) : std::make_unique<SaveSteps>()) {}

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

SaveResult TextFiles::WriteValueLine(const QString& name, const QStringList& values) {
  return WriteValueLines({{name, values}});
}

SaveResult TextFiles::WriteValueLines(const QList<ValueFile>& files) {
  QList<std::pair<QString, QByteArray>> bytes;
  for (const ValueFile& file : files) {
    bytes.append({file.name, valueLinesBytes(file.values)});
  }
  return replaceFiles(bytes);
}

SaveResult TextFiles::WriteLines(const QString& name, const QStringList& lines) {
  return replaceFiles({{name, linesBytes(lines)}});
}

// A save cut short by a copy that has ended is settled first, under the same turn, so that it is
// put back or finished before this save and never over it.
SaveResult TextFiles::replaceFiles(const QList<std::pair<QString, QByteArray>>& files) {
  const SaveLock turn(*m_steps, m_folder);
  if (turn.busy()) {
    return SaveResult::busy();
  }
  tidyEndedSaves();
  StagedFiles staged(*m_steps, m_folder);
  for (const auto& [name, bytes] : files) {
    if (SaveResult result = staged.stage(name, bytes); !result.ok()) {
      return result;
    }
  }
  return staged.commit();
}

SaveResult TextFiles::makeFolder(const QString& name) {
  const SaveLock turn(*m_steps, m_folder);
  if (turn.busy()) {
    return SaveResult::busy();
  }
  const QString folderPath = path(name);
  if (::mkdir(QFile::encodeName(folderPath).constData(), 0777) == 0) {
    // The new folder reaches the disk with the files saved into it. Where the disk fails to keep
    // it, it is taken away again, so that nothing on disk changed.
    if (m_steps->syncFolder(QFile::encodeName(QFileInfo(folderPath).path())) != 0 &&
        !cannotSyncFolders(errno)) {
      const int error = errno;
      ::rmdir(QFile::encodeName(folderPath).constData());
      return SaveResult::failed(name, error);
    }
    return SaveResult::saved();
  }
  const int error = errno;
  if (QFileInfo(folderPath).isDir()) {
    return SaveResult::saved();
  }
  // What stands there already is not a folder.
  return SaveResult::failed(name, error == EEXIST ? ENOTDIR : error);
}

void TextFiles::removeLeftovers() const {
  const SaveLock turn(*m_steps, m_folder);
  if (!turn.busy()) {
    tidyEndedSaves();
  }
}

// The program's own saves stage their files in the program folder and the folders directly
// inside it; a save through a link stages beside the link's target, where a leftover is not
// looked for.
void TextFiles::tidyEndedSaves() const {
  QStringList folders{m_folder};
  const QDir folder(m_folder);
  for (const QString& inside : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    folders.append(folder.filePath(inside));
  }
  platform::removeLeftovers(*m_steps, folders);
}

}  // namespace platform

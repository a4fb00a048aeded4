// A value saved with WriteValueLine reads back with ReadLastField as exactly itself. The input is
// taken as UTF-8 text (a bad sequence becomes U+FFFD, a leading U+FEFF stays a character), so the
// value can hold any character a text box can: quotes, commas, blanks, CR and LF, controls,
// code-page letters and beyond.
#include "FuzzInput.h"
#include "core/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Every save syncs its file to disk, which on a disk costs more than all the rest of a run; a
// folder in memory makes the fuzzer more than ten times faster.
QString scratchRoot() {
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QTemporaryDir folder(scratchRoot() + QStringLiteral("/kestrova-fuzz-XXXXXX"));
  require(folder.isValid(), "a temporary folder is made");
  platform::TextFiles files(folder.path());

  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  const QString value = utf8.decode(fuzzBytes(data, size));
  require(files.WriteValueLine(QStringLiteral("Student1.txt"), {value}).ok(), "the value is saved");

  QStringList stored;
  files.ReadLastField(QStringLiteral("Student1.txt"),
                      [&stored](const QString& field) { stored.append(field); });
  require(stored == QStringList{value}, "the saved value reads back as itself, alone");
  return 0;
}

#include "core/SaveFileNames.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kRandomLength = 6;
constexpr int kMostHostLength = 64;
// Linux hands out process numbers below this.
constexpr qint64 kProcessNumberLimit = qint64(1) << 22;

// The numbers are written without leading zeros, so each has exactly one spelling.
const QRegularExpression& saveFilePattern() {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(
          QStringLiteral("(.+)\\.kestrova-(saving|keeping|adding)-(([A-Za-z0-9_]{1,%1})-"
                         "(0|[1-9][0-9]{0,19})-)([1-9][0-9]{0,6})-[A-Za-z0-9]{%2}")
              .arg(kMostHostLength)
              .arg(kRandomLength)),
      QRegularExpression::DotMatchesEverythingOption);
  return pattern;
}

const QString& kindWord(SaveFileKind kind) {
  static const QString words[] = {QStringLiteral("saving"), QStringLiteral("keeping"),
                                  QStringLiteral("adding")};
  return words[int(kind)];
}

// The computer's name as it may stand in a file name and in the pattern.
QString hostName() {
  QString host = QSysInfo::machineHostName().left(kMostHostLength);
  for (QChar& c : host) {
    if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
      c = u'_';
    }
  }
  return host.isEmpty() ? QStringLiteral("_") : host;
}

// Processes of another process number space may carry the same numbers as those of this one.
quint64 processSpace() {
  struct stat status {};
  return ::stat("/proc/self/ns/pid", &status) == 0 ? quint64(status.st_ino) : 0;
}

// "<host>-<space>-"
const QString& thisSpace() {
  static const QString space = hostName() + u'-' + QString::number(processSpace()) + u'-';
  return space;
}

QString randomLetters() {
  static const QString letters =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  QString random;
  for (int i = 0; i < kRandomLength; ++i) {
    random.append(letters.at(QRandomGenerator::global()->bounded(letters.size())));
  }
  return random;
}

}  // namespace

QString newSaveName() {
  return thisSpace() + QString::number(::getpid()) + u'-' + randomLetters();
}

QString saveFilePath(const QString& targetPath, SaveFileKind kind, const QString& save) {
  return targetPath + QStringLiteral(".kestrova-") + kindWord(kind) + u'-' + save;
}

QString temporaryPathFor(const QString& targetPath) {
  return saveFilePath(targetPath, SaveFileKind::Saving, newSaveName());
}

std::optional<SaveFile> saveFileOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString name = path.mid(slash + 1);
  const QRegularExpressionMatch match = saveFilePattern().match(name);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  bool spaceOk = false;
  match.captured(5).toULongLong(&spaceOk);
  const qint64 process = match.captured(6).toLongLong();
  if (!spaceOk || process >= kProcessNumberLimit) {
    return std::nullopt;
  }
  const QString kind = match.captured(2);
  return SaveFile{path, path.left(slash + 1) + match.captured(1),
                  kind == kindWord(SaveFileKind::Saving)    ? SaveFileKind::Saving
                  : kind == kindWord(SaveFileKind::Keeping) ? SaveFileKind::Keeping
                                                            : SaveFileKind::Adding,
                  name.mid(match.capturedStart(3)), match.captured(3) == thisSpace(), process};
}

QString targetOfTemporary(const QString& path) {
  const std::optional<SaveFile> file = saveFileOf(path);
  return file ? file->target : QString();
}

}  // namespace platform

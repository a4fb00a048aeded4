#include "core/SaveFileNames.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kRandomLength = 6;
// Linux hands out process numbers below this.
constexpr qint64 kProcessNumberLimit = qint64(1) << 22;

// The numbers are written without leading zeros, so each has exactly one spelling.
const QRegularExpression& saveFilePattern() {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(
          QStringLiteral("(.+)\\.kestrova-(saving|keeping|adding|placing)-"
                         "(([0-9a-f]{8})-([0-9a-f]{8})-(0|[1-9][0-9]{0,19})-([1-9][0-9]{0,6}))-"
                         "[A-Za-z0-9]{%1}")
              .arg(kRandomLength)),
      QRegularExpression::DotMatchesEverythingOption);
  return pattern;
}

const QString& kindWord(SaveFileKind kind) {
  static const QString words[] = {QStringLiteral("saving"), QStringLiteral("keeping"),
                                  QStringLiteral("adding"), QStringLiteral("placing")};
  return words[int(kind)];
}

// Eight hexadecimal digits: enough to tell the computers of one school apart, and short enough
// that a save's name leaves the target's name its room on the disk.
QString digest(const QByteArray& bytes) {
  return QString::fromLatin1(
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8));
}

// A computer without a machine id is known by its host name.
const QString& thisComputer() {
  static const QString computer = digest(QSysInfo::machineUniqueId().isEmpty()
                                             ? QSysInfo::machineHostName().toUtf8()
                                             : QSysInfo::machineUniqueId());
  return computer;
}

const QString& thisStart() {
  static const QString start = digest(QSysInfo::bootUniqueId());
  return start;
}

// Processes of another process number space may carry the same numbers as those of this one.
const QString& thisSpace() {
  static const QString space = [] {
    struct stat status {};
    return QString::number(::stat("/proc/self/ns/pid", &status) == 0 ? quint64(status.st_ino)
                                                                       : 0);
  }();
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

SaveMaker makerOf(const QRegularExpressionMatch& match) {
  if (match.capturedView(4) != thisComputer()) {
    return SaveMaker::Elsewhere;
  }
  if (match.capturedView(5) != thisStart()) {
    return SaveMaker::EarlierStart;
  }
  return match.capturedView(6) == thisSpace() ? SaveMaker::ThisStart : SaveMaker::Elsewhere;
}

}  // namespace

QString newSaveName() {
  return thisComputer() + u'-' + thisStart() + u'-' + thisSpace() + u'-' +
         QString::number(::getpid()) + u'-' + randomLetters();
}

QString saveFilePath(const QString& targetPath, SaveFileKind kind, const QString& save) {
  return targetPath + QStringLiteral(".kestrova-") + kindWord(kind) + u'-' + save;
}

std::optional<SaveFile> saveFileOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const QString name = path.mid(slash + 1);
  const QRegularExpressionMatch match = saveFilePattern().match(name);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  bool spaceOk = false;
  match.captured(6).toULongLong(&spaceOk);
  const qint64 process = match.captured(7).toLongLong();
  if (!spaceOk || process >= kProcessNumberLimit) {
    return std::nullopt;
  }
  SaveFileKind kind = SaveFileKind::Saving;
  while (kindWord(kind) != match.capturedView(2)) {
    kind = SaveFileKind(int(kind) + 1);
  }
  return SaveFile{path, path.left(slash + 1) + match.captured(1), kind,
                  name.mid(match.capturedStart(3)), makerOf(match), process};
}

}  // namespace platform

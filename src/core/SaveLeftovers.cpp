#include "core/SaveLeftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kMarker = QStringLiteral(".kestrova-saving-");
constexpr int kRandomLength = 6;
constexpr int kMostHostLength = 64;
// Linux hands out process numbers below this.
constexpr qint64 kProcessNumberLimit = qint64(1) << 22;
// A save takes seconds, even on a slow network share: one whose files were last written a day ago
// has ended, whichever computer made it and whether or not its process number was handed out
// again. A day also leaves room for the clocks of two computers that disagree.
constexpr qint64 kLeftoverAgeSeconds = 24 * 60 * 60;

// The numbers are written without leading zeros, so each has exactly one spelling.
const QRegularExpression& temporaryPattern() {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(
          QStringLiteral("(.+)\\.kestrova-saving-([A-Za-z0-9_]{1,%1})-(0|[1-9][0-9]{0,19})-"
                         "([1-9][0-9]{0,6})-[A-Za-z0-9]{%2}")
              .arg(kMostHostLength)
              .arg(kRandomLength)),
      QRegularExpression::DotMatchesEverythingOption);
  return pattern;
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

const QString& thisProcess() {
  static const QString identity = hostName() + u'-' + QString::number(processSpace()) + u'-';
  return identity;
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

struct Temporary {
  QString target;
  QString host;
  quint64 space = 0;
  qint64 process = 0;
};

std::optional<Temporary> parseTemporary(const QString& name) {
  const QRegularExpressionMatch match = temporaryPattern().match(name);
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  bool spaceOk = false;
  Temporary temporary{match.captured(1), match.captured(2),
                      match.captured(3).toULongLong(&spaceOk), match.captured(4).toLongLong()};
  if (!spaceOk || temporary.process >= kProcessNumberLimit) {
    return std::nullopt;
  }
  return temporary;
}

// A process of this computer and process number space that can no longer finish its save: gone,
// or this very process, which removes its leftovers before it saves anything.
bool hasEnded(const Temporary& temporary) {
  if (temporary.host + u'-' + QString::number(temporary.space) + u'-' != thisProcess()) {
    return false;
  }
  if (temporary.process == ::getpid()) {
    return true;
  }
  return ::kill(static_cast<pid_t>(temporary.process), 0) != 0 && errno == ESRCH;
}

// An ordinary file, not a link, and how long ago it was last written.
std::optional<qint64> plainFileAge(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return QDateTime::currentSecsSinceEpoch() - qint64(status.st_mtime);
}

}  // namespace

QString temporaryPathFor(const QString& targetPath) {
  return targetPath + kMarker + thisProcess() + QString::number(::getpid()) + u'-' +
         randomLetters();
}

QString targetOfTemporary(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const std::optional<Temporary> temporary = parseTemporary(path.mid(slash + 1));
  return temporary ? path.left(slash + 1) + temporary->target : QString();
}

void removeLeftovers(const QString& folder) {
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("*") + kMarker + QStringLiteral("*")},
                    QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const std::optional<Temporary> temporary = parseTemporary(name);
    const QString path = dir.filePath(name);
    const std::optional<qint64> age = plainFileAge(path);
    if (temporary && age && (*age > kLeftoverAgeSeconds || hasEnded(*temporary))) {
      ::unlink(QFile::encodeName(path).constData());
    }
  }
}

}  // namespace platform

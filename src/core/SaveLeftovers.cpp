#include "core/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kMarker = QStringLiteral(".kestrova-saving-");
constexpr int kRandomLength = 6;

const QRegularExpression& temporaryPattern() {
  static const QRegularExpression pattern(
      QStringLiteral("^(.+)\\.kestrova-saving-([0-9]{1,10})-[A-Za-z0-9]{6}$"),
      QRegularExpression::DotMatchesEverythingOption);
  return pattern;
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

// A process that can no longer finish its save: gone, or this very process, which removes its
// leftovers before it saves anything.
bool isFinished(qint64 pid) {
  if (pid == ::getpid()) {
    return true;
  }
  return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
         ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool isPlainFile(const QString& path) {
  struct stat status {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

QString temporaryPathFor(const QString& targetPath) {
  return targetPath + kMarker + QString::number(::getpid()) + u'-' + randomLetters();
}

QString targetOfTemporary(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  const QRegularExpressionMatch match = temporaryPattern().match(path.mid(slash + 1));
  return match.hasMatch() ? path.left(slash + 1) + match.captured(1) : QString();
}

void removeLeftovers(const QString& folder) {
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QStringLiteral("*") + kMarker + QStringLiteral("*")},
                    QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const QRegularExpressionMatch match = temporaryPattern().match(name);
    const QString path = dir.filePath(name);
    if (match.hasMatch() && isFinished(match.captured(2).toLongLong()) && isPlainFile(path)) {
      ::unlink(QFile::encodeName(path).constData());
    }
  }
}

}  // namespace platform

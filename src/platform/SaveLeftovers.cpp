/*
 * Names the temporary files a save writes beside its target and maps such a name back to that
 * target. The pattern has to match exactly what temporaryPathFor builds, so the marker, the
 * pattern and kRandomLength change together.
 */
#include "platform/SaveLeftovers.h"

#include <QRandomGenerator>
#include <QRegularExpression>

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

}  // namespace

QString temporaryPathFor(const QString& targetPath) {
  return targetPath + kMarker + QString::number(::getpid()) + u'-' + randomLetters();
}

QString targetOfTemporary(const QString& path) {
  const qsizetype slash = path.lastIndexOf(u'/');
  // Only the last path segment is matched. With no slash, the index is -1 and the prefix is empty.
  // Example: "/d/a.txt.kestrova-saving-812-Qx7bK2" gives "/d/a.txt".
  const QRegularExpressionMatch match = temporaryPattern().match(path.mid(slash + 1));
  return match.hasMatch() ? path.left(slash + 1) + match.captured(1) : QString();
}

}  // namespace platform

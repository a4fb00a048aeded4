#include "core/AttendanceListFile.h"

#include "core/DateCaptions.h"

namespace signin {

namespace {

// Room for the date, the fixed words and a save's temporary suffix within the 255 bytes a file
// name may have, even when every character of the class name takes three bytes on disk.
constexpr qsizetype kMaxClassNameLength = 50;

bool refusedInFileName(QChar c) {
  // Refused by the file systems a teacher copies lists to, separators of both kinds included.
  static const QString refused = QStringLiteral("/\\:*?\"<>|");
  return c.category() == QChar::Other_Control || refused.contains(c);
}

// A line break inside a name (a stored file can hold one) would split the list's lines; the
// break is written as one blank instead.
QString oneLine(const QString& text) {
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line;
}

}  // namespace

QString MonthPrepForSave(const QString& monthCaption) {
  for (int month = 1; month <= 12; ++month) {
    if (monthCaption == datedisplay::englishMonthName(month)) {
      return datedisplay::monthNumber(month);
    }
  }
  return monthCaption;
}

QString fileNameSafe(const QString& className) {
  QString safe;
  safe.reserve(className.size());
  for (QChar c : className) {
    safe.append(refusedInFileName(c) ? QChar(u'_') : c);
  }
  qsizetype dots = 0;
  while (dots < safe.size() && safe.at(dots) == u'.') {
    ++dots;
  }
  safe.remove(0, dots);
  if (safe.size() > kMaxClassNameLength) {
    qsizetype cut = kMaxClassNameLength;
    if (safe.at(cut - 1).isHighSurrogate()) {
      --cut;  // never split a character in two
    }
    safe.truncate(cut);
  }
  return safe;
}

QString attendanceListFileName(const QString& className, const QString& month, int day, int year) {
  return QStringLiteral("AttendanceList- %1_%2 %3 %4.txt")
      .arg(fileNameSafe(className), month, QString::number(day), QString::number(year));
}

QStringList attendanceListLines(const QString& className, const QStringList& absent,
                                const QStringList& present) {
  QStringList lines{oneLine(className), QStringLiteral("Absent Students Today"), QString()};
  for (const QString& name : absent) {
    lines += oneLine(name);
  }
  lines += {QString(), QStringLiteral("Present Students Today"), QString()};
  for (const QString& name : present) {
    lines += oneLine(name);
  }
  lines += QString();
  return lines;
}

}  // namespace signin

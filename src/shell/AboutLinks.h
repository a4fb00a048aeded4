#pragma once

#include <QDir>
#include <QString>
#include <QUrl>

// The two addresses the about box opens. They are fixed here and never taken from a label's
// text, so nothing shown on screen can change what is opened.
namespace shell {

// The sounds were made with a short Python script, so the credit goes to Python.
inline QUrl soundProviderAddress() { return QUrl(QStringLiteral("https://www.python.org/")); }

// The program's own page is shipped beside the program.
inline QUrl makerPageAddress(const QString& programFolder) {
  return QUrl::fromLocalFile(QDir(programFolder).filePath(QStringLiteral("Kestrova.html")));
}

}  // namespace shell

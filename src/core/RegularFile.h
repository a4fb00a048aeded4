#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the file at the path when it is an ordinary file, links followed. Anything else
// that may stand there (a folder, a pipe, a device such as /dev/zero) reads as no bytes, as a
// missing or unreadable file does: reading it could wait for ever or never end.
// A file larger than kMostBytesRead reads as no bytes too: no value file of the program is
// anywhere near that size, and reading one could take more memory than the computer has.
inline constexpr qsizetype kMostBytesRead = qsizetype(64) << 20;
QByteArray readRegularFile(const QString& path);

}  // namespace platform

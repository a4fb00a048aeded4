#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the file at the path when it is an ordinary file, links followed. Anything else
// that may stand there (a folder, a pipe, a device such as /dev/zero) reads as no bytes, as a
// missing or unreadable file does: reading it could wait for ever or never end.
// A file larger than kMostBytesRead reads as no bytes too: no value file of the program comes near
// 1 KB, and every field of a larger one would be handed to the windows that read it, which then
// take longer than a second to open (bench/LargeValueFileBench.cpp).
inline constexpr qsizetype kMostBytesRead = qsizetype(64) << 10;
QByteArray readRegularFile(const QString& path);

}  // namespace platform

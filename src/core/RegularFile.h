#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the file at the path when it is an ordinary file, links followed. Anything else
// that may stand there (a folder, a pipe, a device such as /dev/zero) reads as no bytes, as a
// missing or unreadable file does: reading it could wait for ever or never end.
QByteArray readRegularFile(const QString& path);

}  // namespace platform

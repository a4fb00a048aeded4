#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The roster and list files are 8-bit text in Windows-1252, as they always were. A file that is
// valid UTF-8 and holds bytes above 127 is read as UTF-8; text that Windows-1252 cannot hold is
// written as UTF-8 so that no character is ever lost.
QString decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text);

}  // namespace platform

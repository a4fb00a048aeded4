#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace platform {

namespace {

bool isPlainAscii(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString fromWindows1252(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(bytes);
}

bool isValidUtf8(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder reports an error only after it has actually produced the text.
  const QString decoded = utf8.decode(bytes);
  return !utf8.hasError();
}

}  // namespace

QString decodeText(const QByteArray& bytes) {
  if (isPlainAscii(bytes)) {
    return QString::fromLatin1(bytes);
  }
  if (isValidUtf8(bytes)) {
    return QString::fromUtf8(bytes);
  }
  return fromWindows1252(bytes);
}

QByteArray encodeText(const QString& text) {
  QStringEncoder encoder("windows-1252");
  const QByteArray encoded = encoder.encode(text);
  // UTF-8 is written when the code page cannot hold a character, and also when its bytes would
  // happen to read as UTF-8 ("É’" is C9 92): either way the reader then gets the text back.
  if (!encoder.hasError() && fromWindows1252(encoded) == text &&
      (isPlainAscii(encoded) || !isValidUtf8(encoded))) {
    return encoded;
  }
  // The reader drops a byte-order mark that opens a UTF-8 file, so text that itself begins with
  // U+FEFF is written behind a mark of its own.
  QByteArray utf8 = text.toUtf8();
  if (text.startsWith(QChar::ByteOrderMark)) {
    utf8.prepend("\xEF\xBB\xBF");
  }
  return utf8;
}

}  // namespace platform

/*
 * Turns the bytes of text files into strings and back again. Reading tries plain ASCII, then
 * strict UTF-8, then Windows-1252. Writing uses Windows-1252 unless that would change the text,
 * and UTF-8 otherwise.
 */
#include "platform/CodePage.h"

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

}  // namespace

QString decodeText(const QByteArray& bytes) {
  // ASCII bytes read the same in all three encodings, so Latin-1 decodes them directly.
  if (isPlainAscii(bytes)) {
    return QString::fromLatin1(bytes);
  }
  // Stateless makes an incomplete sequence at the end an error, so truncated UTF-8 falls through
  // to Windows-1252.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString asUtf8 = utf8.decode(bytes);
  if (!utf8.hasError()) {
    return asUtf8;
  }
  // Any bytes that are not valid UTF-8 are read as Windows-1252.
  return fromWindows1252(bytes);
}

QByteArray encodeText(const QString& text) {
  QStringEncoder encoder("windows-1252");
  const QByteArray encoded = encoder.encode(text);
  // A character the code page cannot hold would come back changed: keep it by writing UTF-8.
  if (!encoder.hasError() && fromWindows1252(encoded) == text) {
    return encoded;
  }
  return text.toUtf8();
}

}  // namespace platform

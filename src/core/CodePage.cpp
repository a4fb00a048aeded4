#include "core/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace platform {

namespace {

bool isPlainAscii(const QByteArray& bytes) {
  // Eight bytes at a time: a file of megabytes is checked in a blink.
  constexpr quint64 kHighBits = 0x8080808080808080ULL;
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  for (; i + 8 <= size; i += 8) {
    quint64 word;
    std::memcpy(&word, data + i, sizeof word);
    if (word & kHighBits) {
      return false;
    }
  }
  for (; i < size; ++i) {
    if (static_cast<unsigned char>(data[i]) >= 0x80) {
      return false;
    }
  }
  return true;
}

QString fromWindows1252(const QByteArray& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(bytes);
}

// Valid by the same decoder the reader uses, so that writer and reader never disagree.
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
  // One pass: the text as UTF-8 when that is what the bytes are.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8.decode(bytes);
  return utf8.hasError() ? fromWindows1252(bytes) : decoded;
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

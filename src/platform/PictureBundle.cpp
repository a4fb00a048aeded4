#include "platform/PictureBundle.h"

#include <QResource>

#include <cstring>

namespace platform {

namespace {

// A bundle: the magic and the number of pictures, then for each picture its key's length and
// UTF-8 bytes, its width and height in pixels, its image format, its device pixel ratio, and its
// rows of pixels top to bottom. Numbers are in the byte order of the machine that built the
// program, which is the machine that reads them.
constexpr char kMagic[4] = {'K', 'P', 'B', '1'};
constexpr int kBytesPerPixel = 4;
constexpr int kLargestSide = 1 << 15;  // so that a picture's byte count cannot overflow

// Keys are padded so that every number and every row of pixels starts on a 4-byte boundary.
qsizetype padding(qsizetype keyLength) { return -keyLength & 3; }

bool isBundledFormat(quint32 format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// Reads the bundle's numbers and names in turn; a read past the end fails and stays failed.
class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

  template <class T>
  T number() {
    T value{};
    if (const char* at = take(sizeof value)) {
      std::memcpy(&value, at, sizeof value);
    }
    return value;
  }
  const char* take(qsizetype count) {
    if (m_failed || count < 0 || count > m_bytes.size() - m_offset) {
      m_failed = true;
      return nullptr;
    }
    const char* at = m_bytes.constData() + m_offset;
    m_offset += count;
    return at;
  }
  bool atEnd() const { return m_offset == m_bytes.size(); }
  bool failed() const { return m_failed; }
  qsizetype offset() const { return m_offset; }

 private:
  const QByteArray& m_bytes;
  qsizetype m_offset = 0;
  bool m_failed = false;
};

template <class T>
void append(QByteArray& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

PictureBundle::PictureBundle(QByteArray bytes) : m_bytes(std::move(bytes)) {
  Reader reader(m_bytes);
  const char* magic = reader.take(sizeof kMagic);
  if (magic == nullptr || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    return;
  }
  const auto count = reader.number<quint32>();
  QHash<QString, Entry> entries;
  for (quint32 i = 0; i < count && !reader.failed(); ++i) {
    const auto keyLength = reader.number<quint32>();
    const char* key = reader.take(keyLength);
    reader.take(padding(keyLength));
    const auto width = reader.number<quint32>();
    const auto height = reader.number<quint32>();
    const auto format = reader.number<quint32>();
    const auto ratio = reader.number<double>();
    if (reader.failed() || width == 0 || height == 0 || width > kLargestSide ||
        height > kLargestSide || !isBundledFormat(format) || !(ratio > 0)) {
      return;
    }
    const qsizetype offset = reader.offset();
    if (reader.take(qsizetype(width) * height * kBytesPerPixel) == nullptr) {
      return;
    }
    entries.insert(QString::fromUtf8(key, keyLength),
                   {offset, QSize(int(width), int(height)), QImage::Format(format), ratio});
  }
  if (reader.atEnd()) {
    m_entries = std::move(entries);
  }
}

PictureBundle PictureBundle::builtIn() {
  const QResource resource(QStringLiteral(":/start/start-pictures.bin"));
  return PictureBundle(resource.isValid() ? resource.uncompressedData() : QByteArray());
}

QByteArray PictureBundle::pack(const QList<std::pair<QString, QImage>>& pictures) {
  QByteArray bytes(kMagic, sizeof kMagic);
  append(bytes, quint32(pictures.size()));
  for (const auto& [key, picture] : pictures) {
    const QImage image = isBundledFormat(picture.format())
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray name = key.toUtf8();
    append(bytes, quint32(name.size()));
    bytes.append(name);
    bytes.append(padding(name.size()), '\0');
    append(bytes, quint32(image.width()));
    append(bytes, quint32(image.height()));
    append(bytes, quint32(image.format()));
    append(bytes, double(image.devicePixelRatio()));
    for (int y = 0; y < image.height(); ++y) {
      bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                   qsizetype(image.width()) * kBytesPerPixel);
    }
  }
  return bytes;
}

QImage PictureBundle::image(const QString& key) const {
  const auto found = m_entries.constFind(key);
  if (found == m_entries.constEnd()) {
    return {};
  }
  const Entry& entry = found.value();
  const char* pixels = m_bytes.constData() + entry.offset;
  QImage image;
  if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0) {
    // The image draws from the bundle's own bytes, which it keeps alive, and copies them only
    // if it is ever painted on.
    auto* kept = new QByteArray(m_bytes);
    image = QImage(
        reinterpret_cast<const uchar*>(pixels), entry.pixels.width(), entry.pixels.height(),
        entry.pixels.width() * kBytesPerPixel, entry.format,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
  } else {
    image = QImage(entry.pixels, entry.format);
    if (image.isNull()) {  // no memory for it
      return {};
    }
    std::memcpy(image.bits(), pixels, image.sizeInBytes());
  }
  image.setDevicePixelRatio(entry.ratio);
  return image;
}

}  // namespace platform

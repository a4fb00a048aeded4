#include "platform/PictureBundle.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using platform::PictureBundle;

QImage patterned(QSize pixels, QImage::Format format, qreal ratio) {
  QImage image(pixels, format);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const int alpha = format == QImage::Format_RGB32 ? 255 : (x * 40 + y) % 256;
      image.setPixel(x, y, qPremultiply(qRgba(x * 30, y * 50, (x + y) * 20, alpha)));
    }
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

// Pictures come out of a bundle as they went in: pixels, format and screen scale, whether the
// bundle's bytes lie on a 4-byte boundary or not, and for as long as the picture is kept.
TEST(PictureBundle, GivesBackEachPictureAsPacked) {
  const QImage opaque = patterned({7, 3}, QImage::Format_RGB32, 1);
  const QImage seeThrough = patterned({5, 4}, QImage::Format_ARGB32_Premultiplied, 2);
  const QList<std::pair<QString, QImage>> pictures{{"a@7x3@1", opaque}, {"b@5x4@2", seeThrough}};
  const QByteArray shifted = 'x' + PictureBundle::pack(pictures);
  for (const bool aligned : {true, false}) {
    QImage taken[2];
    {
      // Aligned, the bundle owns its bytes alone, and goes before the pictures taken from it.
      const PictureBundle bundle(aligned ? PictureBundle::pack(pictures)
                                         : QByteArray::fromRawData(shifted.constData() + 1,
                                                                   shifted.size() - 1));
      ASSERT_EQ(bundle.size(), 2);
      taken[0] = bundle.image("a@7x3@1");
      taken[1] = bundle.image("b@5x4@2");
      EXPECT_TRUE(bundle.image("c@1x1@1").isNull());
      EXPECT_FALSE(bundle.contains("c@1x1@1"));
    }
    for (const auto& [out, in] : {std::pair(taken[0], opaque), std::pair(taken[1], seeThrough)}) {
      EXPECT_EQ(out.format(), in.format());
      EXPECT_EQ(out.devicePixelRatio(), in.devicePixelRatio());
      EXPECT_TRUE(out == in);
    }
  }
}

// A bundle that is cut short anywhere, or is something else, holds nothing rather than pixels
// read from past its end.
TEST(PictureBundle, BytesThatAreNotAWholeBundleHoldNothing) {
  const QByteArray whole = PictureBundle::pack(
      {{"a", patterned({3, 2}, QImage::Format_RGB32, 1)},
       {"b", patterned({2, 2}, QImage::Format_ARGB32_Premultiplied, 1)}});
  for (qsizetype length = 0; length < whole.size(); ++length) {
    const PictureBundle bundle(whole.left(length));
    EXPECT_EQ(bundle.size(), 0) << length;
    EXPECT_TRUE(bundle.image("a").isNull()) << length;
  }
  QByteArray otherMagic = whole;
  otherMagic[0] = 'X';
  EXPECT_EQ(PictureBundle(otherMagic).size(), 0);
  EXPECT_EQ(PictureBundle(whole + QByteArray(3, '\0')).size(), 0);
  EXPECT_EQ(PictureBundle(whole).size(), 2);
}

}  // namespace

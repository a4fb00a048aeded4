#include "platform/Pictures.h"
#include "support/SvgImages.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using platform::Pictures;
using testing_support::differingPixels;
using testing_support::drawnFromSvg;
using testing_support::pixelsOf;

// Collects the warnings logged while it lives.
class WarningLog {
 public:
  WarningLog() {
    s_log = this;
    m_previous = qInstallMessageHandler(&WarningLog::handle);
  }
  ~WarningLog() {
    qInstallMessageHandler(m_previous);
    s_log = nullptr;
  }
  QStringList warnings;

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
      s_log->warnings.append(message);
    }
  }
  static inline WarningLog* s_log = nullptr;
  QtMessageHandler m_previous;
};

// On a scaled screen a picture is drawn from the SVG at the screen's own pixels, never stretched
// from a smaller one, and still takes exactly its size in the layout.
TEST(Pictures, RendersAtTheScreensPixelsAndTakesItsOwnSize) {
  const QSize size(166, 31);  // a name tag
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    Pictures pictures;
    const QPixmap pixmap = pictures.pixmap("Attendance-tag", size, ratio);
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.size(), pixels) << ratio;
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(pixels) / ratio) << ratio;
    EXPECT_EQ(differingPixels(pixelsOf(pixmap),
                              drawnFromSvg("Attendance-tag", pixels, QSizeF(size) * ratio)),
              0)
        << ratio;
  }
}

// Whether a worker rendered a picture ahead of need or the window asked for it first, the same
// pixels are drawn: asking for one that is still rendering waits for it.
TEST(Pictures, APreparedPictureIsTheOneRenderedOnDemand) {
  const QList<platform::PictureSize> board{{"Attendance-background", {783, 585}},
                                           {"Attendance-zone", {299, 217}},
                                           {"Attendance-plate", {134, 31}},
                                           {"mark-present", {34, 31}}};
  for (const qreal ratio : {1.0, 2.0}) {
    Pictures prepared;
    Pictures onDemand;
    prepared.prepare(board, ratio);
    for (const platform::PictureSize& picture : board) {
      EXPECT_TRUE(prepared.isPrepared(picture.name, picture.size, ratio)) << qPrintable(picture.name);
      EXPECT_FALSE(onDemand.isPrepared(picture.name, picture.size, ratio)) << qPrintable(picture.name);
      EXPECT_FALSE(prepared.isPrepared(picture.name, picture.size, ratio + 1)) << qPrintable(picture.name);
    }
    // The first asks straight away, most likely while the workers are still rendering.
    for (const platform::PictureSize& picture : board) {
      const QPixmap ready = prepared.pixmap(picture.name, picture.size, ratio);
      EXPECT_EQ(ready.devicePixelRatio(), ratio);
      EXPECT_EQ(differingPixels(pixelsOf(ready),
                                pixelsOf(onDemand.pixmap(picture.name, picture.size, ratio))),
                0)
          << qPrintable(picture.name) << " at " << ratio;
    }
    prepared.finishPreparing();
    EXPECT_TRUE(prepared.missing().isEmpty());
  }
}

// A window asking for a picture that does not exist draws nothing there, and the log says which
// picture it was, once, however often and however it is asked for.
TEST(Pictures, AMissingPictureIsLoggedOnceByName) {
  WarningLog log;
  Pictures pictures;
  pictures.prepare({{"Attendance-gone", {20, 10}}}, 1);
  const QPixmap pixmap = pictures.pixmap("Attendance-gone", {20, 10}, 1);
  pictures.pixmap("Attendance-gone", {20, 10}, 1);
  pictures.pixmap("Attendance-gone", {40, 10}, 2);
  pictures.pixmap("Attendance-tag", {166, 31}, 1);

  ASSERT_EQ(log.warnings.size(), 1) << qPrintable(log.warnings.join('\n'));
  EXPECT_TRUE(log.warnings.first().contains("\"Attendance-gone\"")) << qPrintable(log.warnings[0]);
  EXPECT_EQ(pictures.missing(), QSet<QString>{"Attendance-gone"});
  EXPECT_EQ(pixmap.size(), QSize(20, 10));
  const QImage image = pixelsOf(pixmap);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
    }
  }
}

}  // namespace

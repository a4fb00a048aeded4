// Renders the pictures the program shows as it starts, for every device pixel ratio it keeps
// them for, into the bundle that the build compiles into the program. It renders them with the
// program's own code on this machine's fonts, so they are the pixels the program would render.
// A font the pictures' texts ask for that this machine lacks would be drawn in another one, and
// the program would carry that look for good: the tool then fails the build instead.
// Usage: kestrova-prerender BUNDLE

#include "platform/PictureBundle.h"
#include "platform/RenderedPicture.h"
#include "platform/StartPictures.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// The Debian package that provides the font the pictures are drawn in.
constexpr const char* kFontPackage = "fonts-liberation2";

// True when every font family the start pictures' texts ask for is the one this machine draws
// them in; otherwise says which is missing.
bool haveTheirFonts() {
  QStringList asked;
  for (const platform::PictureSize& picture : platform::startPictures()) {
    for (const QString& family : platform::pictureFontFamilies(picture.name)) {
      if (!asked.contains(family)) {
        asked.append(family);
      }
    }
  }
  bool found = true;
  for (const QString& family : asked) {
    const QString drawnIn = QFontInfo(QFont(family)).family();
    if (drawnIn != family) {
      const QString instead =
          drawnIn.isEmpty() ? QStringLiteral("it has no fonts at all")
                            : QStringLiteral("it would draw them in \"%1\"").arg(drawnIn);
      std::fprintf(stderr,
                   "kestrova-prerender: the start pictures' texts are set in the font \"%s\", "
                   "which this machine does not have (%s). Install it (on Debian and Ubuntu: "
                   "the package %s) and build again.\n",
                   qPrintable(family), qPrintable(instead), kFontPackage);
      found = false;
    }
  }
  return found;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the fonts, as the program has them
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrova-prerender BUNDLE\n");
    return 2;
  }
  if (!haveTheirFonts()) {
    return 1;
  }
  QList<std::pair<QString, QImage>> pictures;
  for (const qreal ratio : platform::kReadyRatios) {
    for (const platform::PictureSize& picture : platform::startPictures()) {
      platform::RenderedPicture rendered =
          platform::renderPicture(picture.name, picture.size, ratio);
      if (!rendered.found) {
        std::fprintf(stderr, "kestrova-prerender: no picture named %s\n",
                     qPrintable(picture.name));
        return 1;
      }
      pictures.append(
          {platform::pictureKey(picture.name, picture.size, ratio), std::move(rendered.image)});
    }
  }
  QSaveFile bundle(QString::fromLocal8Bit(argv[1]));
  const QByteArray bytes = platform::PictureBundle::pack(pictures);
  if (!bundle.open(QIODevice::WriteOnly) || bundle.write(bytes) != bytes.size() ||
      !bundle.flush() || !bundle.commit()) {
    std::fprintf(stderr, "kestrova-prerender: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

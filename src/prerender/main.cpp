// Renders the pictures the program shows as it starts, for every device pixel ratio it keeps
// them for, into the bundle that the build compiles into the program. It renders them with the
// program's own code on this machine's fonts, so they are the pixels the program would render.
// Usage: kestrova-prerender BUNDLE

#include "platform/PictureBundle.h"
#include "platform/RenderedPicture.h"
#include "platform/StartPictures.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the fonts, as the program has them
  if (argc != 2) {
    std::fprintf(stderr, "usage: kestrova-prerender BUNDLE\n");
    return 2;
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

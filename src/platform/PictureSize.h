#pragma once

#include <QSize>
#include <QString>

namespace platform {

// A picture at a size in the layout's pixels, before any scaling of the screen.
struct PictureSize {
  QString name;
  QSize size;
};

}  // namespace platform

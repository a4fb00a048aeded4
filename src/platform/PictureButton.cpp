/*
 * A Picture whose only difference is the pointing-hand cursor shown over it.
 */
#include "platform/PictureButton.h"

namespace platform {

PictureButton::PictureButton(QWidget* parent, const QString& name, Pictures& pictures,
                             const QString& picture)
    : Picture(parent, name, pictures, picture) {
  setCursor(Qt::PointingHandCursor);
}

}  // namespace platform

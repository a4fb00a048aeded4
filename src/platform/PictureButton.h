#pragma once

#include "platform/Picture.h"

namespace platform {

// A picture that acts as a button: its text is part of the picture. It shows a pointing hand
// so children can see that it can be pressed.
class PictureButton : public Picture {
  Q_OBJECT

 public:
  PictureButton(QWidget* parent, const QString& name, Pictures& pictures, const QString& picture);
};

}  // namespace platform

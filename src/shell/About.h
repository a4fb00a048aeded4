#pragma once

#include "platform/Form.h"

class QLabel;

namespace platform {
class PictureButton;
}

namespace shell {

// Names the program and its version, credits the sounds and points the teacher to the program's
// own page, which is shipped beside it.
class About : public platform::Form {
  Q_OBJECT

 public:
  explicit About(platform::Program& program);

  QLabel* Label1;
  QLabel* LinkToSite;
  platform::PictureButton* ExitButton;
};

}  // namespace shell

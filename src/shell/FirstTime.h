#pragma once

#include "platform/Form.h"

namespace platform {
class PictureButton;
}

namespace shell {

// Greets a teacher whose class has no students yet and offers to open the roster editor.
class FirstTime : public platform::Form {
  Q_OBJECT

 public:
  explicit FirstTime(platform::Program& program);

  platform::PictureButton* YesButton;
  platform::PictureButton* NoButton;

 private:
  void YesButtonClick();
  void NoButtonClick();
};

}  // namespace shell

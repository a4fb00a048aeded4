#pragma once

#include "platform/Form.h"

class QLabel;

namespace platform {
class PictureButton;
}

namespace shell {

// Names the program and its version, credits the sounds and invites the teacher to its page.
class About : public platform::Form {
  Q_OBJECT

 public:
  explicit About(platform::Program& program);

  QLabel* Label1;
  QLabel* LinkToSite;
  platform::PictureButton* ExitButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace shell

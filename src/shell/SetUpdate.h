#pragma once

#include "shell/NoticeWindow.h"

namespace shell {

// Confirms that the roster was saved; its OK leads back to the main menu.
class SetUpdate : public NoticeWindow {
  Q_OBJECT

 public:
  explicit SetUpdate(platform::Program& program);

 protected:
  void beforeClosing() override;
};

}  // namespace shell

#pragma once

#include "shell/NoticeWindow.h"

namespace platform {
class Picture;
}

namespace shell {

// Explains the board's three marks to the class.
class Legend : public NoticeWindow {
  Q_OBJECT

 public:
  explicit Legend(platform::Program& program);

  platform::Picture* no1;
  platform::Picture* yes1;
  platform::Picture* note0;
};

}  // namespace shell

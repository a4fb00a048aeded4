#pragma once

#include "shell/NoticeWindow.h"

namespace shell {

class SaveFailed : public NoticeWindow {
  Q_OBJECT

 public:
  explicit SaveFailed(platform::Program& program);
};

}  // namespace shell

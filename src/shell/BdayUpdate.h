/*
 * Declares a notice whose OK button only closes it.
 */
#pragma once

#include "shell/NoticeWindow.h"

namespace shell {

class BdayUpdate : public NoticeWindow {
  Q_OBJECT

 public:
  explicit BdayUpdate(platform::Program& program);
};

}  // namespace shell

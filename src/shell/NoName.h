/*
 * Declares a notice whose OK button only closes it.
 */
#pragma once

#include "shell/NoticeWindow.h"

namespace shell {

class NoName : public NoticeWindow {
  Q_OBJECT

 public:
  explicit NoName(platform::Program& program);
};

}  // namespace shell

#pragma once

#include "shell/NoticeWindow.h"

namespace signin {

// The hand-in reminder a student sees after saying they have a bus note.
class Result : public shell::NoticeWindow {
  Q_OBJECT

 public:
  explicit Result(platform::Program& program);
};

}  // namespace signin

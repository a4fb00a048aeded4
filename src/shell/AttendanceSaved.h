#pragma once

#include "shell/NoticeWindow.h"

class QLabel;

namespace shell {

// Confirms that the day's attendance list was written.
class AttendanceSaved : public NoticeWindow {
  Q_OBJECT

 public:
  explicit AttendanceSaved(platform::Program& program);

  void load() override;

  QLabel* FileSavedAs;

 protected:
  void beforeClosing() override;
};

}  // namespace shell

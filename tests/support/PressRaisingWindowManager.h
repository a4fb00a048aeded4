#pragma once

#include <QObject>

namespace testing_support {

// Does what a window manager does at every press of the left button: puts the window under the
// pointer on top and makes it the active window, before the program sees the press. The second
// press of a double click counts, whichever window it lands on. Qt's offscreen platform has no
// window manager. Works while it lives.
class PressRaisingWindowManager : public QObject {
 public:
  PressRaisingWindowManager();
  ~PressRaisingWindowManager() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace testing_support

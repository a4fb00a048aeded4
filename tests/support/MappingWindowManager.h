#pragma once

#include <QObject>

namespace testing_support {

// Does what a window manager does with a window that it maps: puts it on top and makes it the
// active window. Qt's offscreen platform has none. A window learns that it is on screen from its
// first expose, which comes after the manager has mapped it, so this acts on that expose before
// the window and the program see it. Works while it lives.
class MappingWindowManager : public QObject {
 public:
  MappingWindowManager();
  ~MappingWindowManager() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace testing_support

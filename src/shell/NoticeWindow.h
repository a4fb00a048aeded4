#pragma once

#include "platform/Form.h"

#include <QRectF>

namespace platform {
class PictureButton;
}

namespace shell {

// A small notice whose background picture carries the message and whose one OK picture button
// closes it. A notice holds no state and plays no sound.
class NoticeWindow : public platform::Form {
  Q_OBJECT

 public:
  struct Design {
    QString className;
    QString caption;
    double clientWidth;
    double clientHeight;
    QString okName;
    double okLeft;
    double okTop;
  };

  NoticeWindow(platform::Program& program, const Design& design);

  platform::PictureButton* okButton() const { return m_ok; }

 protected:
  // What the notice does before it closes; most do nothing.
  virtual void beforeClosing() {}

 private:
  void okClick();

  platform::PictureButton* m_ok;
};

}  // namespace shell

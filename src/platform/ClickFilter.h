#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Gives a control the click of a button: a press of the left button on the control and its
// release there. A release that follows no press on the control, or that comes after the
// pointer was dragged off it, is no click, and a double click is one click. Every clickable label
// and picture clicks this way.
class ClickFilter : public QObject {
  Q_OBJECT

 public:
  // Watches `control` for as long as it lives.
  explicit ClickFilter(QWidget* control);

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_control;
  bool m_pressed = false;
};

}  // namespace platform

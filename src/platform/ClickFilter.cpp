#include "platform/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform {

ClickFilter::ClickFilter(QWidget* control) : QObject(control), m_control(control) {
  control->installEventFilter(this);
}

// The control takes every press and release on it, so none reaches the window behind it.
bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_control) {
    return QObject::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_pressed = true;
      }
      return true;
    case QEvent::MouseButtonDblClick:
      // Qt hands the second press of a quick double click over as this event, and to whatever
      // is under the pointer by then: a toggle that the first click put in its own place, or a
      // control that the first click uncovered by closing its window. The double click has
      // clicked once already, so neither this press nor its release clicks again.
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) {
        return true;
      }
      const bool click = m_pressed && m_control->rect().contains(mouse->position().toPoint());
      m_pressed = false;
      if (click) {
        emit clicked();
      }
      return true;
    }
    case QEvent::Hide:
      // A press on a control that went away before its release is forgotten.
      m_pressed = false;
      return false;
    default:
      return false;
  }
}

}  // namespace platform

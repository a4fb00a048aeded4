#include "support/PressRaisingWindowManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testing_support {

// Installed after the program's own watchers, so it sees each press before they do, as the
// window manager does.
PressRaisingWindowManager::PressRaisingWindowManager() {
  QCoreApplication::instance()->installEventFilter(this);
}

PressRaisingWindowManager::~PressRaisingWindowManager() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool PressRaisingWindowManager::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress ||
                     event->type() == QEvent::MouseButtonDblClick;
  if (press && watched->isWidgetType() &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    QWidget* window = static_cast<QWidget*>(watched)->window();
    window->raise();
    window->activateWindow();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace testing_support

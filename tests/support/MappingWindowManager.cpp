#include "support/MappingWindowManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWindow>

namespace testing_support {

namespace {
// Set on a window while it is on screen: a window is mapped again only after it was hidden.
constexpr char kOnScreen[] = "mappedByTheWindowManager";
}  // namespace

MappingWindowManager::MappingWindowManager() {
  QCoreApplication::instance()->installEventFilter(this);
}

MappingWindowManager::~MappingWindowManager() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool MappingWindowManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose) {
    if (auto* window = qobject_cast<QWindow*>(watched)) {
      if (window->isExposed() && !window->property(kOnScreen).toBool()) {
        window->raise();
        window->requestActivate();
      }
      window->setProperty(kOnScreen, window->isExposed());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace testing_support

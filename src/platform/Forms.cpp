#include "platform/Forms.h"

#include "platform/Form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace platform {

// A control takes the clicks on it, so a filter on its window would never see them: the one on
// the application sees every click, and the windows' hiding and exposing too.
Forms::Forms(Program& program) : m_program(program) {
  QCoreApplication::instance()->installEventFilter(this);
}

Forms::~Forms() {
  QCoreApplication::instance()->removeEventFilter(this);
  const QList<Form*> windows = m_open.values();
  m_open.clear();
  qDeleteAll(windows);
}

void Forms::adopt(Form* window, const QMetaObject* windowClass) {
  m_open.insert(windowClass, window);
}

void Forms::reveal(Form* window) {
  window->show();
  window->raise();
  window->activateWindow();
  // What a click shows is what the teacher must see after a double click too, unless it is shown
  // behind a window kept in front.
  if (m_inFrontThisEvent && m_inFront != nullptr && window != m_inFront) {
    bringForwardOnceOnScreen(window);
  } else if (m_leftReleased) {
    m_shownByClick = window;
  }
}

void Forms::keepInFrontThisEvent(Form* window) {
  m_inFront = window;
  m_inFrontThisEvent = true;
  m_waitingBehind.clear();
  QMetaObject::invokeMethod(
      this, [this] { m_inFrontThisEvent = false; }, Qt::QueuedConnection);
}

// A window that is on screen already comes forward as it is shown; one that is not yet mapped
// comes up when the window system has put it on screen, which it reports by exposing it.
void Forms::bringForwardOnceOnScreen(Form* behind) {
  QWindow* handle = behind->windowHandle();
  if (handle->isExposed()) {
    QMetaObject::invokeMethod(this, &Forms::bringForwardTheOneInFront, Qt::QueuedConnection);
    return;
  }
  m_waitingBehind.append(handle);
}

void Forms::bringForwardTheOneInFront() {
  if (m_inFront != nullptr && m_inFront->isVisible()) {
    m_inFront->raise();
    m_inFront->activateWindow();
  }
}

void Forms::centre(Form* window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  }
}

void Forms::unload(Form* window) {
  if (window != nullptr) {
    window->close();
  }
}

void Forms::unloadAllExcept(const Form* keep) {
  for (Form* window : m_open.values()) {
    if (window->objectName() != keep->objectName()) {
      unload(window);
    }
  }
}

void Forms::forget(Form* window) {
  for (auto it = m_open.begin(); it != m_open.end(); ++it) {
    if (it.value() == window) {
      m_open.erase(it);
      scheduleEndCheck();
      return;
    }
  }
}

bool Forms::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Hide:
      // Only this program's own windows: another one's hiding says nothing of them.
      if (auto* window = qobject_cast<Form*>(watched);
          window != nullptr && std::find(m_open.cbegin(), m_open.cend(), window) != m_open.cend()) {
        scheduleEndCheck();
      }
      break;
    case QEvent::Expose: {
      auto* handle = qobject_cast<QWindow*>(watched);
      if (handle != nullptr && handle->isExposed() && m_waitingBehind.removeAll(handle) > 0) {
        bringForwardTheOneInFront();
      }
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      // Only what reaches a control counts: the window system's window under a form gets the
      // second press of a double click as a plain press first, which would forget what the first
      // click showed.
      if (watched->isWidgetType()) {
        followClick(event->type(), static_cast<QMouseEvent*>(event)->button());
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// A window manager puts the window under the pointer on top at every press. The second press of
// a double click thus hides the window that the first click showed, whenever that one is not
// under the pointer, so the first click seems to have done nothing: the window comes forward
// again. A window closed or hidden meanwhile stays as it is.
void Forms::followClick(QEvent::Type type, Qt::MouseButton button) {
  if (button != Qt::LeftButton) {
    return;
  }
  switch (type) {
    case QEvent::MouseButtonPress:
      m_leftReleased = false;
      m_shownByClick = nullptr;
      break;
    case QEvent::MouseButtonRelease:
      m_leftReleased = true;
      break;
    case QEvent::MouseButtonDblClick:
      if (m_shownByClick != nullptr && m_shownByClick->isVisible()) {
        m_shownByClick->raise();
        m_shownByClick->activateWindow();
      }
      break;
    default:
      break;
  }
}

void Forms::scheduleEndCheck() {
  if (m_checkPending || m_ended) {
    return;
  }
  m_checkPending = true;
  QMetaObject::invokeMethod(this, &Forms::endIfNothingVisible, Qt::QueuedConnection);
}

void Forms::endIfNothingVisible() {
  m_checkPending = false;
  for (const Form* window : std::as_const(m_open)) {
    if (window->isVisible()) {
      return;
    }
  }
  // Only hidden windows are left: nobody can reach them any more, so the program ends.
  m_ended = true;
  for (Form* window : m_open.values()) {
    unload(window);
  }
  emit programEnded();
}

}  // namespace platform

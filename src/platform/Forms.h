#pragma once

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace platform {

class Form;
class Program;

// The set of open windows: at most one of each class, found by class. The program ends when,
// after the event being handled, no window is visible: the hidden ones are then closed too and
// programEnded is emitted. Watches the whole program's events while it lives.
class Forms : public QObject {
  Q_OBJECT

 public:
  explicit Forms(Program& program);
  ~Forms() override;

  // Creates the window when it is not open (construct, then its load step runs to the end),
  // makes it visible and brings it forward. A new window is centred on the screen. A window that
  // a click showed comes forward again when that click proves to be the first of a double click.
  template <class W>
  W* show() {
    W* window = open<W>();
    reveal(window);
    return window;
  }

  // Shows the window and keeps it in front of every window that the event being handled shows
  // after it, such as the one whose opening asked for this one. A window manager puts a window
  // on top when it maps it, which comes later than the showing: this window is brought forward
  // again once such a window is really on screen.
  template <class W>
  W* showInFront() {
    W* window = show<W>();
    keepInFrontThisEvent(window);
    return window;
  }

  // Creates the window hidden when it is not open.
  template <class W>
  W* open() {
    if (W* window = find<W>()) {
      return window;
    }
    auto* window = new W(m_program);
    adopt(window, &W::staticMetaObject);
    window->load();
    centre(window);
    return window;
  }

  // The program's first window: created, then shown unless its own load step hid it.
  template <class W>
  W* start() {
    W* window = open<W>();
    if (!window->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
      reveal(window);
    }
    return window;
  }

  // The open window of this class, or null. Never creates one.
  template <class W>
  W* find() const {
    return static_cast<W*>(m_open.value(&W::staticMetaObject));
  }

  void unload(Form* window);
  // Closes every open window, hidden ones included, but the one given.
  void unloadAllExcept(const Form* keep);
  QList<Form*> openForms() const { return m_open.values(); }
  bool ended() const { return m_ended; }

  // Called by a window as it closes or is destroyed.
  void forget(Form* window);

 signals:
  void programEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void adopt(Form* window, const QMetaObject* windowClass);
  void reveal(Form* window);
  void keepInFrontThisEvent(Form* window);
  void bringForwardOnceOnScreen(Form* behind);
  void bringForwardTheOneInFront();
  void followClick(QEvent::Type type, Qt::MouseButton button);
  void centre(Form* window);
  void scheduleEndCheck();
  void endIfNothingVisible();

  Program& m_program;
  QHash<const QMetaObject*, Form*> m_open;
  QPointer<Form> m_inFront;  // shown in front during the event being handled, if any
  bool m_inFrontThisEvent = false;
  QList<QPointer<QWindow>> m_waitingBehind;  // shown after it, not yet on screen
  bool m_leftReleased = false;    // since the last press of the left button
  QPointer<Form> m_shownByClick;  // shown since that release, if any
  bool m_checkPending = false;
  bool m_ended = false;
};

}  // namespace platform

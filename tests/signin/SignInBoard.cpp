/*
 * Test helpers that send real mouse events to one slot's tag label, taking points in twips from
 * the tag's corner and turning them into the label's pixels. dragTag chains pressTag, moveTag and
 * releaseTag. pointerFor works out where a single move must put the pointer so that the tag's
 * corner lands on a chosen point.
 */
#include "signin/SignInBoard.h"

#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace testing_support {

namespace {

void sendToTag(board::Attendance& board, int slot, QEvent::Type type, QPointF twips,
               Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys) {
  QLabel* label = board.TagLabel[slot];
  // The point is local to the label, so dividing by twips per pixel is enough; the global position
  // comes from the label's own mapping.
  const QPointF local = twips / platform::kTwipsPerPixel;
  QMouseEvent event(type, local, label->mapToGlobal(local), button, held, keys);
  QApplication::sendEvent(label, &event);
}

}  // namespace

void pressTag(board::Attendance& board, int slot, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons held) {
  sendToTag(board, slot, QEvent::MouseButtonPress, at, button, held, Qt::NoModifier);
}

void moveTag(board::Attendance& board, int slot, QPointF at, Qt::MouseButtons held,
             Qt::KeyboardModifiers keys) {
  sendToTag(board, slot, QEvent::MouseMove, at, Qt::NoButton, held, keys);
}

void releaseTag(board::Attendance& board, int slot, QPointF at, Qt::MouseButton button,
                Qt::MouseButtons held) {
  sendToTag(board, slot, QEvent::MouseButtonRelease, at, button, held, Qt::NoModifier);
}

QPointF tagCorner(const board::Attendance& board, int slot) {
  return platform::twipsGeometry(board.Container[slot]).topLeft();
}

// For a tag whose corner stands at (1000, 2000), a target of kInsideZone (5000, 5500) and the
// default grab (1200, 240), the pointer goes to (5200, 3740), which shifts the corner by (4000,
// 3500).
QPointF pointerFor(const board::Attendance& board, int slot, QPointF corner, QPointF grab) {
  return grab + (corner - tagCorner(board, slot));
}

void dragTag(board::Attendance& board, int slot, QPointF corner) {
  pressTag(board, slot, kGrab);
  const QPointF pointer = pointerFor(board, slot, corner);
  moveTag(board, slot, pointer);
  // The tag has moved under the pointer, which now rests where it was grabbed.
  releaseTag(board, slot, kGrab);
}

}  // namespace testing_support

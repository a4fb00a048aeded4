/*
 * Drags name tags by filtering the mouse events of each tag's label and moving that tag's
 * container, with all positions in twips. A press records where the tag was gripped, each move
 * shifts the container by the gap between that grip and the pointer, and a release signs the
 * student in if the container's top-left corner ends strictly inside the Present Box. After a
 * sign-in, every mouse event on that tag is swallowed, so it can be neither dragged again nor
 * signed in twice.
 */
#include "signin/TagDrag.h"

#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/StudentCountRule.h"
#include "platform/Twips.h"
#include "signin/SignIn.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace signin {

namespace {

// Present Box bounds in twips on the board, tested against the tag container's top-left corner.
constexpr float kZoneLeft = 3720;
constexpr float kZoneRight = 8160;
constexpr float kZoneTop = 4200;
constexpr float kZoneBottom = 7440;

// Event positions arrive in pixels; multiplying by kTwipsPerPixel puts them in the same units as
// the tag geometry.
float toTwips(qreal pixels) { return static_cast<float>(pixels * platform::kTwipsPerPixel); }

// One step of a drag along one axis, worked out without rounding and kept as a float, as the
// tag positions always were.
float dragged(float position, qint16 grab, float pointer) {
  // Example: a tag at 4000 gripped at 300, with the pointer now at 360 on the label, moves to 4000
  // - (300 - 360) = 4060, 60 twips to the right.
  return static_cast<float>(static_cast<double>(position) -
                            (static_cast<double>(grab) - static_cast<double>(pointer)));
}

}  // namespace

bool insideSignInZone(float left, float top) {
  return kZoneTop < top && top < kZoneBottom && kZoneLeft < left && left < kZoneRight;
}

qint16 grabValue(float twips) { return static_cast<qint16>(std::nearbyint(twips)); }

TagDrag::TagDrag(board::Attendance& board) : QObject(&board), m_board(board) {
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    board.TagLabel[slot]->installEventFilter(this);
  }
}

// Searches every slot's label; 0 means the object is not a tag label.
int TagDrag::slotOf(const QObject* label) const {
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    if (m_board.TagLabel[slot] == label) {
      return slot;
    }
  }
  return 0;
}

bool TagDrag::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
    return QObject::eventFilter(watched, event);
  }
  const int slot = slotOf(watched);
  // Events of objects that are not tag labels pass on unfiltered.
  if (slot == 0) {
    return QObject::eventFilter(watched, event);
  }
  if (m_signedIn[slot]) {
    // Returning true swallows the event, so a signed-in tag no longer reacts to the mouse.
    return true;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:  // the second press of a quick double tap
      press(slot, mouse);
      break;
    case QEvent::MouseMove:
      move(slot, mouse);
      break;
    default:
      // Only MouseButtonRelease reaches here, since the check above lets just four event types
      // through.
      release(slot);
      break;
  }
  // Every mouse event of an unsigned tag is consumed here and never reaches the label itself.
  return true;
}

void TagDrag::press(int slot, const QMouseEvent& event) {
  // A press with another button leaves the grip from the last left press in place.
  if (event.button() != Qt::LeftButton) {
    return;
  }
  m_grabX = grabValue(toTwips(event.position().x()));
  m_grabY = grabValue(toTwips(event.position().y()));
  m_board.Container[slot]->setCursor(Qt::SizeAllCursor);
}

void TagDrag::move(int slot, const QMouseEvent& event) {
  // buttons() must equal LeftButton exactly, so a move with no button, another button, or left
  // plus another is ignored.
  if (event.buttons() != Qt::LeftButton) {
    return;
  }
  const float x = toTwips(event.position().x());
  const float y = toTwips(event.position().y());
  QWidget* container = m_board.Container[slot];
  // Across first, then down: two separate changes of place, as the tags always moved.
  QRectF place = platform::twipsGeometry(container);
  platform::moveTo(container, dragged(static_cast<float>(place.x()), m_grabX, x), place.y());
  // Read again so the vertical step starts from the place the horizontal step left.
  place = platform::twipsGeometry(container);
  platform::moveTo(container, place.x(), dragged(static_cast<float>(place.y()), m_grabY, y));
}

// Runs for a release of any button, so the cursor is reset and the drop checked even after a press
// that press ignored.
void TagDrag::release(int slot) {
  QWidget* container = m_board.Container[slot];
  container->unsetCursor();
  const QRectF place = platform::twipsGeometry(container);
  if (!insideSignInZone(static_cast<float>(place.x()), static_cast<float>(place.y()))) {
    return;
  }
  // Marked first; from here every mouse event on this tag is swallowed.
  m_signedIn[slot] = true;
  signIn(m_board, slot);
}

}  // namespace signin

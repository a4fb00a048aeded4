#pragma once

#include "core/StudentCountRule.h"

#include <QObject>
#include <QtGlobal>

#include <array>

class QMouseEvent;

namespace board {
class Attendance;
}

namespace signin {

// The Present Box as the drop sees it: a tag is in when its top-left corner lies strictly
// inside, whatever the rest of the tag covers.
bool insideSignInZone(float left, float top);

// Where a press lies on a tag, in whole twips: the nearest integer, halves to the even one.
qint16 grabValue(float twips);

// Drags the board's thirty name tags with the left button and signs a student in when their
// tag is let go with its corner in the Present Box. Touch screens and whiteboards arrive here
// as the same mouse events. Lives as long as the board, as its child.
class TagDrag : public QObject {
  Q_OBJECT

 public:
  explicit TagDrag(board::Attendance& board);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int slotOf(const QObject* label) const;
  void press(int slot, const QMouseEvent& event);
  void move(int slot, const QMouseEvent& event);
  void release(int slot);

  board::Attendance& m_board;
  // Where the left button last went down on any tag, in twips from that tag's corner. One pair
  // serves every tag: the moves of a drag all go to the tag that was pressed.
  qint16 m_grabX = 0;
  qint16 m_grabY = 0;
  // A tag that has signed in is gone for the rest of the morning.
  std::array<bool, roster::kSlotArraySize> m_signedIn{};
};

}  // namespace signin

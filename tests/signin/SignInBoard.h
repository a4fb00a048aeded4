#pragma once

#include "support/TestProgram.h"

#include <QPointF>
#include <QString>
#include <QStringList>

namespace board {
class Attendance;
}

namespace testing_support {

// Where a press lands on a tag when a test does not say otherwise: near its middle, in twips
// from the tag's corner.
inline constexpr QPointF kGrab(1200, 240);

// Real mouse events sent to Slot `slot`'s tag label; points in twips from the tag's corner.
void pressTag(board::Attendance& board, int slot, QPointF at,
              Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton);
void moveTag(board::Attendance& board, int slot, QPointF at,
             Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers keys = Qt::NoModifier);
void releaseTag(board::Attendance& board, int slot, QPointF at,
                Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons held = Qt::NoButton);

// The tag's top-left corner in twips of the board.
QPointF tagCorner(const board::Attendance& board, int slot);
// The pointer's place on the tag that brings its corner from where it stands to `corner` when
// the press was at `grab`.
QPointF pointerFor(const board::Attendance& board, int slot, QPointF corner, QPointF grab = kGrab);

// A whole drag with the left button: press, one move that brings the corner to `corner`, and
// the release there.
void dragTag(board::Attendance& board, int slot, QPointF corner);

// A corner well inside the Present Box.
inline constexpr QPointF kInsideZone(5000, 5500);

}  // namespace testing_support

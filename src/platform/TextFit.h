#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QPainter;
class QRect;

namespace platform {

// How a text is made to fit a box that is too small for it.
struct FitRule {
  int maxLines = 1;        // the lines it may be broken over, at most
  int smallestPixels = 9;  // the font never shrinks below this size
};

// A text as it is drawn in its box: the font and the lines. When even the smallest font cannot
// hold it all, its last line ends in "…".
struct FittedText {
  QFont font;
  QStringList lines;
};

// Fits `text` into `room`, starting at `font`'s size: at each size the text is tried on one line,
// then broken between words over as many lines as the rule and the room's height allow; only
// when that fails does the font shrink by a pixel. At the smallest size a word too long for a
// line is broken where it must be, and what still does not fit gives way to "…".
// Only as much of the text as could ever be seen in the room is measured, so a name of
// megabytes costs no more than a short one.
FittedText fitText(const QString& text, const QFont& font, QSize room, FitRule rule);

// Draws the lines inside `area`: each line placed across by `alignment`, the block of lines
// placed up and down by it.
void drawFittedText(QPainter& painter, const QRect& area, Qt::Alignment alignment,
                    const FittedText& fitted);

}  // namespace platform

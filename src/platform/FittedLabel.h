#pragma once

#include "platform/Label.h"
#include "platform/TextFit.h"

namespace platform {

// A label for a child's name, fitted to the label by its rule instead of being broken at will or
// cut off: a name too wide is drawn in a smaller font, and only a name too long even for the
// smallest one gives way to "…", so it still reads from its first letter. font() keeps the size
// the window gave it.
//
// A name broken over lines may use the whole label; a name on one line is drawn inside the
// label's contents. The two are the same unless contents margins set the one line's place inside
// a taller label (see extendIntoRow).
class FittedLabel : public Label {
  Q_OBJECT

 public:
  FittedLabel(const QString& text, QWidget* parent, FitRule rule);

  // The name as it is drawn now. It is worked out again only when the text, the font or the
  // label's size has changed, and it measures only what can be seen.
  const FittedText& fitted() const;
  QFont drawnFont() const { return fitted().font; }
  QStringList shownLines() const { return fitted().lines; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect room() const;      // what the name is fitted to
  QRect lineArea() const;  // where a name on one line is drawn

  FitRule m_rule;
  // What the last fitting was for, and its result.
  mutable QString m_fittedText;
  mutable QFont m_fittedFont;
  mutable QSize m_fittedRoom;
  mutable FittedText m_fitted;
  mutable bool m_hasFitted = false;
};

}  // namespace platform

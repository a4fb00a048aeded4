#include "platform/CommandButton.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <climits>

namespace platform {

namespace {
constexpr int kCaptionMargin = 4;  // pixels between the caption and the button's edge
// Lines as many as the face holds, in a font no smaller than a name's.
constexpr FitRule kCaptionFit{.maxLines = INT_MAX, .smallestPixels = 9};
}  // namespace

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(name);
  setAutoDefault(false);
}

QRect CommandButton::face() const {
  return rect().adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
}

FittedText CommandButton::shownCaption() const {
  return fitText(text(), font(), face().size(), kCaptionFit);
}

// The style draws the face and the focus mark; the caption is drawn on top, centred.
void CommandButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  drawFittedText(painter, face(), Qt::AlignCenter, shownCaption());
}

// Qt hands the second press of a quick double click over as this event, and a push button takes
// it as a press of its own, even when the first click closed the window that held the pointer and
// uncovered this button. The double click has clicked once already, so the button is not pressed
// again and the release that follows clicks nothing.
void CommandButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace platform

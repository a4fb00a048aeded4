#include "platform/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

namespace {
constexpr int kCaptionMargin = 4;  // pixels between the caption and the button's edge
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(name);
  setAutoDefault(false);
}

// The style draws the face and the focus mark; the caption is drawn on top, wrapped and centred.
void CommandButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  const QRect face =
      rect().adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
  painter.drawText(face, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace platform

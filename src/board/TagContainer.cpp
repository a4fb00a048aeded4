/*
 * Paints a name tag's container as a rounded dark box behind its picture and label.
 */
#include "board/TagContainer.h"

#include <QPainter>

namespace board {

TagContainer::TagContainer(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
}

void TagContainer::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // Alpha 200 of 255 lets the board behind show faintly through.
  painter.setBrush(QColor(0x0b, 0x2a, 0x66, 200));
  painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

}  // namespace board

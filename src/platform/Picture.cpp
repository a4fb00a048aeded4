/*
 * Draws a named picture from Pictures at the widget's current size, and repaints when the name
 * changes. A ClickFilter made on the widget relays its clicks as clicked().
 */
#include "platform/Picture.h"

#include "platform/ClickFilter.h"
#include "platform/Pictures.h"

#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent, const QString& name, Pictures& pictures, const QString& picture)
    : QWidget(parent), m_pictures(pictures), m_picture(picture) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  connect(new ClickFilter(this), &ClickFilter::clicked, this, &Picture::clicked);
}

void Picture::setPicture(const QString& picture) {
  m_picture = picture;
  // update() only schedules a repaint, so the new picture appears at the next paint.
  update();
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_pictures.pixmap(m_picture, size()));
}

}  // namespace platform

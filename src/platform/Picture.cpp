#include "platform/Picture.h"

#include "platform/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent, const QString& name, Pictures& pictures, const QString& picture)
    : QWidget(parent), m_pictures(pictures), m_picture(picture) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
}

void Picture::setPicture(const QString& picture) {
  m_picture = picture;
  update();
}

// The window is about to paint it: the render starts now, beside the window's other pictures.
void Picture::showEvent(QShowEvent* /*event*/) {
  m_pictures.prepare({{m_picture, size()}}, devicePixelRatioF());
}

void Picture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, m_pictures.pixmap(m_picture, size(), devicePixelRatioF()));
}

void Picture::mousePressEvent(QMouseEvent* event) {
  m_pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = m_pressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  m_pressed = false;
  event->accept();
  if (click) {
    emit clicked();
  }
}

}  // namespace platform

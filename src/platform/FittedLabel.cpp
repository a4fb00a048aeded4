#include "platform/FittedLabel.h"

#include <QPainter>

namespace platform {

FittedLabel::FittedLabel(const QString& text, QWidget* parent, FitRule rule)
    : Label(text, parent), m_rule(rule) {
  setWordWrap(false);
}

QRect FittedLabel::room() const {
  return rect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

QRect FittedLabel::lineArea() const {
  return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

const FittedText& FittedLabel::fitted() const {
  // The text is kept, so the same text is recognised by its shared characters without comparing
  // them, however long it is: Qt's comparison sees that first.
  const QString current = text();
  if (!m_hasFitted || m_fittedText != current || m_fittedFont != font() || m_fittedRoom != room().size()) {
    m_fittedText = current;
    m_fittedFont = font();
    m_fittedRoom = room().size();
    m_fitted = fitText(current, font(), m_fittedRoom, m_rule);
    m_hasFitted = true;
  }
  return m_fitted;
}

void FittedLabel::paintEvent(QPaintEvent* event) {
  const FittedText& shown = fitted();
  // A name that fits as it is is drawn as any label draws its text.
  if (shown.font == font() && shown.lines == QStringList(text())) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  drawFittedText(painter, shown.lines.size() == 1 ? lineArea() : room(), alignment(), shown);
}

}  // namespace platform

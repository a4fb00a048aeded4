#include "platform/FittedLabel.h"

#include <QPainter>

namespace platform {

FittedLabel::FittedLabel(const QString& text, QWidget* parent, FitRule rule)
    : Label(text, parent), m_rule(rule) {
  setWordWrap(false);
}

QRect FittedLabel::area() const {
  return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

const FittedText& FittedLabel::fitted() const {
  // The text is kept, so the same text is recognised by its shared characters without comparing
  // them, however long it is.
  const QString current = text();
  const bool sameText = m_fittedText.constData() == current.constData()
                            ? m_fittedText.size() == current.size()
                            : m_fittedText == current;
  if (!m_hasFitted || !sameText || m_fittedFont != font() || m_fittedRoom != area().size()) {
    m_fittedText = current;
    m_fittedFont = font();
    m_fittedRoom = area().size();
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
  drawFittedText(painter, area(), alignment(), shown);
}

}  // namespace platform

#include "platform/OneLineLabel.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int kSmallestPixels = 9;
}

OneLineLabel::OneLineLabel(const QString& text, QWidget* parent) : Label(text, parent) {
  setWordWrap(false);
}

QFont OneLineLabel::drawnFont() const {
  QFont drawn = font();
  const int room = contentsRect().width() - 2 * margin();
  while (drawn.pixelSize() > kSmallestPixels &&
         QFontMetrics(drawn).horizontalAdvance(text()) > room) {
    drawn.setPixelSize(drawn.pixelSize() - 1);
  }
  return drawn;
}

void OneLineLabel::paintEvent(QPaintEvent* event) {
  const QFont drawn = drawnFont();
  if (drawn == font()) {
    QLabel::paintEvent(event);
    return;
  }
  const QRect area =
      contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  // Even the smallest size can be too wide for a very long name: its end then gives way to "…",
  // so the name still reads from its first letter.
  const QString shown = QFontMetrics(drawn).elidedText(text(), Qt::ElideRight, area.width());
  QPainter painter(this);
  painter.setFont(drawn);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

}  // namespace platform

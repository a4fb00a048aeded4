#include "platform/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

constexpr QChar kEllipsis(0x2026);

int pixelSizeOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont atPixels(QFont font, int pixels) {
  font.setPixelSize(pixels);
  return font;
}

// The lines of the font that the room's height holds, within the rule; always at least one.
int linesAt(const QFont& font, QSize room, FitRule rule) {
  return std::clamp(room.height() / std::max(1, QFontMetrics(font).height()), 1,
                    std::max(1, rule.maxLines));
}

// The text laid out on at most `maxLines` lines of the room's width.
struct Broken {
  QStringList lines;
  qsizetype end = 0;     // where the text left over begins
  bool tooWide = false;  // a word wider than a line
};

Broken breakLines(const QString& text, const QFont& font, int width, int maxLines,
                  QTextOption::WrapMode mode) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(mode);
  layout.setTextOption(option);
  Broken broken;
  layout.beginLayout();
  while (broken.lines.size() < maxLines) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
      break;
    }
    line.setLineWidth(width);
    broken.tooWide = broken.tooWide || line.naturalTextWidth() > width;
    broken.lines.append(text.mid(line.textStart(), line.textLength()));
    broken.end = line.textStart() + line.textLength();
  }
  layout.endLayout();
  // A line broken at a blank ends in it; the blank is where the line breaks, not part of it.
  for (qsizetype i = 0; i + 1 < broken.lines.size(); ++i) {
    while (broken.lines[i].endsWith(QLatin1Char(' '))) {
      broken.lines[i].chop(1);
    }
  }
  return broken;
}

bool holdsAll(const Broken& broken, const QString& text) {
  return broken.end >= text.size() && !broken.tooWide;
}

// No character is narrower than a pixel, so a text longer than this many characters cannot be
// seen whole at any size.
qsizetype visibleLength(QSize room, int lines) {
  return qsizetype(std::max(1, room.width())) * lines;
}

// The text broken between words at `font` resized to `pixels`, when that holds all of it.
std::optional<FittedText> wrappedAt(const QString& text, const QFont& font, int pixels, QSize room,
                                    FitRule rule) {
  const QFont tried = atPixels(font, pixels);
  const Broken broken = breakLines(text, tried, room.width(), linesAt(tried, room, rule),
                                   QTextOption::WordWrap);
  if (!holdsAll(broken, text)) {
    return std::nullopt;
  }
  return FittedText{pixels == pixelSizeOf(font) ? font : tried, broken.lines};
}

}  // namespace

FittedText fitText(const QString& text, const QFont& font, QSize room, FitRule rule) {
  // Most names fit at the font's own size, and one that no room can cut short is fitted there
  // without the smallest font, which may be a size no text on screen uses: loading it would cost
  // more than the fitting itself.
  if (text.size() <= visibleLength(room, 1)) {
    if (std::optional<FittedText> fitted = wrappedAt(text, font, pixelSizeOf(font), room, rule)) {
      return *fitted;
    }
  }
  const QFont smallest = atPixels(font, std::min(pixelSizeOf(font), rule.smallestPixels));
  const int mostLines = linesAt(smallest, room, rule);
  QString visible = text.left(visibleLength(room, mostLines));
  if (visible.size() < text.size() && visible.back().isHighSurrogate()) {
    visible.chop(1);
  }
  const bool cut = visible.size() < text.size();
  if (!cut) {
    for (int pixels = pixelSizeOf(font); pixels >= pixelSizeOf(smallest); --pixels) {
      if (std::optional<FittedText> fitted = wrappedAt(visible, font, pixels, room, rule)) {
        return *fitted;
      }
    }
    const Broken anywhere = breakLines(visible, smallest, room.width(), mostLines,
                                       QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (holdsAll(anywhere, visible)) {
      return {smallest, anywhere.lines};
    }
  }
  // All but the last line are filled; the last takes what is left and ends in "…". A text cut
  // short for measuring ends in "…" even when its visible part would fit.
  Broken broken = breakLines(visible, smallest, room.width(), mostLines - 1,
                             QTextOption::WrapAtWordBoundaryOrAnywhere);
  QString rest = visible.mid(broken.end);
  if (cut) {
    rest += kEllipsis;
  }
  broken.lines.append(QFontMetrics(smallest).elidedText(rest, Qt::ElideRight, room.width()));
  return {smallest, broken.lines};
}

void drawFittedText(QPainter& painter, const QRect& area, Qt::Alignment alignment,
                    const FittedText& fitted) {
  const QFontMetrics metrics(fitted.font);
  const int lineHeight = metrics.height();
  const int blockHeight = lineHeight * int(fitted.lines.size());
  int top = area.top();
  if (alignment & Qt::AlignBottom) {
    top = area.bottom() + 1 - blockHeight;
  } else if (alignment & Qt::AlignVCenter) {
    top = area.top() + (area.height() - blockHeight) / 2;
  }
  painter.setFont(fitted.font);
  const int across = int(alignment & Qt::AlignHorizontal_Mask);
  for (const QString& line : fitted.lines) {
    painter.drawText(QRect(area.left(), top, area.width(), lineHeight),
                     across | Qt::AlignVCenter | Qt::TextSingleLine, line);
    top += lineHeight;
  }
}

}  // namespace platform

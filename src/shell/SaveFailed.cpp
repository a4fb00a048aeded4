#include "shell/SaveFailed.h"

#include "core/SaveResult.h"
#include "platform/Controls.h"
#include "platform/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace shell {

namespace {

const QColor kInk(0x1b, 0x2a, 0x44);

// Names and file names are data: a line break or other control character in one is shown as a
// blank, so it cannot add lines of its own.
QString oneLine(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  return text;
}

// The text with its middle cut out when it is longer than the count: enough of a long file name
// to recognise it inside a sentence.
QString cutInTheMiddle(const QString& text, qsizetype count) {
  if (text.size() <= count) {
    return text;
  }
  qsizetype head = count / 2;
  if (text.at(head - 1).isHighSurrogate()) {
    --head;
  }
  qsizetype tail = count - head - 1;
  if (text.at(text.size() - tail).isLowSurrogate()) {
    --tail;
  }
  return text.left(head) + QChar(0x2026) + text.right(tail);
}

}  // namespace

SaveFailed::Explanation SaveFailed::of(const QString& what, const QString& name,
                                       const platform::SaveResult& result) {
  return {what, name, result.where(), result.why(cutInTheMiddle(oneLine(result.where()), 40)),
          result.onDisk()};
}

SaveFailed::SaveFailed(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("SaveFailed"), QStringLiteral("Not Saved"), 6675, 5400,
                             QStringLiteral("OkButton"), 2160, 4440}) {
  Message = platform::addLabel(this, "Message", QString(), {240, 1620, 6195, 2700},
                               {12, true, kInk, true, Qt::AlignCenter});
  Message->setWordWrap(false);
}

// Each part keeps to at most two lines, so the message always fits between the title and OK.
void SaveFailed::explain(const Explanation& explanation) {
  const QFontMetrics metrics(Message->font());
  const int width = Message->width();
  QStringList parts{QString(explanation.what)
                        .replace(QStringLiteral("%1"),
                                 metrics.elidedText(oneLine(explanation.name), Qt::ElideMiddle,
                                                    width / 2))};
  if (!explanation.where.isEmpty()) {
    parts += metrics.elidedText(QStringLiteral("Where: ") + oneLine(explanation.where),
                                Qt::ElideMiddle, 2 * width - width / 4);
  }
  parts += QStringLiteral("Why: ") + oneLine(explanation.why);
  parts += explanation.onDisk.isEmpty() ? QStringLiteral("Nothing on disk was changed.")
                                        : oneLine(explanation.onDisk);
  m_message = parts.join(u'\n');
  // At the notice's own size, between words where it can and anywhere else where it must (a long
  // file name has no blanks); past the second line the rest gives way to "…".
  const QSize twoLines(width, 2 * metrics.height());
  const platform::FitRule atItsSize{2, QFontInfo(Message->font()).pixelSize()};
  QStringList lines;
  for (const QString& part : parts) {
    lines += platform::fitText(part, Message->font(), twoLines, atItsSize).lines;
  }
  Message->setText(lines.join(u'\n'));
}

}  // namespace shell

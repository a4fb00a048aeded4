/*
 * Checks a FittedLabel's drawn lines and font against a NameRule and against the name it should
 * show. It takes the font and lines the label reports, measures them with that font, and compares
 * the joined text with the name. Blanks are removed from both, so where the lines break does not
 * matter.
 */
#include "support/ShownName.h"

#include "platform/FittedLabel.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace testing_support {

namespace {
const QChar kEllipsis(0x2026);

QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }
}  // namespace

void expectShowsName(const QLabel* label, const QString& name, NameRule rule, bool elided) {
  const auto* fitted = qobject_cast<const platform::FittedLabel*>(label);
  ASSERT_NE(fitted, nullptr) << label->objectName().toStdString() << " fits no name";
  const std::string what = label->objectName().toStdString() + " showing " +
                           name.left(40).toStdString();
  const QFont font = fitted->drawnFont();
  const QStringList lines = fitted->shownLines();
  const QFontMetrics metrics(font);
  EXPECT_GE(font.pixelSize(), rule.smallestPixels) << what;
  ASSERT_GE(lines.size(), 1) << what;
  EXPECT_LE(lines.size(), rule.maxLines) << what;
  if (lines.size() > 1) {
    // Only several lines are held to the label's height; a single line is not.
    EXPECT_LE(metrics.height() * lines.size(), label->height()) << what;
  }
  for (const QString& line : lines) {
    EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << what;
  }
  // A break can drop the blank at its place, so both sides lose blanks: "Ann Lee" drawn as "Ann"
  // and "Lee" joins to "AnnLee".
  QString shown = withoutBlanks(lines.join(QString()));
  EXPECT_EQ(shown.endsWith(kEllipsis), elided) << what;
  if (elided) {
    // Once the ellipsis is dropped, at least three letters must remain, and they must begin the
    // name.
    shown.chop(1);
    EXPECT_GE(shown.size(), 3) << what;
    EXPECT_TRUE(withoutBlanks(name).startsWith(shown)) << what << ": " << shown.toStdString();
  } else {
    EXPECT_EQ(shown, withoutBlanks(name)) << what;
  }
}

}  // namespace testing_support

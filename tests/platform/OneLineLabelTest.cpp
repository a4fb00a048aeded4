#include "platform/Controls.h"
#include "platform/OneLineLabel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

// The rows of pixels a label's text covers, to see how many lines it was drawn on.
int inkedRows(QWidget& label) {
  const QImage image = label.grab().toImage();
  int rows = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0 && qRed(image.pixel(x, y)) < 128) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

TEST(OneLineLabel, AShortNameKeepsItsFontAndALongOneShrinksUntilItFits) {
  QWidget parent;
  parent.setAutoFillBackground(false);
  platform::LabelStyle style{14, true, Qt::black, true, Qt::AlignCenter, true};
  auto* label = qobject_cast<platform::OneLineLabel*>(
      platform::addLabel(&parent, "tag", "Ava", {0, 0, 2490, 465}, style));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->drawnFont(), label->font());
  const int oneLine = inkedRows(*label);

  label->setText("Christopher-Alexander Montgomery");
  EXPECT_EQ(label->font().pixelSize(), 19);  // the font the window gave it stays
  EXPECT_LT(label->drawnFont().pixelSize(), 19);
  EXPECT_LE(QFontMetrics(label->drawnFont()).horizontalAdvance(label->text()), label->width());
  EXPECT_LE(inkedRows(*label), oneLine + 1);  // still one line, not two
}

}  // namespace

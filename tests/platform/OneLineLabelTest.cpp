#include "platform/Controls.h"
#include "platform/OneLineLabel.h"
#include "platform/Twips.h"
#include "support/ShownName.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace {

using testing_support::expectShowsName;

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

constexpr testing_support::NameRule kOneLine{1, 9};

class LabelOnAWindow {
 public:
  LabelOnAWindow() {
    parent.setAutoFillBackground(false);
    const platform::LabelStyle style{14, true, Qt::black, true, Qt::AlignCenter,
                                     platform::NameFit::OneLine};
    label = qobject_cast<platform::OneLineLabel*>(
        platform::addLabel(&parent, "tag", "Ava", {0, 0, 2490, 465}, style));
  }

  QWidget parent;
  platform::OneLineLabel* label = nullptr;
};

TEST(OneLineLabel, AShortNameKeepsItsFontAndALongOneShrinksUntilItFits) {
  LabelOnAWindow fixture;
  auto* label = fixture.label;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->drawnFont(), label->font());
  const int oneLine = inkedRows(*label);

  label->setText("Christopher-Alexander Montgomery");
  EXPECT_EQ(label->font().pixelSize(), 19);  // the font the window gave it stays
  EXPECT_LT(label->drawnFont().pixelSize(), 19);
  expectShowsName(label, label->text(), kOneLine, false);
  EXPECT_LE(inkedRows(*label), oneLine + 1);  // still one line, not two
}

// Only what can be seen is measured: the beginning of a name of 10 MB, cut with "…".
TEST(OneLineLabel, AHugeNameShowsItsBeginningAndEndsInAnEllipsis) {
  LabelOnAWindow fixture;
  const QString name = QStringLiteral("Alexandra ").repeated(1 << 20);
  fixture.label->setText(name);
  expectShowsName(fixture.label, name, kOneLine, true);
  EXPECT_EQ(fixture.label->drawnFont().pixelSize(), 9);
}

// The fitting is kept between paints and worked out again whenever what it depends on changes.
TEST(OneLineLabel, TheFittingFollowsTheTextTheFontAndTheWidth) {
  LabelOnAWindow fixture;
  auto* label = fixture.label;
  const QString longName = QStringLiteral("Christopher Montgomery");
  label->setText(longName);
  const int shrunk = label->drawnFont().pixelSize();
  EXPECT_LT(shrunk, 19);

  label->setText("Ava");
  EXPECT_EQ(label->drawnFont().pixelSize(), 19);
  EXPECT_EQ(label->shownLines(), QStringList{"Ava"});

  label->setText(longName);
  label->setFont(platform::fontFromPoints(9, true));
  EXPECT_EQ(label->drawnFont().pixelSize(), 12);
  EXPECT_EQ(label->shownLines(), QStringList{longName});

  label->setFont(platform::fontFromPoints(14, true));
  label->resize(label->width() * 2, label->height());
  EXPECT_EQ(label->drawnFont().pixelSize(), 19);
  EXPECT_EQ(label->shownLines(), QStringList{longName});
}

}  // namespace

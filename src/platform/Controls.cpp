/*
 * Builds every kind of window control. Each one is named and placed from a twips rectangle, with
 * its font given in points. Labels take their class and look from a LabelStyle. extendIntoRow and
 * makeClickable adjust labels that already exist.
 */
#include "platform/Controls.h"

#include "platform/ClickFilter.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "platform/ListRowLabel.h"
#include "platform/NameTagLabel.h"
#include "platform/OneLineLabel.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {
// Unpacks the rectangle into place() as left, top, width and height, all in twips.
void placeRect(QWidget* widget, QRectF twips) {
  place(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

// Picks the label class for the fitting rule. None, or any value outside the enum, leaves the
// switch and gives a plain Label.
Label* newLabel(const QString& text, QWidget* parent, NameFit fit) {
  switch (fit) {
    case NameFit::OneLine:
      return new OneLineLabel(text, parent);
    case NameFit::NameTag:
      return new NameTagLabel(text, parent);
    case NameFit::ListRow:
      return new ListRowLabel(text, parent);
    case NameFit::None:
      break;
  }
  return new Label(text, parent);
}
}  // namespace

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRectF twips,
                 const LabelStyle& style) {
  QLabel* label = newLabel(text, parent, style.nameFit);
  label->setObjectName(name);
  // Only an ordinary label wraps. Fitted labels break and shrink the name by their own rule.
  label->setWordWrap(style.nameFit == NameFit::None);
  label->setAlignment(style.alignment);
  label->setFont(fontFromPoints(style.points, style.bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, style.color);
  label->setPalette(palette);
  // A transparent label fills no background, so the window's background picture shows behind its
  // text.
  label->setAutoFillBackground(!style.transparent);
  placeRect(label, twips);
  return label;
}

void extendIntoRow(QLabel* label, double top, double height) {
  // The pixel geometry is read before the label is moved, so that the margins can later keep the
  // contents where they were drawn.
  const QRect line = label->geometry();
  const QRectF placed = twipsGeometry(label);
  // The bottom is worked out from the row's given top before top is overwritten on the next line.
  // The label only ever grows: the new span is the union of its place and the row. For example, a
  // label at top 100, height 200, set in a row from top 0, height 600, becomes top 0, bottom 600.
  const double bottom = std::max(placed.bottom(), top + height);
  top = std::min(placed.top(), top);
  place(label, placed.left(), top, placed.width(), bottom - top);
  const QRect row = label->geometry();
  // The margins are the pixel differences between the old line and the new row. In the example
  // above, they are 100 twips above and 300 twips below, measured in the pixels actually placed,
  // so rounding matches what was shown.
  label->setContentsMargins(0, line.top() - row.top(), 0, row.bottom() - line.bottom());
}

ClickFilter* makeClickable(QLabel* label) {
  label->setCursor(Qt::PointingHandCursor);
  // The filter is parented to the label, so it lives and dies with it.
  return new ClickFilter(label);
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, QRectF twips) {
  auto* box = new TextBox(parent);
  box->setObjectName(name);
  placeRect(box, twips);
  return box;
}

QListWidget* addListBox(QWidget* parent, const QString& name, QRectF twips) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  // With sorting off, rows stay in the order they are added.
  list->setSortingEnabled(false);
  placeRect(list, twips);
  return list;
}

QPushButton* addCommandButton(QWidget* parent, const QString& name, const QString& text,
                              QRectF twips, double points, bool bold) {
  // The button fits its caption to its own face, so no wrap setting is made here.
  auto* button = new CommandButton(parent, name, text);
  button->setFont(fontFromPoints(points, bold));
  placeRect(button, twips);
  return button;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, QRectF twips,
                    double points, QColor color) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  // A frame's caption is always bold.
  frame->setFont(fontFromPoints(points, true));
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, color);
  frame->setPalette(palette);
  placeRect(frame, twips);
  return frame;
}

Picture* addPicture(QWidget* parent, Pictures& pictures, const QString& name,
                    const QString& picture, QRectF twips) {
  auto* control = new Picture(parent, name, pictures, picture);
  placeRect(control, twips);
  return control;
}

PictureButton* addPictureButton(QWidget* parent, Pictures& pictures, const QString& name,
                                const QString& picture, QRectF twips) {
  // The picture is named and loaded by its constructor; here it is only placed.
  auto* control = new PictureButton(parent, name, pictures, picture);
  placeRect(control, twips);
  return control;
}

}  // namespace platform

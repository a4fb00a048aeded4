#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace platform {

class ClickFilter;
class Picture;
class PictureButton;
class Pictures;

// Builders for the controls of the windows. Every control is named and placed in twips
// (Left, Top, Width, Height); fonts are given in points.

// The navy of the editor's and the birthday entry's labels.
inline const QColor kDarkBlue(0, 0, 128);

// How a label shows a child's name that is too wide for it; an ordinary label's text wraps.
enum class NameFit {
  None,
  OneLine,  // shrinks on one line (OneLineLabel)
  NameTag,  // takes two lines before it shrinks (NameTagLabel)
  ListRow,  // takes two lines within its row, never below 12 pixels (ListRowLabel)
};

struct LabelStyle {
  double points = 8.25;
  bool bold = false;
  QColor color = Qt::black;
  bool transparent = true;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  NameFit nameFit = NameFit::None;
};

// Every label shows its text as plain characters, whatever the text holds (see Label).
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRectF twips,
                 const LabelStyle& style = {});
// Lets a fitted label break its text over lines within the taller row it stands in, from `top`
// down `height` twips: the label grows to cover the row, and its contents keep the place it was
// given, so a text on one line is drawn exactly where it was.
void extendIntoRow(QLabel* label, double top, double height);
// Makes a label clickable as a picture button is: a pointing hand over it, and the returned
// filter's clicked() for each click on it.
ClickFilter* makeClickable(QLabel* label);
// A text box that shows its text from its first letter whenever the teacher is not typing in it
// (TextBox).
QLineEdit* addTextBox(QWidget* parent, const QString& name, QRectF twips);
QListWidget* addListBox(QWidget* parent, const QString& name, QRectF twips);
QPushButton* addCommandButton(QWidget* parent, const QString& name, const QString& text,
                              QRectF twips, double points = 8.25, bool bold = true);
QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, QRectF twips,
                    double points, QColor color);
Picture* addPicture(QWidget* parent, Pictures& pictures, const QString& name,
                    const QString& picture, QRectF twips);
PictureButton* addPictureButton(QWidget* parent, Pictures& pictures, const QString& name,
                                const QString& picture, QRectF twips);

}  // namespace platform

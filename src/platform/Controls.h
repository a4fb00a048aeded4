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

class Picture;
class PictureButton;
class Pictures;

// Builders for the controls of the windows. Every control is named and placed in twips
// (Left, Top, Width, Height); fonts are given in points.

// The navy of the editor's and the birthday entry's labels.
inline const QColor kDarkBlue(0, 0, 128);

struct LabelStyle {
  double points = 8.25;
  bool bold = false;
  QColor color = Qt::black;
  bool transparent = true;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  // One line only, shrinking the drawn font for a text too wide: for children's names.
  bool oneLine = false;
};

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, QRectF twips,
                 const LabelStyle& style = {});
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

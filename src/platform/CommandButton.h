#pragma once

#include "platform/TextFit.h"

#include <QPushButton>

namespace platform {

// A command button whose caption always fits its face: it wraps over as many lines as the face
// holds, so a long caption such as "Go Back To Main Menu" fits a narrow button whole, and shrinks
// as a child's name does when even that is too big. A double click on it is one click.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(QWidget* parent, const QString& name, const QString& caption);

  // The caption as it is drawn on the face.
  FittedText shownCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QRect face() const;
};

}  // namespace platform

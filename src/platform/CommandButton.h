#pragma once

#include <QPushButton>

namespace platform {

// A command button whose caption wraps over as many lines as its face needs, so a long caption
// such as "Go Back To Main Menu" fits a narrow button whole.
class CommandButton : public QPushButton {
  Q_OBJECT

 public:
  CommandButton(QWidget* parent, const QString& name, const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform

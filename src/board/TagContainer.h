#pragma once

#include <QWidget>

namespace board {

// The box that holds a name tag's picture and label. It shows only as a thin shadow at the
// tag picture's right and bottom edges, and as an empty dark tag where the picture is hidden.
class TagContainer : public QWidget {
  Q_OBJECT

 public:
  TagContainer(QWidget* parent, const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace board

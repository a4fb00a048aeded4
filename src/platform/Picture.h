#pragma once

#include <QString>
#include <QWidget>

namespace platform {

class Pictures;

// A plain picture, drawn at exactly the control's size. A left click on it emits clicked().
class Picture : public QWidget {
  Q_OBJECT

 public:
  Picture(QWidget* parent, const QString& name, Pictures& pictures, const QString& picture);

  const QString& picture() const { return m_picture; }
  void setPicture(const QString& picture);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Pictures& m_pictures;
  QString m_picture;
};

}  // namespace platform

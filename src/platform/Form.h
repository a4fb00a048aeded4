#pragma once

#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>

namespace platform {

class Forms;
class Program;

// Base of every window: a fixed single border, no maximise box, its client size in twips, a
// background picture that is never stretched, and objectName set to the window's class name.
// Closing it, by the program or by its title-bar box, destroys it and runs no program logic.
class Form : public QWidget {
  Q_OBJECT

 public:
  enum class TitleButtons { CloseOnly, MinimiseAndClose };

  Form(Program& program, const QString& className,
       TitleButtons buttons = TitleButtons::CloseOnly);
  ~Form() override;

  Program& program() const { return m_program; }

  // The window's load step: runs once, to its end, when the window is created.
  virtual void load() {}

  void setClientSizeTwips(double width, double height);
  // The outer size includes the border the layouts were measured with: 90 twips across and
  // 480 twips down.
  void setOuterWidthTwips(double width);
  void setOuterHeightTwips(double height);
  QSizeF clientSizeTwips() const { return m_clientTwips; }

  // Drawn at its own size from the top-left corner; a narrower window shows less of it.
  void setBackgroundPicture(const QString& name, QSize pixels);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Program& m_program;
  QPointer<Forms> m_forms;  // null once the program is gone and a late deletion comes
  QSizeF m_clientTwips;
  QString m_background;
  QSize m_backgroundSize;
};

}  // namespace platform

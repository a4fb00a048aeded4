/*
 * A top-level window of fixed size, measured in twips, that Forms keeps track of until it closes
 * or is destroyed. Outer sizes are turned into client sizes by removing fixed border allowances. A
 * window's optional background picture is prepared when the window shows and is drawn at full size
 * when it paints.
 */
#include "platform/Form.h"

#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QPainter>

namespace platform {

namespace {
// Borders are subtracted from outer sizes. An outer width of 11805 gives a client width of 11715
// twips.
constexpr double kBorderWidthTwips = 90.0;
constexpr double kBorderHeightTwips = 480.0;
}  // namespace

Form::Form(Program& program, const QString& className, TitleButtons buttons)
    : QWidget(nullptr), m_program(program), m_forms(&program.forms()) {
  setObjectName(className);
  // The window is deleted once it closes, so pointers to it must not be kept past that point.
  setAttribute(Qt::WA_DeleteOnClose);
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (buttons == TitleButtons::MinimiseAndClose) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  // With setFixedSize, these flags give a window that the user cannot resize.
  setWindowFlags(flags);
  // Child controls inherit this 8.25-point font unless they set their own.
  setFont(fontFromPoints(8.25));
}

Form::~Form() {
  // Forms is told from both closeEvent and the destructor, so a window destroyed without being
  // closed is dropped as well.
  if (m_forms) {
    m_forms->forget(this);
  }
}

void Form::setClientSizeTwips(double width, double height) {
  // The client size is kept in twips so that each outer setter can change one side and keep the
  // other.
  m_clientTwips = QSizeF(width, height);
  setFixedSize(toPixels(width), toPixels(height));
}

void Form::setOuterWidthTwips(double width) {
  // Only the width changes; the height comes from the last client size set.
  setClientSizeTwips(width - kBorderWidthTwips, m_clientTwips.height());
}

void Form::setOuterHeightTwips(double height) {
  setClientSizeTwips(m_clientTwips.width(), height - kBorderHeightTwips);
}

void Form::setBackgroundPicture(const QString& name, QSize pixels) {
  m_background = name;
  m_backgroundSize = pixels;
  // update() repaints the window so the new background appears.
  update();
}

void Form::closeEvent(QCloseEvent* event) {
  if (m_forms) {
    m_forms->forget(this);
  }
  event->accept();
}

// The background renders on a worker while the window's pictures start theirs.
void Form::showEvent(QShowEvent* /*event*/) {
  // An empty name means no background: nothing is prepared, and paintEvent draws nothing.
  if (!m_background.isEmpty()) {
    m_program.pictures().prepare({{m_background, m_backgroundSize}}, devicePixelRatioF());
  }
}

void Form::paintEvent(QPaintEvent* /*event*/) {
  if (m_background.isEmpty()) {
    return;
  }
  QPainter painter(this);
  // The pixmap is asked for at the same size and pixel ratio it was prepared with in showEvent.
  painter.drawPixmap(
      0, 0, m_program.pictures().pixmap(m_background, m_backgroundSize, devicePixelRatioF()));
}

}  // namespace platform

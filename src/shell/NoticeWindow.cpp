/*
 * Builds a notice from its Design and closes it through the single OK button. A click runs the
 * subclass's beforeClosing hook, then unloads the window.
 */
#include "shell/NoticeWindow.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"

namespace shell {

NoticeWindow::NoticeWindow(platform::Program& program, const Design& design)
    : Form(program, design.className) {
  setWindowTitle(design.caption);
  setClientSizeTwips(design.clientWidth, design.clientHeight);
  // The picture key is the class name plus "-background", so each notice needs a picture by that
  // name.
  setBackgroundPicture(design.className + QStringLiteral("-background"), size());
  m_ok = platform::addPictureButton(this, program.pictures(), design.okName,
                                    QStringLiteral("notice-OK"),
                                    {design.okLeft, design.okTop, 2325, 900});
  connect(m_ok, &platform::PictureButton::clicked, this, &NoticeWindow::okClick);
}

void NoticeWindow::okClick() {
  // The hook runs before the unload, while the notice is still in the forms list.
  beforeClosing();
  program().forms().unload(this);
}

}  // namespace shell

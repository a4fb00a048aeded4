/*
 * Builds the roster-saved notice; its OK returns the teacher to the main menu.
 */
#include "shell/SetUpdate.h"

#include "platform/Forms.h"
#include "platform/Program.h"
#include "shell/mainmenu.h"

namespace shell {

SetUpdate::SetUpdate(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("SetUpdate"), QStringLiteral("Update Settings"), 5355,
                             3480, QStringLiteral("Image1"), 1560, 2160}) {}

// The menu is shown before this notice unloads, so the teacher lands on it.
void SetUpdate::beforeClosing() { program().forms().show<mainmenu>(); }

}  // namespace shell

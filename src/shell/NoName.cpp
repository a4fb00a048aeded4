/*
 * Builds a NoticeWindow asking for a name first; its background picture carries the message.
 */
#include "shell/NoName.h"

namespace shell {

NoName::NoName(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("NoName"), QStringLiteral("Sorry. You need to enter a name first"), 4470, 3210,
                             QStringLiteral("OkButton"), 1080, 2160}) {}

}  // namespace shell

/*
 * Builds a NoticeWindow whose background picture carries the message.
 */
#include "shell/BdayUpdate.h"

namespace shell {

BdayUpdate::BdayUpdate(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("BdayUpdate"), QStringLiteral("Brithday Saved"), 4470, 3195,
                             QStringLiteral("OkButton"), 1080, 2160}) {}

}  // namespace shell

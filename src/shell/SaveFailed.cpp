#include "shell/SaveFailed.h"

namespace shell {

SaveFailed::SaveFailed(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("SaveFailed"), QStringLiteral("Not Saved"), 6675, 4770,
                             QStringLiteral("OkButton"), 2160, 3480}) {}

}  // namespace shell

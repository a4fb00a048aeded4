/*
 * Configures the hand-in reminder as a notice window of fixed size with an OK button.
 */
#include "signin/Result.h"

namespace signin {

Result::Result(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("Result"), QStringLiteral("Result"), 7800, 2685,
                             QStringLiteral("OkButton"), 5280, 1560}) {}

}  // namespace signin

#include "shell/AttendanceSaved.h"

#include "platform/Controls.h"

#include <QLabel>

namespace shell {

AttendanceSaved::AttendanceSaved(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("AttendanceSaved"), QStringLiteral("Attendance Saved"),
                             6675, 4770, QStringLiteral("OkButton"), 2160, 3480}) {
  FileSavedAs = platform::addLabel(this, "FileSavedAs", "File Name", {240, 2040, 6135, 615},
                                   {8.25, true, Qt::white, true, Qt::AlignHCenter | Qt::AlignTop});
}

void AttendanceSaved::load() { FileSavedAs->hide(); }

void AttendanceSaved::beforeClosing() {
  // The board's file name box is emptied here once the board exists as a window.
}

}  // namespace shell

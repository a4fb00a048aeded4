#include "shell/AttendanceSaved.h"

#include "board/Attendance.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Program.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

AttendanceSaved::AttendanceSaved(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("AttendanceSaved"), QStringLiteral("Attendance Saved"),
                             6675, 4770, QStringLiteral("OkButton"), 2160, 3480}) {
  FileSavedAs = platform::addLabel(this, "FileSavedAs", "File Name", {240, 2040, 6135, 615},
                                   {8.25, true, Qt::white, true, Qt::AlignHCenter | Qt::AlignTop});
}

void AttendanceSaved::load() { FileSavedAs->hide(); }

void AttendanceSaved::beforeClosing() {
  // The board may have gone back to the main menu while the notice stayed open: then there is
  // no file name left to clear, and opening a board just for that would be wrong.
  if (auto* attendance = program().forms().find<board::Attendance>()) {
    attendance->TXTFileName->setText(QString());
  }
}

}  // namespace shell

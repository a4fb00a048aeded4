/*
 * Builds today's attendance list file name from the class name, the board's month caption and
 * today's day and year, writes the absent and present lists into the attendance lists folder under
 * that name, and tells the teacher whether they were saved. The name stands in the board's
 * TXTFileName box only while the save runs.
 */
#include "signin/AttendanceListSave.h"

#include "board/Attendance.h"
#include "core/AttendanceListFile.h"
#include "core/DateCaptions.h"
#include "core/SaveResult.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "shell/AttendanceSaved.h"
#include "shell/SaveFailed.h"
#include "signin/BoardLists.h"

#include <QLineEdit>
#include <QListWidget>

namespace signin {

void SaveButtonClick(board::Attendance& board) {
  platform::Program& program = board.program();
  // One reading of the clock for the whole name, and the board's month caption left alone, so a
  // birthday that signs in just after the save still finds its month.
  const QDate today = program.clock().today();
  const QString month = MonthPrepForSave(
      datedisplay::dateCaptionsFor(today, program.clock().locale()).MonthNames);
  const QString fileName =
      attendanceListFileName(board.ClassName->text(), month, today.day(), today.year());
  // The name shows in TXTFileName only for the length of the save; the last line empties it again
  // whether or not the write succeeded.
  board.TXTFileName->setText(fileName);

  platform::TextFiles& files = program.files();
  platform::SaveResult result = files.makeFolder(kAttendanceListsFolder);
  // A folder that could not be made skips the write, and that failure is the result the teacher is
  // told about.
  if (result.ok()) {
    result = files.WriteLines(kAttendanceListsFolder + u'/' + fileName,
                              attendanceListLines(board.ClassName->text(),
                                                  entries(*board.AbsentList),
                                                  entries(*board.PresentList)));
  }
  if (result.ok()) {
    shell::reportSaved<shell::AttendanceSaved>(program);
  } else {
    // The failure notice carries the result, so the reason it holds reaches the teacher with the
    // message.
    shell::reportNotSaved<shell::AttendanceSaved>(
        program, shell::SaveFailed::of(QStringLiteral("Today's attendance list was not saved."),
                                       {}, result));
  }
  board.TXTFileName->setText(QString());
}

}  // namespace signin

#include "birthdays/BirthdayCheck.h"

#include "birthdays/HappyBirthday.h"
#include "board/Attendance.h"
#include "core/BirthdayFile.h"
#include "core/TextFiles.h"
#include "platform/Forms.h"
#include "platform/Program.h"

#include <QLabel>

namespace birthdays {

void CheckForBirthday(board::Attendance& board, int slot) {
  const StoredBirthday stored = readStoredBirthday(board.program().files().readText(birthdayFile(slot)));
  if (!isBirthday(stored, board.MonthNames->text(), board.DayNum->text())) {
    return;
  }
  // Shown first: a celebration that is already running keeps its candles and its song, and
  // only the name changes.
  HappyBirthday* celebration = board.program().forms().show<HappyBirthday>();
  celebration->StudentNameLBL->setText(board.TagLabel[slot]->text());
}

}  // namespace birthdays

// The board's opening and the date timer: what the board does from the roster files and the
// clock before the class first sees it.

#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/DateCaptions.h"
#include "core/ListPanel.h"
#include "core/RosterFiles.h"
#include "core/StudentCountRule.h"
#include "core/TextFiles.h"
#include "layout/ClassSizeVisibility.h"
#include "layout/TagArrangement.h"
#include "platform/Clock.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/StoreInto.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace board {

namespace {
// Outer widths: a class of up to 15 shows the first column of the list panel, a larger class
// both columns. They differ from the Show button's widths (15150 and 18375) on purpose: the
// board opens a little wider than Show makes it, as it always has.
constexpr double kNarrowBoardWidth = 15160;
constexpr double kWideBoardWidth = 18405;
}  // namespace

void Attendance::load() {
  LoadClassName();
  datedisplay::ResetDate(dates);
  GetDate();
  datedisplay::GetWeekDay(dates, WeekDay->text());
  datedisplay::PickADay(dates, dateCaptions());
  CheckStudentNum();
  layout::HideEmptyBoxes(*this);
  LinkNames();
  NotSignedIn();
  LoadMsgStatus();
  TXTFileName->hide();
  PresentList->hide();
  AbsentList->hide();
  MsgStatusLBL->hide();
  HideButton->show();
  ShowButton->hide();
  ResetHereorNot();
  CheckDateTimer->start();
  ClassName->hide();
  StudentNum->hide();
  MonthandDayLBL->hide();
  StudentsBirthday->hide();
  StudentsBirthdayMONTH->hide();
  StudentsBirthdayDAY->hide();
  setWindowTitle(QStringLiteral("Attendance For ") + ClassName->text());
  StudentSigningIn->hide();
  layout::ArrangeStudentNames(*this);
  layout::ResizeTheStudentNames(*this);
}

void Attendance::CheckDateTimerTick() {
  datedisplay::ResetDate(dates);
  GetDate();
  datedisplay::GetWeekDay(dates, WeekDay->text());
  datedisplay::PickADay(dates, dateCaptions());
}

void Attendance::GetDate() {
  // One reading of the clock, so the four captions always describe the same day, even when
  // the call runs across midnight.
  const datedisplay::DateCaptions today =
      datedisplay::dateCaptionsFor(program().clock().today(), program().clock().locale());
  WeekDay->setText(today.WeekDay);
  Yearlbl->setText(today.Yearlbl);
  DayNum->setText(today.DayNum);
  MonthNames->setText(today.MonthNames);
  WeekDay->hide();
  Yearlbl->hide();
  DayNum->hide();
  MonthNames->hide();
}

datedisplay::DateCaptions Attendance::dateCaptions() const {
  return {WeekDay->text(), MonthNames->text(), DayNum->text(), Yearlbl->text()};
}

void Attendance::LoadClassName() {
  program().files().ReadLastField(roster::kClassNameFile, platform::storeInto(ClassName));
}

void Attendance::CheckStudentNum() {
  program().files().ReadLastField(roster::kStudentCountFile, platform::storeInto(StudentNum));
  const std::optional<int> size = roster::classSizeOf(StudentNum->text());
  if (!size) {
    return;
  }
  setOuterWidthTwips(*size <= kRowsPerListColumn ? kNarrowBoardWidth : kWideBoardWidth);
  if (*size == 0) {
    return;
  }
  for (int slot = 1; slot <= *size; ++slot) {
    LoadStudentName(slot);
  }
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    Container[slot]->setVisible(slot <= *size);
  }
}

void Attendance::LoadStudentName(int slot) {
  program().files().ReadLastField(roster::studentNameFile(slot), platform::storeInto(TagLabel[slot]));
}

void Attendance::LinkNames() {
  // Every Slot, whatever the class size: a Slot beyond it passes on its design caption.
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    listLabel(slot)->setText(TagLabel[slot]->text());
  }
}

void Attendance::NotSignedIn() {
  const int size = roster::classSizeOf(StudentNum->text()).value_or(0);
  for (int slot = 1; slot <= size; ++slot) {
    AbsentList->addItem(TagLabel[slot]->text());
  }
}

void Attendance::LoadMsgStatus() {
  program().files().ReadLastField(roster::kMessageSwitchFile, platform::storeInto(MsgStatusLBL));
}

void Attendance::ResetHereorNot() {
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    yes[slot]->hide();
  }
  for (const ListRow& row : kListRows) {
    note[row.note]->hide();
  }
}

}  // namespace board

/*
 * Wires the board's tags and save button, and carries out a sign-in once a tag lands in the
 * Present Box: the row's marks swap, the bus-note prompt is asked, the name moves between the
 * board's hidden lists and a birthday check runs. The lists are read out of their boxes, changed
 * as plain string lists and written back whole.
 */
#include "signin/SignIn.h"

#include "birthdays/BirthdayCheck.h"
#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "core/ListMove.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "signin/AttendanceListSave.h"
#include "signin/BoardLists.h"
#include "signin/Message.h"
#include "signin/Message2.h"
#include "signin/TagDrag.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace signin {

void connectSignIn(board::Attendance& board) {
  // Created with the board as parent, so the board owns and deletes the drag handler; no pointer
  // to it is kept here.
  new TagDrag(board);
  // The board is captured by reference; it is also the connection's context, so the connection
  // goes when the board does.
  QObject::connect(board.SaveButton, &platform::PictureButton::clicked, &board,
                   [&board] { SaveButtonClick(board); });
}

void signIn(board::Attendance& board, int slot) {
  board.Container[slot]->hide();
  board.yes[slot]->show();
  board.no[slot]->hide();
  auto& forms = board.program().forms();
  if (board.MsgStatusLBL->text() == QLatin1String("ON")) {
    forms.show<Message2>();
  }
  HideMessages(board);
  // Asked even with messages off: the prompt then waits, hidden, with the latest name.
  forms.open<Message2>()->ask(board, slot);
  RemoveStudentFromAbsentList(board, slot);
  birthdays::CheckForBirthday(board, slot);
}

void RemoveStudentFromAbsentList(board::Attendance& board, int slot) {
  const QString name = board.TagLabel[slot]->text();
  QStringList absent = entries(*board.AbsentList);
  QStringList present = entries(*board.PresentList);
  // moveToPresent changes only the copies; when it returns false the boxes, tag and
  // StudentSigningIn stay as they were.
  if (!moveToPresent(absent, present, name)) {
    return;
  }
  board.TagLabel[slot]->hide();
  board.TagPicture[slot]->hide();
  // StudentSigningIn holds the name only while the two lists are rewritten and is emptied straight
  // after.
  board.StudentSigningIn->setText(name);
  setEntries(*board.AbsentList, absent);
  setEntries(*board.PresentList, present);
  board.StudentSigningIn->setText(QString());
}

void HideMessages(board::Attendance& board) {
  Message* message = board.program().forms().open<Message>();
  for (int n = 1; n <= Message::kPictureCount; ++n) {
    message->picture(n)->hide();
  }
}

}  // namespace signin

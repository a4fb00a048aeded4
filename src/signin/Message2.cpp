/*
 * Builds the bus-note prompt, with the signed-in student's name in large blue type above Yes and
 * No buttons. A sign-in calls ask to set the name and remember which board and slot the question
 * is about. Yes plays a sound, shows the hand-in reminder, shows that slot's note mark and hides
 * its present mark, then closes the prompt; No only closes it.
 */
#include "signin/Message2.h"

#include "board/Attendance.h"
#include "core/NoteMarks.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "platform/Twips.h"
#include "signin/Result.h"

#include <QFontMetrics>
#include <QLabel>

namespace signin {

namespace {
// The point size of the student's name on the prompt.
constexpr double kNamePoints = 48;
}  // namespace

Message2::Message2(platform::Program& program) : Form(program, QStringLiteral("Message2")) {
  setWindowTitle(QStringLiteral("Message"));
  setClientSizeTwips(7725, 2670);
  setBackgroundPicture(QStringLiteral("Message2-background"), size());
  NameLBL = platform::addLabel(this, "NameLBL", "Label1", {120, 120, 7455, 1095},
                               {kNamePoints, true, QColor(0, 0, 255), true, Qt::AlignCenter,
                                platform::NameFit::OneLine});
  auto& pictures = program.pictures();
  YesButton = platform::addPictureButton(this, pictures, "YesButton", "Message2-YesButton",
                                         {1320, 1680, 2325, 900});
  NoButton = platform::addPictureButton(this, pictures, "NoButton", "Message2-NoButton",
                                        {4080, 1680, 2325, 900});
  connect(YesButton, &platform::PictureButton::clicked, this, &Message2::YesButtonClick);
  connect(NoButton, &platform::PictureButton::clicked, this, &Message2::NoButtonClick);
}

void Message2::load() { program().sound().play(QStringLiteral("Popup.WAV")); }

void Message2::ask(board::Attendance& board, int slot) {
  // The name is copied from the tag label at the time of asking; later changes to that label do
  // not reach the prompt.
  NameLBL->setText(board.TagLabel[slot]->text());
  // m_board is a QPointer, so it turns null if this board is destroyed before Yes is pressed,
  // which NotesForStudents checks.
  m_board = &board;
  m_slot = slot;
}

void Message2::YesButtonClick() {
  program().sound().play(QStringLiteral("Ok.WAV"));
  program().forms().show<Result>();
  NotesForStudents();
  program().forms().unload(this);
}

void Message2::NoButtonClick() { program().forms().unload(this); }

void Message2::NotesForStudents() {
  // A board closed while the prompt stayed open has no rows left to mark, and a board opened
  // since then has not seen this student sign in.
  board::Attendance* board = program().forms().find<board::Attendance>();
  // m_slot stays 0 until ask runs, so a Yes on a prompt that was never asked marks nothing.
  if (board == nullptr || board != m_board || m_slot == 0) {
    return;
  }
  // Note marks are indexed by their row on the board rather than by slot, so noteIndexForSlot
  // turns the slot into the index of its note.
  board->note[noteIndexForSlot(m_slot)]->show();
  board->yes[m_slot]->hide();
}

}  // namespace signin

#pragma once

#include "platform/Form.h"

#include <QPointer>

class QLabel;

namespace board {
class Attendance;
}

namespace platform {
class PictureButton;
}

namespace signin {

// The bus-note prompt: the name of the student who has just signed in above the question
// whether they have bus notes today. Yes reminds them to hand the notes in and marks their row.
class Message2 : public platform::Form {
  Q_OBJECT

 public:
  explicit Message2(platform::Program& program);

  void load() override;

  // Puts Slot `slot`'s name on the prompt. The prompt remembers whom it asks, so a Yes marks
  // that student's row and no classmate who shares the name.
  void ask(board::Attendance& board, int slot);

  QLabel* NameLBL;
  platform::PictureButton* YesButton;
  platform::PictureButton* NoButton;

 private:
  void YesButtonClick();
  void NoButtonClick();
  void NotesForStudents();

  QPointer<board::Attendance> m_board;
  int m_slot = 0;
};

}  // namespace signin

#pragma once

#include "platform/Form.h"
#include "shell/SaveFailed.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace birthdays {

// Where the teacher types one student's birthday. Save Birthday writes the birthday of the row
// the entry was opened from, and nothing once that row no longer holds the name shown; an entry
// opened from no row finds the slot by that name in the roster.
class EnterBirthday : public platform::Form {
  Q_OBJECT

 public:
  explicit EnterBirthday(platform::Program& program);

  void load() override;

  // The student of a roster row: the name is shown, and the row is kept so that a birthday goes
  // to the row it was opened from and never to another row that holds the same name.
  void setStudent(int slot, const QString& name);

  QLabel* Label1;
  QLabel* StudentNameLBL;
  QLabel* Label2;
  QLineEdit* BDMonth;
  QLabel* Label4;
  QLabel* Label3;
  QLineEdit* BDDay;
  QLabel* Label5;
  QPushButton* ClearButton;
  QPushButton* SaveButton;
  QPushButton* ExitButton;

 private:
  void StudentBirthdaySave(int slot);
  void reportNotSaved(const shell::SaveFailed::Explanation& explanation);

  void ClearButtonClick();
  void SaveButtonClick();
  void ExitButtonClick();

  int m_slot = 0;  // the roster row the entry was last opened from; 0 before any
};

}  // namespace birthdays

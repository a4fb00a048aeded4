#pragma once

#include "platform/Form.h"
#include "shell/SaveFailed.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace birthdays {

// Where the teacher types one student's birthday. The window knows the student only by the
// name in StudentNameLBL; Save Birthday finds the slot by that name in the roster.
class EnterBirthday : public platform::Form {
  Q_OBJECT

 public:
  explicit EnterBirthday(platform::Program& program);

  void load() override;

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
};

}  // namespace birthdays

#pragma once

#include "platform/Form.h"

class QLineEdit;
class QPushButton;

namespace platform {
class PictureButton;
}

namespace shell {

// The program's first window and the place from which the teacher reaches everything else.
class mainmenu : public platform::Form {
  Q_OBJECT

 public:
  explicit mainmenu(platform::Program& program);

  void load() override;

  platform::PictureButton* Take;
  platform::PictureButton* Edit;
  platform::PictureButton* Exit;
  platform::PictureButton* AboutButton;
  QLineEdit* StudentNum;
  QLineEdit* ClassName;
  QPushButton* Command1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadClassNum();
  void FormGraphics();
  void offerFirstRunPromptIf(const QString& count);

  void TakeClick();
  void EditClick();
  void ExitClick();
  void AboutButtonClick();
  void Command1Click();
};

}  // namespace shell

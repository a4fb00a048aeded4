#pragma once

#include "platform/Form.h"

#include <QString>

class QPushButton;

namespace platform {
class PictureButton;
}

namespace shell {

// The program's first window and the place from which the teacher reaches everything else.
//
// The menu creates nothing that its first paint does not need: its pictures come ready-made
// with the program, and it has no hidden text box, which would load the fonts before the menu is
// on screen. Its only state, the class size, is kept as text.
class mainmenu : public platform::Form {
  Q_OBJECT

 public:
  explicit mainmenu(platform::Program& program);

  void load() override;

  platform::PictureButton* Take;
  platform::PictureButton* Edit;
  platform::PictureButton* Exit;
  platform::PictureButton* AboutButton;
  QPushButton* Command1;  // hidden by the load step and never shown again
  // The class size as the load step read it from the count file; not refreshed while the menu
  // stays open.
  QString StudentNum;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void prepareBoard();
  void LoadClassNum();
  void FormGraphics();
  void offerFirstRunPromptIf(const QString& count);

  void TakeClick();
  void EditClick();
  void ExitClick();
  void AboutButtonClick();
  void Command1Click();

  bool m_boardPreparing = false;
};

}  // namespace shell

#pragma once

#include "core/StudentCountRule.h"
#include "core/TextFiles.h"
#include "platform/Form.h"

#include <QColor>
#include <QRectF>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

namespace roster {

// The window in which the teacher keeps the class roster: the class name, the number of
// students, a name for each of the 30 slots and whether students are asked about bus notes. It is
// the only window that writes the roster files.
//
// Naming: controls and the window's procedures keep the names they have always had (Label34,
// SaveRosterClick, StudentCountRule); the project's own helpers are camelCase (addRosterRow).
//
// Glossary:
// - ClassName, StudentNum: the class name and the count boxes. StudentCountRule keeps the count
//   box to "" or "0" to "30"; CheckNumber shows that many rows.
// - S(slot) and StudentName(slot): row N's label "Student N:" and its name box. Clicking the
//   label opens the birthday entry for that row.
// - Label34: the red hint beside the count, telling the teacher how to enter birthdays.
// - Frame1 holds the thirty rows; Frame2 the student-message switch: the two picture buttons,
//   MsgON / MsgOFF (the green and red squares), MsgStatus (its caption) and MsgStatusLBL, which
//   holds the switch's value "ON" or "OFF" as the file has it.
class EditRoster : public platform::Form {
  Q_OBJECT

 public:
  explicit EditRoster(platform::Program& program);

  void load() override;

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* ClassName;
  QLabel* Label3;
  QLineEdit* StudentNum;
  QLabel* Label34;
  QGroupBox* Frame1;
  QPushButton* SaveRoster;
  QPushButton* ClearRoster;
  QGroupBox* Frame2;
  QPushButton* ExitButton;

  // The student-message switch, inside Frame2.
  platform::PictureButton* StudentMessagesOFF;
  platform::PictureButton* StudentMessagesON;
  QLabel* MsgStatus;
  platform::Picture* MsgON;
  platform::Picture* MsgOFF;
  QLabel* MsgStatusLBL;

  // The roster row of a slot (1 to 30), inside Frame1: its label "Student N:" and its name box.
  QLabel* S(int slot) const { return m_rowLabels.at(slot - 1); }
  QLineEdit* StudentName(int slot) const { return m_nameBoxes.at(slot - 1); }

 private:
  QGroupBox* addFrame(const QString& name, const QString& caption, QRectF twips, double points,
                      QColor color);
  void addRosterRow(int slot);
  void chainTabOrder();

  void StudentCountRule();
  void HideStudents();
  void CheckNumber();

  void LoadClassName();
  void LoadClassNumber();
  void LoadStudentName(int slot);
  void LoadMsgStatus();
  void showSwitchOn();
  void showSwitchOff();

  // The writers add the file they are to write, and its value, to the files of one save.
  using Files = QList<platform::TextFiles::ValueFile>;
  void WriteClassName(Files& files) const;
  void WriteStudentNumber(Files& files) const;
  void WriteStudentName(Files& files, int slot) const;
  void WriteShownSwitch(Files& files) const;
  [[nodiscard]] bool save(const Files& files, const QString& what);

  void SaveRosterClick();
  void ClearRosterClick();
  void ExitButtonClick();

  std::array<QLabel*, kMaxStudents> m_rowLabels{};
  std::array<QLineEdit*, kMaxStudents> m_nameBoxes{};
};

}  // namespace roster

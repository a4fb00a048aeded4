#pragma once

#include "core/StudentCountRule.h"
#include "datedisplay/DatePictures.h"
#include "platform/Form.h"
#include "platform/PictureSize.h"

#include <QFont>
#include <QList>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace platform {
class Clock;
class Picture;
class PictureButton;
}  // namespace platform

namespace board {

class TagContainer;

// The board the class signs in on: a name tag per student, the Present Box, the teacher's list
// panel, today's date as pictures and the hidden controls that hold the board's state while it
// is open. Closing it discards all of it; each opening starts again from the roster files.
//
// Naming: controls and the board's own procedures keep the names they have always had on this
// window (Container7, Image1, LoadClassName), so the window reads like its description; the
// project's own helpers are camelCase (createNameTag, listLabel).
//
// Glossary of the names a newcomer meets here:
// - Slot: a roster place, 1 to 30; Student7.txt holds the name of Slot 7.
// - Container[slot]: the name tag a student drags, holding TagLabel[slot] (the name) over
//   TagPicture[slot] (the tag's artwork).
// - Image1: the Present Box; a tag dropped with its corner inside it signs in.
// - StudentNameLBL: one array for two kinds of label, as the window always had it. Element 0 is a
//   spare lying in Container7 behind the tag picture; elements 30 to 59 are the list panel's name
//   labels, StudentNameLBL[29 + slot] for Slot 1 to 30 (see listLabel); 1 to 29 do not exist.
// - NameBack(n): the plate behind a list row. yes[slot] and no[slot]: the present (green) and
//   absent (red) marks of a Slot's row. note(n): the bus-note (yellow) mark, numbered by its
//   place on the panel, not by Slot (see signin::noteIndexForSlot).
// - The hidden state controls (ClassName to StudentsBirthdayDAY below) hold what the board has
//   read or worked out while it is open: the roster, the date captions, the two name lists, the
//   attendance file name and the birthday being checked. They are never shown.
//
// Every family is indexed as its controls are named: Container[7] is Container7, yes[4] is
// yes4 (element 0 of those families is unused), NameBack[3] is NameBack(3), note[15] is
// note(15).
class Attendance : public platform::Form {
  Q_OBJECT

 public:
  explicit Attendance(platform::Program& program);

  // The opening: everything the board does before it is first shown.
  void load() override;

  // The pictures an opening today shows, at their sizes, so that they can be rendered before
  // the teacher opens the board.
  static QList<platform::PictureSize> openingPictures(const platform::Clock& clock);
  // The fonts an opening lays out its text in, as the controls resolve them over the window's
  // `windowFont`, so that they can be loaded before the teacher opens the board.
  static QList<QFont> openingFonts(const QFont& windowFont);

  // Name tags, one per Slot: the container, its label StudentNameLBL1 to StudentNameLBL30, and
  // its picture (Student1img, student2img, ... Student30IMG).
  std::array<TagContainer*, roster::kSlotArraySize> Container{};
  std::array<QLabel*, roster::kSlotArraySize> TagLabel{};
  std::array<platform::Picture*, roster::kSlotArraySize> TagPicture{};

  // The label array (see the glossary above).
  std::array<QLabel*, 2 * roster::kMaxStudents> StudentNameLBL{};
  QLabel* listLabel(int slot) const { return StudentNameLBL[29 + slot]; }

  // The list panel's rows: plates, present, absent and note marks.
  std::array<platform::Picture*, roster::kMaxStudents> NameBack{};
  std::array<platform::Picture*, roster::kSlotArraySize> yes{};
  std::array<platform::Picture*, roster::kSlotArraySize> no{};
  std::array<platform::Picture*, roster::kMaxStudents> note{};

  platform::Picture* Image1;  // the Present Box
  platform::Picture* AttendanceListBack;

  platform::PictureButton* SaveButton;
  platform::PictureButton* HideButton;
  platform::PictureButton* ShowButton;
  platform::PictureButton* BackButton;
  platform::PictureButton* ShowLegendButton;

  // The board's state, never shown.
  QLineEdit* ClassName;
  QLineEdit* StudentNum;
  QLabel* MsgStatusLBL;
  QLabel* WeekDay;
  QLabel* Yearlbl;
  QLabel* DayNum;
  QLabel* MonthNames;
  QListWidget* AbsentList;
  QListWidget* PresentList;
  QLineEdit* TXTFileName;
  QLineEdit* StudentSigningIn;
  QLineEdit* MonthandDayLBL;
  QLineEdit* StudentsBirthday;
  QLineEdit* StudentsBirthdayMONTH;
  QLineEdit* StudentsBirthdayDAY;

  datedisplay::DatePictures dates;
  QTimer* CheckDateTimer;

  // Sets the four date captions from one reading of the clock and hides them.
  void GetDate();
  // What the date timer does every ten seconds.
  void CheckDateTimerTick();

 private:
  void createNameTag(int slot);
  void createListRows();
  void createStateControls();

  void LoadClassName();
  void CheckStudentNum();
  void LoadStudentName(int slot);
  void LinkNames();
  void NotSignedIn();
  void LoadMsgStatus();
  void ResetHereorNot();
  datedisplay::DateCaptions dateCaptions() const;

  void BackButtonClick();
  void ShowLegendButtonClick();
};

}  // namespace board

/*
 * Takes one student's birthday as typed month and day text and saves it as the two lines of that
 * slot's birthday file. A roster row opens the entry through setStudent, which keeps the row and
 * shows the name. Save Birthday first checks with slotForBirthday that the row still holds that
 * name among the current roster names, and only then writes. A save that succeeds clears both
 * boxes, reports through BdayUpdate and unloads the window; one that fails reports through
 * BdayUpdate and leaves the typed text in place. Reset clears the boxes, and Exit clears them and
 * unloads.
 */
#include "birthdays/EnterBirthday.h"

#include "birthdays/RosterNames.h"
#include "core/BirthdayFile.h"
#include "core/SaveResult.h"
#include "core/TextFiles.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/Twips.h"
#include "shell/BdayUpdate.h"
#include "shell/SaveFailed.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace birthdays {

namespace {
// Both failure reports pass this text together with the shown student name.
const QString kNotSaved = QStringLiteral("The birthday of %1 was not saved.");
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
}  // namespace

using platform::addCommandButton;
using platform::addLabel;
using platform::addTextBox;

EnterBirthday::EnterBirthday(platform::Program& program)
    : Form(program, QStringLiteral("EnterBirthday")) {
  setWindowTitle(QStringLiteral("Enter A Student's Birthday"));
  setClientSizeTwips(8085, 3090);

  Label1 = addLabel(this, "Label1", "Birthday entry for:", {2280, 120, 3735, 375},
                    {8.25, true, Qt::black, true, kCentred});
  StudentNameLBL =
      addLabel(this, "StudentNameLBL", "Student Name", {2280, 600, 3735, 375},
               {8.25, true, platform::kDarkBlue, true, kCentred, platform::NameFit::OneLine});
  Label2 = addLabel(this, "Label2", "Month:", {600, 1080, 1335, 375},
                    {8.25, true, platform::kDarkBlue, true, kCentred});
  BDMonth = addTextBox(this, "BDMonth", {1920, 1080, 1695, 375});
  // The month and day are saved as typed and later compared with the board's date captions as
  // exact text, so a space around the month or a leading zero on the day keeps the birthday from
  // ever matching.
  Label4 = addLabel(this, "Label4",
                    "Please enter the month name ex: January with no spaces before OR after it.",
                    {3840, 960, 4215, 615}, {9.75, true});
  Label3 = addLabel(this, "Label3", "Day:", {600, 1680, 1215, 375},
                    {8.25, true, platform::kDarkBlue, true, kCentred});
  BDDay = addTextBox(this, "BDDay", {1920, 1680, 1695, 375});
  Label5 = addLabel(
      this, "Label5",
      "Please enter the day as a number ex: May 4th would be entered as 4,  6 as 6, 10 as 10.",
      {3840, 1560, 4215, 615}, {9.75, true});
  ClearButton = addCommandButton(this, "ClearButton", "Reset", {1800, 2400, 1455, 615}, 12);
  SaveButton = addCommandButton(this, "SaveButton", "Save Birthday", {3360, 2400, 1455, 615}, 12);
  ExitButton = addCommandButton(this, "ExitButton", "Exit", {4920, 2400, 1455, 615}, 12);

  for (QLineEdit* box : {BDMonth, BDDay}) {
    platform::setFontPoints(box, 9.75, true);
  }
  setTabOrder(BDMonth, BDDay);
  setTabOrder(BDDay, ClearButton);
  setTabOrder(ClearButton, SaveButton);
  setTabOrder(SaveButton, ExitButton);
  BDMonth->setFocus();

  connect(ClearButton, &QPushButton::clicked, this, &EnterBirthday::ClearButtonClick);
  connect(SaveButton, &QPushButton::clicked, this, &EnterBirthday::SaveButtonClick);
  connect(ExitButton, &QPushButton::clicked, this, &EnterBirthday::ExitButtonClick);
}

// Raises the title and the name from the 8.25 points they were built with to 12, bold.
void EnterBirthday::load() {
  platform::setFontPoints(Label1, 12, true);
  platform::setFontPoints(StudentNameLBL, 12, true);
}

// A later call replaces both the row and the name, so Save Birthday checks against the last row
// the entry was opened from.
void EnterBirthday::setStudent(int slot, const QString& name) {
  m_slot = slot;
  StudentNameLBL->setText(name);
}

void EnterBirthday::SaveButtonClick() {
  const int slot = slotForBirthday(StudentNameLBL->text(), m_slot, rosterNames(program()));
  if (slot == 0) {
    // The name was changed or removed in the roster since the entry was opened: nothing can be
    // saved, so the teacher keeps what was typed and may pick the student's row again.
    shell::SaveFailed::Explanation explanation{
        kNotSaved, StudentNameLBL->text(), QString(),
        QStringLiteral("This name is no longer in the roster."), QString()};
    // Only an entry opened from a row can name the row; one opened from no row (slot 0) names the
    // student alone.
    if (m_slot != 0) {
      explanation.where = QStringLiteral("Row %1 of the roster").arg(m_slot);
      explanation.why = QStringLiteral("Row %1 no longer holds this name.").arg(m_slot);
    }
    reportNotSaved(explanation);
    return;
  }
  StudentBirthdaySave(slot);
}

void EnterBirthday::StudentBirthdaySave(int slot) {
  // Month first, then day: the reader takes the whole first line as the month and the next line as
  // the day.
  const platform::SaveResult result =
      program().files().WriteLines(birthdayFile(slot), {BDMonth->text(), BDDay->text()});
  if (!result.ok()) {
    reportNotSaved(shell::SaveFailed::of(kNotSaved, StudentNameLBL->text(), result));
    return;
  }
  // The boxes are cleared only after a good write, so a failed save never loses what was typed.
  BDMonth->clear();
  BDDay->clear();
  shell::reportSaved<shell::BdayUpdate>(program());
  program().forms().unload(this);
}

void EnterBirthday::reportNotSaved(const shell::SaveFailed::Explanation& explanation) {
  shell::reportNotSaved<shell::BdayUpdate>(program(), explanation);
}

void EnterBirthday::ClearButtonClick() {
  BDMonth->clear();
  BDDay->clear();
}

void EnterBirthday::ExitButtonClick() {
  BDMonth->clear();
  BDDay->clear();
  program().forms().unload(this);
}

}  // namespace birthdays

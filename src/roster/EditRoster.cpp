#include "roster/EditRoster.h"

#include "birthdays/RowLabels.h"
#include "core/RosterFiles.h"
#include "core/SaveResult.h"
#include "core/TextFiles.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/StoreInto.h"
#include "platform/Twips.h"
#include "shell/SaveFailed.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace roster {

namespace {

using platform::LabelStyle;

const QString kIntroText = QStringLiteral(
    "Here you can add, edit, or delete student names from the class list. You also have the "
    "option to add their birthday, so on their birthday, an image of a cake and song will appear "
    "on the screen. ");
const QString kCountText = QStringLiteral(
    "How many students are currently enrolled in your classroom? You can enter up to 30");
const QString kBirthdayText = QStringLiteral(
    "If you would like to add a birthday, click on the student number ie; student 1, student 2, "
    "and enter the date in the box that pops up.");

const QString kRosterNotSaved = QStringLiteral("The roster was not saved.");

const QColor kDarkRed(128, 0, 0);
const QColor kRed(255, 0, 0);

// A row's label shares its name box's top but is a little shorter; centring its caption puts the
// two texts on one line.
const LabelStyle kRowLabelStyle{8.25, true, Qt::black, true, Qt::AlignLeft | Qt::AlignVCenter};

// The rows stand in three columns of ten inside Frame1.
constexpr double kRowLabelLeft[] = {120, 2760, 5640};
constexpr double kRowBoxLeft[] = {1200, 3960, 6840};
constexpr int kRowsPerColumn = 10;

}  // namespace

EditRoster::EditRoster(platform::Program& program) : Form(program, QStringLiteral("EditRoster")) {
  setWindowTitle(QStringLiteral("Edit Classroom Roster"));
  setClientSizeTwips(10335, 7575);

  const LabelStyle bold{8.25, true};
  Label1 = platform::addLabel(this, "Label1", kIntroText, {120, 120, 10095, 855}, {12, true});
  Label2 = platform::addLabel(this, "Label2", QStringLiteral("What is your classroom name?"),
                              {120, 1200, 3135, 255}, bold);
  ClassName = platform::addTextBox(this, "ClassName", {3360, 1200, 2295, 285});
  Label3 = platform::addLabel(this, "Label3", kCountText, {120, 1560, 3255, 735}, bold);
  StudentNum = platform::addTextBox(this, "StudentNum", {3360, 1800, 1215, 285});
  Label34 = platform::addLabel(this, "Label34", kBirthdayText, {5880, 1200, 4095, 1095},
                               {8.25, true, kDarkRed});

  Frame1 = addFrame("Frame1", QStringLiteral("Student Names:"), {840, 2520, 8535, 3855}, 8.25,
                    platform::kDarkBlue);
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    addRosterRow(slot);
  }

  SaveRoster = platform::addCommandButton(this, "SaveRoster", QStringLiteral("Save Roster"),
                                          {120, 6480, 1215, 855});
  ClearRoster = platform::addCommandButton(this, "ClearRoster", QStringLiteral("Clear Roster"),
                                           {1560, 6480, 1215, 855});

  Frame2 = addFrame("Frame2", QStringLiteral("Optional"), {3000, 6480, 5775, 1095}, 9, kRed);
  auto& pictures = program.pictures();
  StudentMessagesOFF =
      platform::addPictureButton(Frame2, pictures, "StudentMessagesOFF",
                                 "EditRoster-StudentMessagesOFF", {120, 240, 3225, 780});
  StudentMessagesON =
      platform::addPictureButton(Frame2, pictures, "StudentMessagesON",
                                 "EditRoster-StudentMessagesON", {120, 240, 3225, 780});
  MsgStatus = platform::addLabel(Frame2, "MsgStatus", QStringLiteral("Student Message Status"),
                                 {3480, 120, 2055, 255}, bold);
  MsgON = platform::addPicture(Frame2, pictures, "MsgON", "EditRoster-MsgON",
                               {3960, 480, 315, 240});
  MsgOFF = platform::addPicture(Frame2, pictures, "MsgOFF", "EditRoster-MsgOFF",
                                {3960, 480, 315, 240});
  MsgStatusLBL = platform::addLabel(Frame2, "MsgStatusLBL", QStringLiteral("Status"),
                                    {4440, 480, 615, 255}, {8.25, true, Qt::black, false});

  ExitButton =
      platform::addCommandButton(this, "ExitButton", QStringLiteral("Go Back To Main Menu"),
                                 {9000, 6480, 1215, 855});

  chainTabOrder();
  ClassName->setFocus();

  connect(StudentNum, &QLineEdit::textChanged, this, &EditRoster::StudentCountRule);
  connect(StudentMessagesOFF, &platform::PictureButton::clicked, this, &EditRoster::showSwitchOff);
  connect(StudentMessagesON, &platform::PictureButton::clicked, this, &EditRoster::showSwitchOn);
  connect(SaveRoster, &QPushButton::clicked, this, &EditRoster::SaveRosterClick);
  connect(ClearRoster, &QPushButton::clicked, this, &EditRoster::ClearRosterClick);
  connect(ExitButton, &QPushButton::clicked, this, &EditRoster::ExitButtonClick);
  birthdays::connectRowLabels(*this);
}

// The caption sits on the frame's top line, so the rows placed just below it stay inside.
QGroupBox* EditRoster::addFrame(const QString& name, const QString& caption, QRectF twips,
                                double points, QColor color) {
  QGroupBox* frame = platform::addFrame(this, name, caption, twips, points, color);
  frame->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: %1px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }")
                           .arg(frame->fontMetrics().height() / 2));
  return frame;
}

void EditRoster::addRosterRow(int slot) {
  const int column = (slot - 1) / kRowsPerColumn;
  const double top = 240 + 360 * ((slot - 1) % kRowsPerColumn);
  QLabel* label = platform::addLabel(Frame1, QStringLiteral("S%1").arg(slot),
                                     QStringLiteral("Student %1:").arg(slot),
                                     {kRowLabelLeft[column], top, 1095, 255}, kRowLabelStyle);
  QLineEdit* box = platform::addTextBox(Frame1, QStringLiteral("StudentName%1").arg(slot),
                                        {kRowBoxLeft[column], top, 1455, 285});
  // The frame's bold caption font must not reach the name boxes: they use the window's font.
  box->setFont(font());
  m_rowLabels.at(slot - 1) = label;
  m_nameBoxes.at(slot - 1) = box;
}

// The class name, the count, the names in slot order, then the three buttons. Hidden rows drop
// out of the chain by themselves.
void EditRoster::chainTabOrder() {
  QList<QWidget*> chain{ClassName, StudentNum};
  for (QLineEdit* box : m_nameBoxes) {
    chain.append(box);
  }
  chain << SaveRoster << ClearRoster << ExitButton;
  for (qsizetype i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
  }
}

// Opening: everything comes from the roster files as they are now.
void EditRoster::load() {
  StudentMessagesON->hide();
  StudentMessagesOFF->hide();
  MsgON->hide();
  MsgOFF->hide();
  LoadClassName();
  HideStudents();
  LoadClassNumber();
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    LoadStudentName(slot);
  }
  LoadMsgStatus();
}

void EditRoster::LoadClassName() {
  program().files().ReadLastField(kClassNameFile, platform::storeInto(ClassName));
}

// Every field of the count file passes through the box, so the count rule runs for each one.
void EditRoster::LoadClassNumber() {
  program().files().ReadLastField(kStudentCountFile, platform::storeInto(StudentNum));
  CheckNumber();
}

void EditRoster::LoadStudentName(int slot) {
  program().files().ReadLastField(studentNameFile(slot), platform::storeInto(StudentName(slot)));
}

// Runs on every change of the count box, typed or set by the program. Emptying a rejected text
// is itself a change and runs the rule once more, for the empty text, which changes nothing.
void EditRoster::StudentCountRule() {
  if (!CountBoxKeeps(StudentNum->text())) {
    StudentNum->setText(QString());
  }
  CheckNumber();
}

void EditRoster::HideStudents() {
  for (QLabel* label : m_rowLabels) {
    label->hide();
  }
  for (QLineEdit* box : m_nameBoxes) {
    box->hide();
  }
}

// Shows exactly rows 1 to K when the box holds K written plainly; any other text leaves the
// rows as they are.
void EditRoster::CheckNumber() {
  const std::optional<int> rows = RowsShownFor(StudentNum->text());
  if (!rows) {
    return;
  }
  HideStudents();
  for (int slot = 1; slot <= *rows; ++slot) {
    S(slot)->show();
    StudentName(slot)->show();
  }
}

// The switch is offered for a stored "ON" or "OFF"; anything else leaves it without a value and
// the label shows what was read. With no switch file at all the board asks nobody, so the switch
// shows off and offers to turn the messages on.
void EditRoster::LoadMsgStatus() {
  if (!QFileInfo::exists(program().files().path(kMessageSwitchFile))) {
    showSwitchOff();
    return;
  }
  program().files().ReadLastField(kMessageSwitchFile, platform::storeInto(MsgStatusLBL));
  if (MsgStatusLBL->text() == QLatin1String("ON")) {
    showSwitchOn();
  }
  if (MsgStatusLBL->text() == QLatin1String("OFF")) {
    showSwitchOff();
  }
}

void EditRoster::showSwitchOn() {
  MsgStatusLBL->setText(QStringLiteral("ON"));
  MsgON->show();
  MsgOFF->hide();
  StudentMessagesOFF->show();
  StudentMessagesON->hide();
}

void EditRoster::showSwitchOff() {
  MsgStatusLBL->setText(QStringLiteral("OFF"));
  MsgON->hide();
  MsgOFF->show();
  StudentMessagesOFF->hide();
  StudentMessagesON->show();
}

// An empty box is not written: the file keeps what was saved before.
void EditRoster::WriteClassName(Files& files) const {
  if (!ClassName->text().isEmpty()) {
    files.append({kClassNameFile, {ClassName->text()}});
  }
}

void EditRoster::WriteStudentNumber(Files& files) const {
  if (!StudentNum->text().isEmpty()) {
    files.append({kStudentCountFile, {StudentNum->text()}});
  }
}

void EditRoster::WriteStudentName(Files& files, int slot) const {
  const QString name = StudentName(slot)->text();
  if (!name.isEmpty()) {
    files.append({studentNameFile(slot), {name}});
  }
}

// The switch is written only while it shows "ON" or "OFF".
void EditRoster::WriteShownSwitch(Files& files) const {
  if (!MsgON->isHidden() || !MsgOFF->isHidden()) {
    files.append({kMessageSwitchFile, {MsgStatusLBL->text()}});
  }
}

// The files are replaced together or not at all: a roster on disk is never half old, half new.
bool EditRoster::save(const Files& files, const QString& what) {
  const platform::SaveResult result = program().files().WriteValueLines(files);
  if (result.ok()) {
    // Save, Clear and Go Back alike leave the roster on disk as the teacher asked, so a "Not
    // Saved" of an earlier one that failed no longer holds.
    shell::closeNotSaved<shell::SetUpdate>(program());
  } else {
    // The teacher is told, and the editor stays open with everything typed so nothing is lost.
    shell::reportNotSaved<shell::SetUpdate>(program(), shell::SaveFailed::of(what, {}, result));
  }
  return result.ok();
}

// Every file is written before anything is confirmed or closed.
void EditRoster::SaveRosterClick() {
  Files files;
  WriteClassName(files);
  WriteStudentNumber(files);
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    WriteStudentName(files, slot);
  }
  WriteShownSwitch(files);
  if (!save(files, kRosterNotSaved)) {
    return;
  }
  auto& forms = program().forms();
  forms.show<shell::SetUpdate>();
  forms.unload(this);
}

// The files are cleared first; the boxes are emptied only once they all hold the cleared roster.
// The switch file gets the caption the switch holds, so clearing keeps its setting. The count file
// is left alone: the next save writes the "0" put into the box here.
void EditRoster::ClearRosterClick() {
  Files files;
  for (int slot = 1; slot <= kMaxStudents; ++slot) {
    files.append({studentNameFile(slot), {QString()}});
  }
  files.append({kMessageSwitchFile, {MsgStatusLBL->text()}});
  files.append({kClassNameFile, {QString()}});
  if (!save(files, QStringLiteral("The roster was not cleared."))) {
    return;
  }
  for (QLineEdit* box : m_nameBoxes) {
    box->clear();
  }
  ClassName->clear();
  StudentNum->setText(QStringLiteral("0"));
}

// Only the switch is kept; whatever else was typed is discarded with the window.
void EditRoster::ExitButtonClick() {
  Files files;
  WriteShownSwitch(files);
  if (!save(files, kRosterNotSaved)) {
    return;
  }
  auto& forms = program().forms();
  forms.unload(this);
  forms.show<shell::mainmenu>();
}

}  // namespace roster

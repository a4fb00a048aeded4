/*
 * Builds the attendance board: a list panel of 30 rows, each with a plate, present, absent and
 * note marks and a name label, then the command buttons, the date pictures, a set of state labels
 * and text boxes, 30 name tags each in its own container, two list boxes and a ten-second date
 * timer. Creation order sets stacking, so the constructor makes these in a fixed sequence. Hiding
 * and showing the list panel and sign-in are wired in from their own modules. openingPictures and
 * openingFonts work out, from the same constants, the board's pictures at their pixel sizes and
 * the fonts named by its text styles.
 */
#include "board/Attendance.h"

#include "board/TagContainer.h"
#include "core/DateCaptions.h"
#include "core/ListPanel.h"
#include "core/StudentCountRule.h"
#include "layout/ListPanelToggle.h"
#include "layout/TagArrangement.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "platform/Twips.h"
#include "shell/Legend.h"
#include "shell/mainmenu.h"
#include "signin/SignIn.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace board {

using platform::addLabel;
using platform::addListBox;
using platform::addPicture;
using platform::addPictureButton;
using platform::addTextBox;

namespace {

// The board's client area in twips; the background picture is given a fixed pixel size instead.
constexpr double kClientWidth = 18285;
constexpr double kClientHeight = 8730;
constexpr QSize kBackgroundPixels(783, 585);
// Ten seconds, in milliseconds.
constexpr int kDateTimerInterval = 10000;

// A tag container is 45 twips wider and 30 twips taller than the tag picture set at its top left
// corner.
constexpr double kTagWidth = 2535;
constexpr double kTagHeight = 495;
constexpr QRectF kTagPicture(0, 0, 2490, 465);
constexpr QRectF kListBackPlace(11740, 0, 6750, 8745);
constexpr QRectF kZonePlace(3720, 4200, 4485, 3255);
constexpr QRectF kSaveButtonPlace(5520, 7920, 1995, 690);
constexpr QRectF kHideShowButtonPlace(7560, 7920, 1995, 690);  // one button shows at a time
constexpr QRectF kBackButtonPlace(9600, 7920, 1995, 690);
constexpr QRectF kLegendButtonPlace(10560, 120, 1065, 870);
// Each list row is a 2010-twip plate with 510-twip marks, all 465 twips high; openingPictures
// sizes their pictures from these same numbers.
constexpr double kPlateWidth = 2010;
constexpr double kMarkWidth = 510;
constexpr double kRowPictureHeight = 465;
constexpr double kListLabelWidth = 1935;
constexpr double kListLabelHeight = 375;

// Where each tag stands while no class size places it.
constexpr QPoint kDesignPlaces[roster::kSlotArraySize] = {
    {},           {480, 3600},  {40, 4200},   {9120, 4200}, {8880, 4800}, {9120, 5400},
    {480, 4800},  {40, 5400},   {9120, 6600}, {3120, 3000}, {6240, 3000}, {120, 8040},
    {9120, 3000}, {40, 3000},   {2880, 8040}, {8880, 2400}, {480, 2400},  {3120, 2400},
    {6240, 2400}, {9120, 1800}, {6240, 1800}, {3120, 1800}, {40, 1800},   {480, 6000},
    {40, 6600},   {480, 7200},  {8880, 6000}, {8880, 3600}, {3240, 3600}, {6000, 3600},
    {8880, 7200}};

// The tag pictures' names carry their Slot inside and never agreed on their letter case.
QString tagPictureName(int slot) {
  // Slots not listed follow one pattern: slot 5 gives Student5IMG, while slot 2 gives student2img
  // and slot 16 gives Student16IMg.
  switch (slot) {
    case 1:
      return QStringLiteral("Student1img");
    case 2:
      return QStringLiteral("student2img");
    case 3:
      return QStringLiteral("student3img");
    case 4:
      return QStringLiteral("student4IMG");
    case 15:
      return QStringLiteral("student15IMG");
    case 16:
      return QStringLiteral("Student16IMg");
    default:
      return QStringLiteral("Student%1IMG").arg(slot);
  }
}

// Tag labels fill their tag and are centred both ways; the list labels share that look at 12
// points.
const platform::LabelStyle kTagLabelStyle{8.25, true, Qt::white, true, Qt::AlignCenter,
                                          platform::NameFit::NameTag};
const platform::LabelStyle kListLabelStyle{12, true, Qt::white, true, Qt::AlignCenter,
                                           platform::NameFit::ListRow};

}  // namespace

Attendance::Attendance(platform::Program& program)
    : Form(program, QStringLiteral("Attendance"), TitleButtons::MinimiseAndClose) {
  setWindowTitle(QStringLiteral("Attendance For "));
  setClientSizeTwips(kClientWidth, kClientHeight);
  // The background is drawn at 783 by 585 pixels, the same size openingPictures lists for it.
  setBackgroundPicture(QStringLiteral("Attendance-background"), kBackgroundPixels);

  // Creation order is stacking order: pictures and labels first, then the tags and the boxes,
  // so a dragged tag passes over the Present Box and the list panel.
  auto& pictures = program.pictures();
  AttendanceListBack = addPicture(this, pictures, "AttendanceListBack",
                                  "Attendance-AttendanceListBack", kListBackPlace);
  Image1 = addPicture(this, pictures, "Image1", "Attendance-zone", kZonePlace);
  createListRows();

  SaveButton = addPictureButton(this, pictures, "SaveButton", "Attendance-SaveButton",
                                kSaveButtonPlace);
  HideButton = addPictureButton(this, pictures, "HideButton", "Attendance-HideButton",
                                kHideShowButtonPlace);
  ShowButton = addPictureButton(this, pictures, "ShowButton", "Attendance-ShowButton",
                                kHideShowButtonPlace);
  BackButton = addPictureButton(this, pictures, "BackButton", "Attendance-BackButton",
                                kBackButtonPlace);
  ShowLegendButton = addPictureButton(this, pictures, "ShowLegendButton",
                                      "Attendance-ShowLegendButton", kLegendButtonPlace);

  // Made after the buttons and before the state controls and tags, so the date pictures lie
  // beneath them.
  dates = datedisplay::createDatePictures(this, pictures);
  createStateControls();
  // Tags come after every picture and label of the board, so each tag stacks above them, and a
  // later slot's tag lies over an earlier one where they overlap.
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    createNameTag(slot);
  }
  // Made after the tags, the two list boxes lie over any tag that reaches them.
  AbsentList = addListBox(this, "AbsentList", {15480, 120, 1215, 450});
  PresentList = addListBox(this, "PresentList", {16800, 120, 1455, 450});

  CheckDateTimer = new QTimer(this);
  CheckDateTimer->setObjectName(QStringLiteral("CheckDateTimer"));
  CheckDateTimer->setInterval(kDateTimerInterval);
  connect(CheckDateTimer, &QTimer::timeout, this, &Attendance::CheckDateTimerTick);

  connect(BackButton, &platform::PictureButton::clicked, this, &Attendance::BackButtonClick);
  connect(ShowLegendButton, &platform::PictureButton::clicked, this,
          &Attendance::ShowLegendButtonClick);
  connect(HideButton, &platform::PictureButton::clicked, this,
          [this] { layout::HideButtonClick(*this); });
  connect(ShowButton, &platform::PictureButton::clicked, this,
          [this] { layout::ShowButtonClick(*this); });
  // Runs last, after every control of the board exists.
  signin::connectSignIn(*this);
}

// Lists each picture the board opens with and the pixel size it is drawn at, converted from the
// same twip constants the constructor places them with; the three marks share one size. The date
// pictures depend on the clock's date and locale, so this part of the list follows the clock.
QList<platform::PictureSize> Attendance::openingPictures(const platform::Clock& clock) {
  using platform::toPixels;
  const QSize rowMark = toPixels(QSizeF(kMarkWidth, kRowPictureHeight));
  QList<platform::PictureSize> pictures{
      {QStringLiteral("Attendance-background"), kBackgroundPixels},
      {QStringLiteral("Attendance-AttendanceListBack"), toPixels(kListBackPlace.size())},
      {QStringLiteral("Attendance-zone"), toPixels(kZonePlace.size())},
      {QStringLiteral("Attendance-SaveButton"), toPixels(kSaveButtonPlace.size())},
      {QStringLiteral("Attendance-HideButton"), toPixels(kHideShowButtonPlace.size())},
      {QStringLiteral("Attendance-ShowButton"), toPixels(kHideShowButtonPlace.size())},
      {QStringLiteral("Attendance-BackButton"), toPixels(kBackButtonPlace.size())},
      {QStringLiteral("Attendance-ShowLegendButton"), toPixels(kLegendButtonPlace.size())},
      {QStringLiteral("Attendance-tag"), toPixels(kTagPicture.size())},
      {QStringLiteral("Attendance-plate"), toPixels(QSizeF(kPlateWidth, kRowPictureHeight))},
      {QStringLiteral("mark-present"), rowMark},
      {QStringLiteral("mark-absent"), rowMark},
      {QStringLiteral("mark-note"), rowMark},
  };
  pictures += datedisplay::picturesFor(datedisplay::dateCaptionsFor(clock.today(), clock.locale()));
  return pictures;
}

QList<QFont> Attendance::openingFonts(const QFont& windowFont) {
  // A text box lays out its first, empty text in the application's font before it takes the
  // window's, which its text and the list boxes' are drawn in.
  QList<QFont> fonts{QGuiApplication::font(), windowFont};
  for (const double points : {kTagLabelStyle.points, layout::kTagLabelPoints,
                              kListLabelStyle.points}) {
    // Each style's size becomes a bold font whose unset properties, such as the family, resolve
    // takes from the window font.
    fonts.append(platform::fontFromPoints(points, true).resolve(windowFont));
  }
  return fonts;
}

void Attendance::createListRows() {
  auto& pictures = program().pictures();
  // Each row names its slot and its column; columns count from 1, so column 1 reads
  // kListColumns[0].
  for (const ListRow& row : kListRows) {
    const ListColumn& column = kListColumns[row.column - 1];
    // The row arrays are indexed differently: NameBack by slot minus 1, as its name shows, yes and
    // no by slot, and note by the row's own note number.
    NameBack[row.slot - 1] =
        addPicture(this, pictures, QStringLiteral("NameBack(%1)").arg(row.slot - 1),
                   QStringLiteral("Attendance-plate"),
                   {column.plateLeft, row.plateTop, kPlateWidth, kRowPictureHeight});
    yes[row.slot] = addPicture(this, pictures, QStringLiteral("yes%1").arg(row.slot),
                               QStringLiteral("mark-present"),
                               {column.presentLeft, row.markTop, kMarkWidth, kRowPictureHeight});
    no[row.slot] = addPicture(this, pictures, QStringLiteral("no%1").arg(row.slot),
                              QStringLiteral("mark-absent"),
                              {column.absentLeft, row.markTop, kMarkWidth, kRowPictureHeight});
    // In front of the present mark it shares its place with.
    note[row.note] = addPicture(this, pictures, QStringLiteral("note(%1)").arg(row.note),
                                QStringLiteral("mark-note"),
                                {column.presentLeft, row.noteTop, kMarkWidth, kRowPictureHeight});
    // List labels take the upper part of StudentNameLBL: slot 1 gives StudentNameLBL(30), and each
    // further slot adds one.
    QLabel* label = addLabel(
        this, QStringLiteral("StudentNameLBL(%1)").arg(29 + row.slot),
        QStringLiteral("Student Name"),
        {column.plateLeft, row.labelTop, kListLabelWidth, kListLabelHeight}, kListLabelStyle);
    // The label holds one line; a long name takes a second one within the height of its plate.
    platform::extendIntoRow(label, row.plateTop, kRowPictureHeight);
    StudentNameLBL[29 + row.slot] = label;
  }
}

void Attendance::createStateControls() {
  // These labels and boxes hold the board's state as text; MonthNames and DayNum are the captions
  // a stored birthday is compared with.
  MsgStatusLBL = addLabel(this, "MsgStatusLBL", "Status", {2160, 0, 735, 375});
  WeekDay = addLabel(this, "WeekDay", "Label1", {10560, 120, 975, 255});
  Yearlbl = addLabel(this, "Yearlbl", "Label1", {10560, 360, 855, 255});
  DayNum = addLabel(this, "DayNum", "Label1", {10560, 600, 615, 255});
  MonthNames = addLabel(this, "MonthNames", "Label1", {10560, 840, 975, 255});
  // Text boxes lie in front of every picture and label, as the tags do.
  ClassName = addTextBox(this, "ClassName", {10560, 1200, 975, 285});
  StudentNum = addTextBox(this, "StudentNum", {10560, 1530, 615, 285});
  TXTFileName = addTextBox(this, "TXTFileName", {120, 360, 1935, 285});
  StudentSigningIn = addTextBox(this, "StudentSigningIn", {120, 120, 1935, 285});
  MonthandDayLBL = addTextBox(this, "MonthandDayLBL", {4200, 120, 1575, 285});
  StudentsBirthday = addTextBox(this, "StudentsBirthday", {4800, 360, 1095, 285});
  StudentsBirthdayMONTH = addTextBox(this, "StudentsBirthdayMONTH", {7080, 0, 1095, 285});
  StudentsBirthdayDAY = addTextBox(this, "StudentsBirthdayDAY", {7080, 360, 1095, 285});
}

void Attendance::createNameTag(int slot) {
  auto* container = new TagContainer(this, QStringLiteral("Container%1").arg(slot));
  // Each tag starts at its design place; entry 0 of kDesignPlaces is empty because slots count
  // from 1.
  platform::place(container, kDesignPlaces[slot].x(), kDesignPlaces[slot].y(), kTagWidth,
                  kTagHeight);
  Container[slot] = container;
  const QRectF face(0, 0, kTagWidth, kTagHeight);
  // Only slot 7's container also holds StudentNameLBL(0); made before the tag picture, it lies
  // beneath that picture in the same place.
  if (slot == 7) {
    StudentNameLBL[0] = addLabel(container, "StudentNameLBL(0)", "Student Name", face,
                                 kTagLabelStyle);
  }
  TagPicture[slot] = addPicture(container, program().pictures(), tagPictureName(slot),
                                QStringLiteral("Attendance-tag"), kTagPicture);
  platform::LabelStyle style = kTagLabelStyle;
  // Slot 15's label alone is drawn at 14.25 points.
  if (slot == 15) {
    style.points = 14.25;
  }
  // Made after the picture so that the name shows on the tag; this text is the name the birthday
  // celebration shows for the slot.
  TagLabel[slot] = addLabel(container, QStringLiteral("StudentNameLBL%1").arg(slot),
                            QStringLiteral("My Student Name"), face, style);
}

void Attendance::BackButtonClick() {
  // The board is gone after the first step; the program and its windows are not.
  platform::Program& program = this->program();
  // The board closes before the main menu opens, and the sound stops last.
  program.forms().unload(this);
  program.forms().show<shell::mainmenu>();
  program.sound().stop();
}

// The legend opens while the board stays open.
void Attendance::ShowLegendButtonClick() { program().forms().show<shell::Legend>(); }

}  // namespace board

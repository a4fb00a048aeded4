/*
 * Tests the helpers behind the saved attendance list. MonthPrepForSave maps exact English month
 * names to two digits. attendanceListFileName and fileNameSafe build the file name from class,
 * month, day and year. attendanceListLines builds the file's lines. The class name is made safe
 * for the file name but written unchanged inside the file.
 */
#include "core/AttendanceListFile.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Only the twelve exact English names map, e.g. "March" to "03".
TEST(MonthPrepForSave, TurnsExactEnglishMonthNamesIntoTwoDigitsAndLeavesAnythingElse) {
  const QStringList english{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(signin::MonthPrepForSave(english.at(month - 1)),
              QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
  }
  // Other case, extra blanks, digits, the empty string and non-month text all come back unchanged.
  for (const QString& other : QStringList{"mai", "may", "MAY", "May ", " May", "05", "", "Label1"}) {
    EXPECT_EQ(signin::MonthPrepForSave(other), other) << other.toStdString();
  }
}

TEST(AttendanceListFileName, PutsClassMonthDayAndYearInTheirPlaces) {
  // The day and year are not padded, and the month goes in as given, so "05" and "mai" both appear
  // as they are.
  EXPECT_EQ(signin::attendanceListFileName("Room 12", "05", 7, 2012),
            "AttendanceList- Room 12_05 7 2012.txt");
  EXPECT_EQ(signin::attendanceListFileName("", "mai", 31, 2026), "AttendanceList- _mai 31 2026.txt");
  // Placeholders in the class name stay literal text in the name.
  EXPECT_EQ(signin::attendanceListFileName("%1 %2", "05", 7, 2012),
            "AttendanceList- %1 %2_05 7 2012.txt");
}

TEST(AttendanceListFileName, ClassNameCannotLeaveTheFolderOrBreakTheName) {
  struct Case {
    QString typed;
    QString inName;
  };
  // Path separators and the characters : * ? " < > | become "_", as do tab, newline and DEL.
  // Leading dots are dropped, accented letters are kept, and the name is cut to 50 characters.
  const QList<Case> cases{
      {"Room 12", "Room 12"},
      {"../x", "_x"},
      {"..\\..\\x", "_.._x"},
      {"3/4 split", "3_4 split"},
      {".hidden", "hidden"},
      {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
      {QStringLiteral("tab\there\nnew") + QChar(0x7f), "tab_here_new_"},
      {QStringLiteral("Élèves de Mme Côté"), QStringLiteral("Élèves de Mme Côté")},
      {QString(80, u'x'), QString(50, u'x')},
  };
  for (const Case& c : cases) {
    const QString name = signin::attendanceListFileName(c.typed, "05", 7, 2012);
    EXPECT_EQ(name, "AttendanceList- " + c.inName + "_05 7 2012.txt") << c.typed.toStdString();
    EXPECT_FALSE(name.contains(u'/'));
    EXPECT_FALSE(name.contains(u'\\'));
  }
}

// With 49 characters, adding the face's two UTF-16 units would pass 50, so the whole face is
// dropped. With 48 characters the face fits at exactly 50, and the "y" after it is cut.
TEST(AttendanceListFileName, CuttingALongNameNeverSplitsACharacter) {
  const QString face = QString::fromUcs4(U"\U0001F600");
  const QString typed = QString(49, u'x') + face + face;
  const QString safe = signin::fileNameSafe(typed);
  EXPECT_EQ(safe, QString(49, u'x'));
  EXPECT_EQ(signin::fileNameSafe(QString(48, u'x') + face + "y"), QString(48, u'x') + face);
}

// Each list is its heading, a blank line, its names, then a blank line. Empty lists leave two
// blank lines each.
TEST(AttendanceListLines, ClassNameAsTypedThenBothListsUnderTheirHeadings) {
  EXPECT_EQ(signin::attendanceListLines("../x", {}, {}),
            QStringList({"../x", "Absent Students Today", "", "", "Present Students Today", "", ""}));
  EXPECT_EQ(signin::attendanceListLines("Room 12", {"Ava", "Noah"}, {"Liam"}),
            QStringList({"Room 12", "Absent Students Today", "", "Ava", "Noah", "",
                         "Present Students Today", "", "Liam", ""}));
}

// Each of CRLF, a lone CR and a lone LF becomes one blank, e.g. "\r\nLiam\n\n" becomes " Liam  ".
TEST(AttendanceListLines, ALineBreakInsideANameIsWrittenAsABlank) {
  EXPECT_EQ(signin::attendanceListLines("Room\r\n12", {"Ava\nLee", "Noah\r"}, {"\r\nLiam\n\n"}),
            QStringList({"Room 12", "Absent Students Today", "", "Ava Lee", "Noah ", "",
                         "Present Students Today", "", " Liam  ", ""}));
}

}  // namespace

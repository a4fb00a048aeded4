#pragma once

#include <QString>
#include <QStringList>

namespace signin {

// The day's attendance lists are saved in this folder of the program folder.
inline const QString kAttendanceListsFolder = QStringLiteral("AttendanceLists");

// An English month name, "January" to "December" exactly, becomes its number "01" to "12";
// any other caption (another language's name, a number already) stays as it is.
QString MonthPrepForSave(const QString& monthCaption);

// The class name as it may stand in a file name: path separators, control characters and the
// characters file systems refuse become "_", leading dots go, and a long name is cut, so the
// file always lands directly in the attendance lists folder.
QString fileNameSafe(const QString& className);

// "AttendanceList- Room 12_05 7 2012.txt": the class name made safe, the month as the save
// prepared it, the day without a leading zero and the year.
QString attendanceListFileName(const QString& className, const QString& month, int day, int year);

// The file's lines: the class name as typed, then the absent names and the present names, each
// list under its heading between empty lines. A line break inside a name stands as a blank.
QStringList attendanceListLines(const QString& className, const QStringList& absent,
                                const QStringList& present);

}  // namespace signin

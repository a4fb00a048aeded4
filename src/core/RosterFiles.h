#pragma once

#include <QString>

// The roster lives in small one-line files directly in the program folder.
namespace roster {

inline const QString kClassNameFile = QStringLiteral("ClassNameTXT.txt");
inline const QString kStudentCountFile = QStringLiteral("StudentNumberTXT.txt");
inline const QString kMessageSwitchFile = QStringLiteral("MsgSwitch.txt");

// "Student1.txt" to "Student30.txt": the name of the student in that slot.
inline QString studentNameFile(int slot) {
  return QStringLiteral("Student%1.txt").arg(slot);
}

}  // namespace roster

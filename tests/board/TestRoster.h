#pragma once

#include "support/TestProgram.h"

#include <QByteArray>
#include <QString>

namespace testing_support {

// The name in Slot 1 to 30 of the test class. Slot order and alphabetical order differ, so a
// list that sorts its names shows it.
QString rosterName(int slot);

// Writes the roster files as the roster editor leaves them: the class name, the count text as
// given, all thirty name files and the message switch.
void writeRoster(const TestProgram& test, const QByteArray& count,
                 const QByteArray& className = "Room 5", const QByteArray& messages = "OFF");

}  // namespace testing_support

#pragma once

#include "support/TestProgram.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// The roster files of a test program folder, each as the bytes of the whole file.
struct TestRoster {
  QByteArray className;
  QByteArray count;  // empty gives a file of 0 bytes
  QList<QByteArray> names;  // Student1.txt up; the files of later slots are not written
  QByteArray messages;
};

// Writes the roster files. Every test that needs a roster on disk writes it here.
void writeRoster(const TestProgram& test, const TestRoster& roster);

// A value on one line, as the roster editor writes it.
inline QByteArray line(const QByteArray& value) { return value + "\r\n"; }

// The name in Slot 1 to 30 of the full test class. Slot order and alphabetical order differ, so
// a list that sorts its names shows it.
QString rosterName(int slot);

// The full test class: a name in all thirty slots, and the count text as given ("" gives an
// empty count file), each file as the roster editor leaves it.
TestRoster fullClass(const QByteArray& count, const QByteArray& className = "Room 5",
                     const QByteArray& messages = "OFF");

// A class of these names in Slots 1 up, its count the number of names.
TestRoster classOf(const QStringList& names, const QByteArray& messages = "OFF",
                   const QByteArray& className = "Room 12");

}  // namespace testing_support

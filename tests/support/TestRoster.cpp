/*
 * Builds roster contents for program tests and writes them into a TestProgram's folder as the
 * class name, count, student name and message switch files. Each value is written as given, and
 * the builders end each value with CRLF.
 */
#include "support/TestRoster.h"

#include "core/RosterFiles.h"
#include "core/StudentCountRule.h"

namespace testing_support {

void writeRoster(const TestProgram& test, const TestRoster& roster) {
  test.writeFile(roster::kClassNameFile, roster.className);
  test.writeFile(roster::kStudentCountFile, roster.count);
  // Only as many name files as names: three names write slots 1 to 3, and later slots are left
  // alone.
  for (int slot = 1; slot <= roster.names.size(); ++slot) {
    test.writeFile(roster::studentNameFile(slot), roster.names.at(slot - 1));
  }
  test.writeFile(roster::kMessageSwitchFile, roster.messages);
}

QString rosterName(int slot) {
  static const QStringList names = {
      "Zoe",   "Amir",  "Yusuf", "Bea",   "Xena",  "Carlos", "Wren", "Dara",  "Vik",  "Elin",
      "Uma",   "Farid", "Tess",  "Gus",   "Sofia", "Hugo",   "Rosa", "Ines",  "Quin", "Jonah",
      "Pia",   "Kai",   "Omar",  "Lena",  "Nils",  "Maeve",  "Luca", "Noor",  "Ada",  "Ben"};
  // The slot is 1-based, from 1 to 30.
  return names.at(slot - 1);
}

TestRoster fullClass(const QByteArray& count, const QByteArray& className,
                     const QByteArray& messages) {
  // An empty count stays empty and becomes a 0-byte file, not a lone CRLF.
  TestRoster roster{line(className), count.isEmpty() ? QByteArray() : line(count), {},
                    line(messages)};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    roster.names.append(line(rosterName(slot).toUtf8()));
  }
  return roster;
}

TestRoster classOf(const QStringList& names, const QByteArray& messages,
                   const QByteArray& className) {
  // The count follows the names: {"Ann", "Bo"} gives "2\r\n".
  TestRoster roster{line(className), line(QByteArray::number(names.size())), {}, line(messages)};
  for (const QString& name : names) {
    roster.names.append(line(name.toUtf8()));
  }
  return roster;
}

}  // namespace testing_support

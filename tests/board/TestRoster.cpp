/*
 * Fills a test program's folder with roster files: a class name, a count, thirty fixed names and
 * the message switch.
 */
#include "board/TestRoster.h"

#include "core/RosterFiles.h"

#include <QStringList>

namespace testing_support {

QString rosterName(int slot) {
  static const QStringList names = {
      "Zoe",   "Amir",  "Yusuf", "Bea",   "Xena",  "Carlos", "Wren", "Dara",  "Vik",  "Elin",
      "Uma",   "Farid", "Tess",  "Gus",   "Sofia", "Hugo",   "Rosa", "Ines",  "Quin", "Jonah",
      "Pia",   "Kai",   "Omar",  "Lena",  "Nils",  "Maeve",  "Luca", "Noor",  "Ada",  "Ben"};
  // Slots start at 1, so slot 1 reads index 0.
  return names.at(slot - 1);
}

void writeRoster(const TestProgram& test, const QByteArray& count, const QByteArray& className,
                 const QByteArray& messages) {
  test.writeFile(roster::kClassNameFile, className + "\r\n");
  // An empty count is written as a file of zero bytes with no line end.
  test.writeFile(roster::kStudentCountFile, count.isEmpty() ? QByteArray("") : count + "\r\n");
  for (int slot = 1; slot <= 30; ++slot) {
    // All thirty name files are written whatever the count says.
    test.writeFile(roster::studentNameFile(slot), rosterName(slot).toUtf8() + "\r\n");
  }
  test.writeFile(roster::kMessageSwitchFile, messages + "\r\n");
}

}  // namespace testing_support

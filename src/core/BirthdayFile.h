#pragma once

#include <QString>

// A birthday belongs to a slot, not to a name: "StudentBday7.txt" holds the birthday of whoever
// stands in slot 7, the month on its first line and the day on its second, each as typed.
namespace birthdays {

QString birthdayFile(int slot);

// What the birthday check takes from a birthday file's text.
struct StoredBirthday {
  QString lastField;  // the value the field reader ends on; empty means no birthday at all
  QString month;      // line 1, whole
  QString day;        // line 2, whole; empty when the file has one line
};

// Lines end at CR LF or a lone LF; nothing else is taken off them, so blanks, commas and
// quotes stay part of the month and the day.
StoredBirthday readStoredBirthday(const QString& text);

// Today is the birthday when the file holds one and its month and day lines equal the board's
// month name and day number exactly: "04" is not "4", "may" is not "May".
bool isBirthday(const StoredBirthday& stored, const QString& monthCaption,
                const QString& dayCaption);

}  // namespace birthdays

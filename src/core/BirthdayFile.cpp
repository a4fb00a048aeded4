#include "core/BirthdayFile.h"

#include "core/FieldReader.h"

namespace birthdays {

QString birthdayFile(int slot) { return QStringLiteral("StudentBday%1.txt").arg(slot); }

StoredBirthday readStoredBirthday(const QString& text) {
  StoredBirthday stored;
  const QStringList fields = platform::readFields(text);
  if (!fields.isEmpty()) {
    stored.lastField = fields.last();
  }
  // Every piece but the last ended at an LF; a CR just before that LF belongs to the line end.
  QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].endsWith(u'\r')) {
      lines[i].chop(1);
    }
  }
  stored.month = lines.value(0);
  stored.day = lines.value(1);
  return stored;
}

bool isBirthday(const StoredBirthday& stored, const QString& monthCaption,
                const QString& dayCaption) {
  return !stored.lastField.isEmpty() && stored.month == monthCaption &&
         stored.day == dayCaption;
}

}  // namespace birthdays

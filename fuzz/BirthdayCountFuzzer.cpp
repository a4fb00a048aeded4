// Feeds any bytes to the birthday file's reader and, as typed text, to the student count rule.
// Both are plain rules over text, so the fuzzer checks what they promise for every text.
#include "FuzzInput.h"
#include "core/BirthdayFile.h"
#include "core/CodePage.h"
#include "core/StudentCountRule.h"

#include <algorithm>

namespace {

void checkBirthday(const QString& text) {
  const birthdays::StoredBirthday stored = birthdays::readStoredBirthday(text);
  require(!stored.month.contains(u'\n') && !stored.day.contains(u'\n'),
          "the month and the day are single lines");
  require(text.startsWith(stored.month), "the month is the whole first line");
  require(birthdays::isBirthday(stored, stored.month, stored.day) == !stored.lastField.isEmpty(),
          "a birthday file matches its own month and day exactly when it holds a birthday");
  require(!birthdays::isBirthday(stored, stored.month + u' ', stored.day) &&
              !birthdays::isBirthday(stored, stored.month, u'0' + stored.day),
          "the month and the day are compared as exact text, with no trimming or reading as numbers");

  // The birthday entry writes the two lines ending CR LF: they read back as the same two lines.
  const birthdays::StoredBirthday rewritten = birthdays::readStoredBirthday(
      stored.month + QStringLiteral("\r\n") + stored.day + QStringLiteral("\r\n"));
  require(rewritten.month == stored.month && rewritten.day == stored.day,
          "the month and the day written as lines read back as themselves");
}

bool isAsciiDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

void checkCount(const QString& text) {
  const bool kept = roster::CountBoxKeeps(text);
  require(!kept || (text.size() <= 2 && isAsciiDigits(text)),
          "the count box keeps at most two ASCII digits");

  const std::optional<int> size = roster::classSizeOf(text);
  if (size) {
    require(*size >= 0 && *size <= roster::kMaxStudents, "a class size is 0 to 30");
    require(QString::number(*size) == text, "a class size is named by exactly its number");
    require(kept, "the count box keeps every class size");
  }

  const std::optional<int> rows = roster::RowsShownFor(text);
  if (rows) {
    require(rows == size && *rows >= 1, "rows are shown for a class size of 1 to 30 only");
  } else {
    require(!size || *size == 0, "every class size but 0 shows its rows");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = platform::decodeText(fuzzBytes(data, size));
  checkBirthday(text);
  checkCount(text);
  return 0;
}

#include "core/StudentCountRule.h"

namespace roster {

namespace {
// Only the ten ASCII digits count: QChar::isDigit() would also let full-width digits and the
// digits of other scripts through.
bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
}  // namespace

bool CountBoxKeeps(const QString& text) {
  if (text.isEmpty()) {
    return true;
  }
  if (text.size() > 2) {
    return false;
  }
  for (QChar c : text) {
    if (!isAsciiDigit(c)) {
      return false;
    }
  }
  return text.toInt() <= kMaxStudents;
}

std::optional<int> classSizeOf(const QString& count) {
  for (int size = 0; size <= kMaxStudents; ++size) {
    if (count == QString::number(size)) {
      return size;
    }
  }
  return std::nullopt;
}

std::optional<int> RowsShownFor(const QString& text) {
  const std::optional<int> size = classSizeOf(text);
  if (size == 0) {
    return std::nullopt;
  }
  return size;
}

}  // namespace roster

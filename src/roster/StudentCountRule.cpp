#include "roster/StudentCountRule.h"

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

std::optional<int> RowsShownFor(const QString& text) {
  for (int rows = 1; rows <= kMaxStudents; ++rows) {
    if (text == QString::number(rows)) {
      return rows;
    }
  }
  return std::nullopt;
}

}  // namespace roster

#include "core/FieldReader.h"

namespace platform {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Where the line that holds `pos` ends: the index of its CR LF or lone LF, or the text's size.
// A lone CR is no line end.
qsizetype lineEndFrom(QStringView text, qsizetype pos) {
  const qsizetype lf = text.indexOf(u'\n', pos);
  if (lf < 0) {
    return text.size();
  }
  return lf > pos && text[lf - 1] == u'\r' ? lf - 1 : lf;
}

// The length of the line end at `pos` (which lineEndFrom gave), or 0 at the end of the text.
qsizetype lineEndLength(QStringView text, qsizetype pos) {
  if (pos >= text.size()) {
    return 0;
  }
  return text[pos] == u'\r' ? 2 : 1;
}

// Where the field starting at `pos` ends: at the first comma before the line's end, else there.
// Searching for the comma only within the line keeps a file of many lines linear.
qsizetype fieldEndFrom(QStringView text, qsizetype pos, qsizetype lineEnd) {
  const qsizetype comma = text.sliced(pos, lineEnd - pos).indexOf(u',');
  return comma < 0 ? lineEnd : pos + comma;
}

// Moves past the delimiter at `end`, a comma or a line end.
qsizetype pastDelimiter(QStringView text, qsizetype end) {
  if (end < text.size() && text[end] == u',') {
    return end + 1;
  }
  return end + lineEndLength(text, end);
}

}  // namespace

QStringList readFields(QString text) {
  QStringList fields;
  const QStringView view(text);
  const qsizetype size = view.size();
  qsizetype pos = 0;
  qsizetype lineEnd = -1;  // the end of the line `pos` is on, found once per line
  const auto lineEndOfPos = [&] {
    if (pos > lineEnd) {
      lineEnd = lineEndFrom(view, pos);
    }
    return lineEnd;
  };
  while (pos < size) {
    while (pos < size && isBlank(view[pos])) {
      ++pos;
    }
    QString field;
    if (pos < size && view[pos] == u'"') {
      ++pos;
      // Runs between quotes are copied whole; a doubled quote stands for one.
      for (;;) {
        const qsizetype quote = view.indexOf(u'"', pos);
        if (quote < 0) {
          field += view.sliced(pos);
          pos = size;
          break;
        }
        field += view.sliced(pos, quote - pos);
        if (quote + 1 < size && view[quote + 1] == u'"') {
          field += u'"';
          pos = quote + 2;
          continue;
        }
        pos = quote + 1;
        break;
      }
      // Anything after the closing quote up to the next comma or line end is ignored.
      pos = pastDelimiter(view, fieldEndFrom(view, pos, lineEndOfPos()));
    } else {
      const qsizetype end = fieldEndFrom(view, pos, lineEndOfPos());
      qsizetype last = end;
      while (last > pos && isBlank(view[last - 1])) {
        --last;
      }
      const qsizetype next = pastDelimiter(view, end);
      if (next >= size) {
        // The last field: keep it in the text's own storage instead of copying it.
        text.truncate(last);
        text.remove(0, pos);
        fields.append(std::move(text));
        break;
      }
      field = view.sliced(pos, last - pos).toString();
      pos = next;
    }
    fields.append(field);
  }
  return fields;
}

// A value that begins with U+FEFF is quoted too: at the very start of a file that character
// would read as a byte-order mark and be dropped.
QString quoteValue(const QString& value) {
  const bool needsQuotes =
      value.contains(u',') || value.contains(u'\n') || value.contains(u'\r') ||
      (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back()) ||
                            value.front() == u'"' || value.front() == QChar::ByteOrderMark));
  if (!needsQuotes) {
    return value;
  }
  QString quoted = value;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace platform

#include "core/FieldReader.h"

namespace platform {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Length of the line end starting at pos, or 0 when there is none.
qsizetype lineEndAt(const QString& text, qsizetype pos) {
  if (text[pos] == u'\n') {
    return 1;
  }
  if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') {
    return 2;
  }
  return 0;
}

// Moves pos past the next comma or line end, whichever comes first.
qsizetype skipPastDelimiter(const QString& text, qsizetype pos) {
  while (pos < text.size()) {
    if (text[pos] == u',') {
      return pos + 1;
    }
    if (const qsizetype end = lineEndAt(text, pos)) {
      return pos + end;
    }
    ++pos;
  }
  return pos;
}

}  // namespace

QStringList readFields(const QString& text) {
  QStringList fields;
  qsizetype pos = 0;
  const qsizetype size = text.size();
  while (pos < size) {
    while (pos < size && isBlank(text[pos])) {
      ++pos;
    }
    QString field;
    if (pos < size && text[pos] == u'"') {
      ++pos;
      while (pos < size) {
        if (text[pos] == u'"') {
          if (pos + 1 < size && text[pos + 1] == u'"') {
            field += u'"';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        field += text[pos++];
      }
      pos = skipPastDelimiter(text, pos);
    } else {
      const qsizetype start = pos;
      qsizetype end = start;
      while (end < size && text[end] != u',' && lineEndAt(text, end) == 0) {
        ++end;
      }
      field = text.mid(start, end - start);
      while (!field.isEmpty() && isBlank(field.back())) {
        field.chop(1);
      }
      pos = end < size ? end + (text[end] == u',' ? 1 : lineEndAt(text, end)) : end;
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

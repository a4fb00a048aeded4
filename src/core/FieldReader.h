#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Splits the text of a value file into its fields, in order. A field ends at a comma or a line
// end (CR LF, or a lone LF); blanks before a field are skipped and an unquoted field drops its
// trailing blanks. A field in double quotes loses its quotes, a doubled quote inside it stands for
// one quote, and anything after the closing quote up to the next comma or line end is ignored.
// A line that holds only a line end gives one empty field; empty text gives no field at all.
// The text is taken by value: an unquoted last field is cut from it in place, so a file that
// holds one huge value is not copied again.
QStringList readFields(QString text);

// Writes a value so that readFields gives it back exactly, even as the first value of a file: a
// value the reader would change is put in double quotes with its inner quotes doubled; any other
// value stands as it is.
QString quoteValue(const QString& value);

}  // namespace platform

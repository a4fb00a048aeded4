#pragma once

#include "datedisplay/DatePictures.h"

#include <QDate>
#include <QLocale>

namespace board {

// Today's weekday, month, day and year as the board's four date captions, in the locale's own
// words and letter case: full weekday and month names, the day without a leading zero.
datedisplay::DateCaptions dateCaptionsFor(QDate today, const QLocale& locale);

}  // namespace board

#pragma once

#include "core/DateCaptions.h"

#include <QString>

#include <array>

class QWidget;

namespace platform {
class Picture;
class Pictures;
}  // namespace platform

namespace datedisplay {

// The board's 91 date pictures. Index 0 of the weekday families is Sunday; months run January
// to December; days 1 to 31; years 2011 to 2032.
// FrenchDays and FrenchMonths are control arrays of the board and keep their names; the other
// families gather controls named one by one (Sunday, Jan, day1, twoeleven), so their names are
// our own.
struct DatePictures {
  std::array<platform::Picture*, 7> englishDays{};     // Sunday ... Saturday
  std::array<platform::Picture*, 7> FrenchDays{};      // FrenchDays(0) ... FrenchDays(6)
  std::array<platform::Picture*, 12> englishMonths{};  // Jan ... Dec
  std::array<platform::Picture*, 12> FrenchMonths{};   // FrenchMonths(0) ... FrenchMonths(11)
  std::array<platform::Picture*, 31> days{};           // day1, day2, Day3 ... Day31
  std::array<platform::Picture*, 22> years{};          // twoeleven, twotwelve, two13 ... two32
};

// Creates the 91 date pictures on the board at their places, each named as its control.
DatePictures createDatePictures(QWidget* board, platform::Pictures& pictures);

// Hides every date picture.
void ResetDate(DatePictures& dates);
// Shows the English weekday picture the caption names and hides the other six.
void GetWeekDay(DatePictures& dates, const QString& weekDay);
// Shows the pictures the four captions name.
void PickADay(DatePictures& dates, const DateCaptions& captions);

}  // namespace datedisplay

// Dates and times, in the forms of the board's files and as the suite shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/fields.h"

namespace kvo {

// Day in bits 0-4, month in bits 5-8, years since 1900 in bits 9-15.
using PackedDate = Word;
// Half the seconds in bits 0-4, minutes in bits 5-10, hours in bits 11-15.
using PackedTime = Word;
// Days since 1 January 1985.
using DayNumber = uint16_t;

// In place of the second "/" of a date text, this says that the year is 20YY.
constexpr char kCenturyMark = '\xFD';

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;

// "MM/DD/YY" and "HH:MM:SS".
std::string PackedDateToStr(PackedDate date);
std::string PackedTimeToStr(PackedTime time);
std::string GetDateStr();
std::string GetTimeStr();

// The years 00 to 27 of a date text are 2000 to 2027, where a PackedDate ends. A date before 1985
// is day 0. Nothing is validated.
DayNumber DateToDayNumber(std::string_view date);
// As above, but 0 for anything that is not a whole and real date.
DayNumber ValidDateToDayNumber(std::string_view date);
std::string GetDayName(std::string_view date);

// "9:05 pm  Sat Mar 15, 1997" and "09:05 pm".
std::string FormatLongDateTime();
std::string FormatShortTime();

// "HH:MM:SS" and "HH:MM", with as many digits of hours as it takes. A negative time shows as none.
std::string SecondsToHMS(double seconds);
std::string SecondsToHM(double seconds);

}  // namespace kvo

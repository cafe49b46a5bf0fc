/*
 * Converts dates and times between packed words, fixed-width texts and day numbers, and formats
 * the clock and lengths of time for display. ParseDate cuts a date text at fixed positions and
 * settles its century, and both day number functions build on it. DateToDayNumber takes the text
 * as it finds it, while ValidDateToDayNumber checks it first and then hands it on.
 */
#include "runtime/dates.h"

#include <cmath>
#include <numeric>

#include "platform/clock.h"
#include "runtime/text.h"

namespace kvo {
namespace {

constexpr int kFirstYear = 1985;
constexpr int kLastYear = 2027;
// 1 January 1985 was a Tuesday, which is entry 2 of kDayNames.
constexpr int kWeekdayOfDayZero = 2;
constexpr size_t kDateTextLength = 8;

constexpr std::array kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

struct Date {
    int Month;
    int Day;
    int Year;
};

// Counts from year 1 up to, but not including, the given year, so the difference of two calls is
// the number of leap years between. For 1989 it gives 497 - 19 + 4 = 482 and for 1985 it gives
// 481: the one is 1988.
int LeapYearsBefore(int year) {
    return (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400;
}

bool IsLeapYear(int year) {
    return LeapYearsBefore(year + 1) > LeapYearsBefore(year);
}

int DaysInMonth(int month, int year) {
    return kMonthLengths.at(month - 1) + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DaysBeforeMonth(int month, int year) {
    // The month may come from an unchecked text, so it is held within the table: month 0 adds
    // nothing, and month 99 adds all twelve.
    const int months = std::clamp<int>(month - 1, 0, kMonthLengths.size());
    return std::reduce(kMonthLengths.begin(), kMonthLengths.begin() + months) +
           (month > 2 && IsLeapYear(year) ? 1 : 0);
}

Date ParseDate(std::string_view text) {
    Date date{.Month = StrToLong(Slice(text, 0, 2)),
              .Day = StrToLong(Slice(text, 3, 2)),
              .Year = 1900 + StrToLong(Slice(text, 6, 2))};
    // "00/00/00" is how the host says "never", not a day in 2000.
    const bool is_a_day = date.Month > 0 && date.Day > 0 && date.Year >= 1900;
    // 27 becomes 1927 and then 2027, but 28 stays 1928, since 2028 is past the last year.
    if (is_a_day && date.Year + 100 <= kLastYear) date.Year += 100;
    return date;
}

bool ValidateDate(const Date& date) {
    // The month is tested before DaysInMonth is called, whose lookup throws for a month outside 1
    // to 12.
    return date.Year >= kFirstYear && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= DaysInMonth(date.Month, date.Year);
}

std::string JoinTwoDigits(int first, int second, int third, char separator) {
    return FormatTwoDigits(first) + separator + FormatTwoDigits(second) + separator + FormatTwoDigits(third);
}

std::string TwelveHourTime(const DateTime& now) {
    // Hour 0 gives 11 % 12 + 1 = 12 am, hour 12 gives 12 pm and hour 13 gives 1 pm.
    return FormatLongInt((now.Hour + 11) % 12 + 1) + ':' + FormatTwoDigits(now.Minute) +
           (now.Hour < 12 ? " am" : " pm");
}

std::string WithLeadingZero(const std::string& text, size_t width) {
    return text.size() < width ? '0' + text : text;
}

int SixtiethsOf(double value) {
    return static_cast<int>(std::fmod(std::max(value, 0.0), 60));
}

}  // namespace

std::string PackedDateToStr(PackedDate date) {
    // 49775 has 15 in its low five bits, 3 in the next four and 97 above them, which makes
    // "03/15/97".
    return JoinTwoDigits(date >> 5 & 15, date & 31, date >> 9, '/');
}

std::string PackedTimeToStr(PackedTime time) {
    return JoinTwoDigits(time >> 11, time >> 5 & 63, (time & 31) * 2, ':');
}

std::string GetDateStr() {
    const DateTime now = GetDateTime();
    return JoinTwoDigits(now.Month, now.Day, now.Year, '/');
}

std::string GetTimeStr() {
    const DateTime now = GetDateTime();
    return JoinTwoDigits(now.Hour, now.Minute, now.Second, ':');
}

DayNumber DateToDayNumber(std::string_view date) {
    const auto [month, day, year] = ParseDate(date);
    // An earlier year would make the count negative, and it would wrap round in the unsigned
    // DayNumber.
    if (year < kFirstYear) return 0;
    // For 1 March 1988 this is 3 * 365 = 1095. The leap day of 1988 itself comes from
    // DaysBeforeMonth, which gives 60, so the result is 1155.
    const int days_before_year =
        365 * (year - kFirstYear) + LeapYearsBefore(year) - LeapYearsBefore(kFirstYear);
    return static_cast<DayNumber>(days_before_year + DaysBeforeMonth(month, year) + day - 1);
}

DayNumber ValidDateToDayNumber(std::string_view date) {
    if (date.size() < kDateTextLength) return 0;
    const Date parsed = ParseDate(date);
    // With the century mark, 90 means 2090, but ParseDate reads it as 1990, which would pass as a
    // real date.
    const bool beyond_last_year = date[5] == kCenturyMark && parsed.Year < 2000;
    return ValidateDate(parsed) && !beyond_last_year ? DateToDayNumber(date) : 0;
}

std::string GetDayName(std::string_view date) {
    // Day 5 gives 7 % 7 = 0, a Sunday. Dates before 1985 are all day 0, and so come out as
    // Tuesday.
    return std::string(kDayNames[(DateToDayNumber(date) + kWeekdayOfDayZero) % kDayNames.size()]);
}

std::string FormatLongDateTime() {
    const DateTime now = GetDateTime();
    return TwelveHourTime(now) + "  " + std::string(kDayNames.at(now.Weekday).substr(0, 3)) + ' ' +
           kMonthNames.at(now.Month - 1) + ' ' + FormatTwoDigits(now.Day) + ", " + FormatLongInt(now.Year);
}

std::string FormatShortTime() {
    return WithLeadingZero(TwelveHourTime(GetDateTime()), std::string_view("hh:MM am").size());
}

std::string SecondsToHMS(double seconds) {
    return SecondsToHM(seconds) + ':' + FormatTwoDigits(SixtiethsOf(seconds));
}

std::string SecondsToHM(double seconds) {
    // 3725 seconds are 1 whole hour; the minutes are 62 less a full 60, so 2, and SecondsToHMS
    // adds the 5 seconds left over.
    const double hours = std::floor(std::max(seconds, 0.0) / kSecondsPerHour);
    return WithLeadingZero(FormatReal(hours), 2) + ':' +
           FormatTwoDigits(SixtiethsOf(seconds / kSecondsPerMinute));
}

}  // namespace kvo

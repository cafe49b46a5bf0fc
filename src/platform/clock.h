// The wall clock.
#pragma once

#include <chrono>

namespace kvo {

// Local time. Like the clock of a PC it does not jump to or from summer time while a program runs,
// so no caller gains or loses an hour.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
LocalTime Now();

struct DateTime {
    int Year;
    int Month;
    int Day;
    int Weekday;  // 0 is Sunday
    int Hour;
    int Minute;
    int Second;
};
DateTime GetDateTime(LocalTime time = Now());

}  // namespace kvo

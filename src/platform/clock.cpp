#include "platform/clock.h"

#include <ctime>

namespace kvo {
namespace {

using namespace std::chrono;

seconds OffsetFromUtc() {
    const time_t now = system_clock::to_time_t(system_clock::now());
    tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

}  // namespace

LocalTime Now() {
    static const seconds offset = OffsetFromUtc();
    return LocalTime(floor<milliseconds>(system_clock::now().time_since_epoch()) + offset);
}

DateTime GetDateTime(LocalTime time) {
    const time_t whole_seconds = floor<seconds>(time).time_since_epoch().count();
    tm parts{};
    gmtime_r(&whole_seconds, &parts);
    return {.Year = parts.tm_year + 1900,
            .Month = parts.tm_mon + 1,
            .Day = parts.tm_mday,
            .Weekday = parts.tm_wday,
            .Hour = parts.tm_hour,
            .Minute = parts.tm_min,
            .Second = parts.tm_sec};
}

}  // namespace kvo

#include "windows/time/DaylightRule.h"

#include "windows/time/SystemTime.h"

#include <chrono>
#include <tuple>

namespace orlo::win32 {
namespace {

std::int64_t biasToOffset(LONG biasMinutes)
{
    return -std::chrono::microseconds(std::chrono::minutes(biasMinutes)).count();
}

std::int64_t standardOffset(const TIME_ZONE_INFORMATION& zone)
{
    return biasToOffset(zone.Bias + zone.StandardBias);
}

std::int64_t daylightOffset(const TIME_ZONE_INFORMATION& zone)
{
    return biasToOffset(zone.Bias + zone.DaylightBias);
}

unsigned transitionDay(const SYSTEMTIME& time, const SYSTEMTIME& rule)
{
    using namespace std::chrono;
    const year_month inMonth = year(time.wYear) / month(time.wMonth);
    const weekday onDay(rule.wDayOfWeek);
    const year_month_weekday nth = inMonth / onDay[rule.wDay];
    const year_month_day date = nth.ok() ? sys_days{nth} : sys_days{inMonth / onDay[last]};
    return static_cast<unsigned>(date.day());
}

/// Daylight time begins by the standard clock and ends by the daylight clock.
std::int64_t offsetByClocks(const TIME_ZONE_INFORMATION& zone, std::int64_t standardTime, std::int64_t daylightTime)
{
    const auto standardClock = toSystemTime(standardTime);
    const auto daylightClock = toSystemTime(daylightTime);
    if (zone.DaylightDate.wMonth == 0 || !standardClock || !daylightClock)
        return baseOffset(zone);

    // Around New Year one clock is a year ahead of the other, and so past the transition of the earlier year.
    const bool hasBegun = daylightClock->wYear < standardClock->wYear
        || std::is_gteq(compareTransitionDate(*standardClock, zone.DaylightDate));
    const bool hasEnded = daylightClock->wYear > standardClock->wYear
        || std::is_gteq(compareTransitionDate(*daylightClock, zone.StandardDate));

    const bool spansNewYear = zone.DaylightDate.wMonth >= zone.StandardDate.wMonth;
    const bool isDaylight = spansNewYear ? hasBegun || !hasEnded : hasBegun && !hasEnded;
    return isDaylight ? daylightOffset(zone) : standardOffset(zone);
}

} // namespace

std::strong_ordering compareTransitionDate(const SYSTEMTIME& time, const SYSTEMTIME& rule)
{
    if (time.wMonth != rule.wMonth)
        return time.wMonth <=> rule.wMonth;

    const bool pastTheMinute = time.wSecond != 0 || time.wMilliseconds != 0;
    return std::tuple(unsigned{time.wDay}, time.wHour, time.wMinute, pastTheMinute)
        <=> std::tuple(transitionDay(time, rule), rule.wHour, rule.wMinute, false);
}

std::int64_t baseOffset(const TIME_ZONE_INFORMATION& zone)
{
    return biasToOffset(zone.Bias);
}

std::int64_t offsetAtUTC(const TIME_ZONE_INFORMATION& zone, std::int64_t utc)
{
    return offsetByClocks(zone, utc + standardOffset(zone), utc + daylightOffset(zone));
}

std::int64_t offsetAtLocalTime(const TIME_ZONE_INFORMATION& zone, std::int64_t local)
{
    return offsetByClocks(zone, local, local);
}

} // namespace orlo::win32

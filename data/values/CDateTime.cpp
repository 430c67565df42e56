#include "data/values/CDateTime.h"

#include "core/platform/ITimeManager.h"

#include <chrono>

namespace orlo {
namespace {

CDateTime toDate(const TimeFields& fields, int zone)
{
    return {fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second, zone};
}

std::int64_t toMicroseconds(std::int64_t milliseconds)
{
    // Unsigned, so that a stored time beyond every calendar wraps instead of overflowing.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(milliseconds) * std::milli::den);
}

} // namespace

CDateTime::CDateTime(int fullYear, int monthOfYear, int dayOfMonth, int hours, int minutes, int seconds,
                     int zoneMinutes)
    : year(fullYear)
    , month(monthOfYear)
    , day(dayOfMonth)
    , hour(hours)
    , minute(minutes)
    , second(seconds)
    , zone(zoneMinutes)
{
}

CDateTime CDateTime::fromLocalTime(std::int64_t microseconds)
{
    const TimeFields fields = getTimeManager()->toLocalFields(microseconds);
    const auto offset = std::chrono::round<std::chrono::minutes>(std::chrono::microseconds(fields.appliedOffset));
    return toDate(fields, static_cast<int>(offset.count()));
}

CDateTime CDateTime::fromLocalTimeMs(std::int64_t milliseconds)
{
    return fromLocalTime(toMicroseconds(milliseconds));
}

CDateTime CDateTime::fromUTCTime(std::int64_t microseconds)
{
    return toDate(getTimeManager()->toUTCFields(microseconds), noZone);
}

CDateTime CDateTime::fromUTCTimeMs(std::int64_t milliseconds)
{
    return fromUTCTime(toMicroseconds(milliseconds));
}

std::int64_t CDateTime::toTime() const
{
    TimeFields fields{.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
    return zone == noZone ? getTimeManager()->fromUTCFields(fields) : getTimeManager()->fromLocalFields(fields);
}

} // namespace orlo

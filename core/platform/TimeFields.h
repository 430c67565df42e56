#pragma once

#include <cstdint>

namespace orlo {

/// A point in time as the calendar and the clock show it.
struct TimeFields {
    int year = 0;
    int month = 0; ///< 1 to 12.
    int day = 0;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int microsecond = 0;            ///< The remainder below the millisecond.
    int dayOfWeek = 0;              ///< 0 is Sunday.
    int offsetMinutes = 0;          ///< How far the local clock is ahead of UTC; set by getLocalTimeFields alone.
    std::int64_t zoneOffset = 0;    ///< The zone's standard offset from UTC, in microseconds.
    std::int64_t appliedOffset = 0; ///< What was added to the UTC time to give these fields, in microseconds.

    bool operator==(const TimeFields&) const = default;
};

} // namespace orlo

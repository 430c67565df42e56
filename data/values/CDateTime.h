#pragma once

#include "core/object/CObject.h"

#include <cstdint>

namespace orlo {

/// A calendar date with its time of day, to the second. It serves both as a value and as a counted object.
///
/// The times that it converts from and to count from 1900-01-01 00:00 UTC.
class CDateTime final : public CObject {
public:
    /// The zone of a date in UTC: a day's minutes, which no real offset reaches.
    static constexpr int noZone = 24 * 60;

    /// Takes the values as they come.
    CDateTime(int fullYear, int monthOfYear, int dayOfMonth, int hours, int minutes, int seconds, int zoneMinutes);

    /// The local wall-clock time, with the offset in force then as its zone.
    static CDateTime fromLocalTime(std::int64_t microseconds);
    static CDateTime fromLocalTimeMs(std::int64_t milliseconds);
    static CDateTime fromUTCTime(std::int64_t microseconds);
    static CDateTime fromUTCTimeMs(std::int64_t milliseconds);

    /// The time in microseconds. Any zone but `noZone` means this machine's local time, whatever its value.
    std::int64_t toTime() const;

    int year;
    int month; ///< From 1.
    int day;   ///< From 1.
    int hour;
    int minute;
    int second;
    int zone; ///< In minutes, or `noZone`.
};

} // namespace orlo

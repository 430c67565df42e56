#pragma once

#include "core/object/IBase.h"
#include "core/object/P.h"
#include "core/platform/TimeFields.h"

#include <cstdint>

namespace orlo {

/// The clock and the calendar. A time counts microseconds since 1900-01-01 00:00 UTC, or milliseconds where the
/// operation's name ends in "Ms". Any thread may call; nothing throws.
class ITimeManager : public virtual IBase {
public:
    virtual std::int64_t getTimeMs() const = 0;
    virtual std::int64_t getTime() const = 0;

    /// The present time, to the second.
    virtual TimeFields getLocalTimeFields() const = 0;
    virtual TimeFields getUTCTimeFields() const = 0;

    /// Convert to the second. Fields that cannot be converted come back unchanged.
    virtual TimeFields localFieldsToUTCFields(const TimeFields& local) const = 0;
    virtual TimeFields utcFieldsToLocalFields(const TimeFields& utc) const = 0;

    /// A time outside the calendar's range gives year 0.
    virtual TimeFields toLocalFieldsMs(std::int64_t timeMs) const = 0;
    virtual TimeFields toLocalFields(std::int64_t time) const = 0;
    virtual TimeFields toUTCFieldsMs(std::int64_t timeMs) const = 0;
    virtual TimeFields toUTCFields(std::int64_t time) const = 0;

    /// Read the fields down to the millisecond; fields that are no valid date give 0. The UTC forms also fill in
    /// the day of the week.
    virtual std::int64_t fromLocalFields(TimeFields fields) const = 0;
    virtual std::int64_t fromLocalFieldsMs(TimeFields fields) const = 0;
    virtual std::int64_t fromUTCFieldsMs(TimeFields& fields) const = 0;
    virtual std::int64_t fromUTCFields(TimeFields& fields) const = 0;

    /// How far the zone's standard time is ahead of UTC, whatever the season.
    virtual std::int64_t getZoneOffset() const = 0;
    /// How far local time is ahead of UTC at the given time, daylight saving included.
    virtual std::int64_t getZoneOffsetAt(std::int64_t utc) const = 0;
    virtual std::int64_t utcToLocal(std::int64_t utc) const = 0;
    virtual std::int64_t localToUTC(std::int64_t local) const = 0;

    /// Format in the user's locale, without zone conversion and without seconds; empty when that fails.
    virtual String formatDate(std::int64_t time) const = 0;
    virtual String formatTime(std::int64_t time) const = 0;
    virtual String formatDateTime(std::int64_t time) const = 0;
};

/// The process-wide time manager; the platform defines it.
const P<ITimeManager>& getTimeManager();

} // namespace orlo

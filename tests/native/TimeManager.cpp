/*
 * Implements the time manager on the calendar types of std::chrono. A time is a count of
 * microseconds since the start of 1900, and methods ending in Ms take or return milliseconds
 * instead. Most conversions go through toUTCFields() and fromUTCFields(), and the local variants
 * add or subtract the fixed zone around them. The system's own zone is never asked, so results do
 * not depend on the machine's settings.
 */
#include "core/object/CObject.h"
#include "core/platform/ITimeManager.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/text/String.h"

#include <chrono>
#include <cstdio>

namespace orlo {
namespace {

using namespace std::chrono;

// The zero of all times here. The Unix epoch, 25567 days later, is 2208988800 seconds on this
// scale.
constexpr sys_days kEpoch = 1900y / January / 1;
// These constants count microseconds, the unit of getTime().
constexpr std::int64_t kMillisecond = 1000;
constexpr std::int64_t kSecond = 1000 * kMillisecond;
constexpr int kZoneMinutes = 60;
// 3600000000 microseconds, too many for 32 bits; the multiplication is done in 64 bits because
// kSecond is.
constexpr std::int64_t kZone = kZoneMinutes * 60 * kSecond;

/// The Gregorian calendar in a zone that is always an hour ahead of UTC, so that mixing the two up shows in tests.
class CFixedZoneTimeManager final : public CObject, public virtual ITimeManager {
public:
    std::int64_t getTimeMs() const override { return getTime() / kMillisecond; }
    std::int64_t getTime() const override { return (floor<microseconds>(system_clock::now()) - kEpoch).count(); }
    // Cut to whole seconds, so the millisecond and microsecond fields are 0.
    TimeFields getUTCTimeFields() const override { return toUTCFields(getTime() / kSecond * kSecond); }

    TimeFields getLocalTimeFields() const override
    {
        TimeFields fields = utcFieldsToLocalFields(getUTCTimeFields());
        // Set after the shift, which builds its fields anew and would lose it.
        fields.offsetMinutes = kZoneMinutes;
        return fields;
    }

    TimeFields localFieldsToUTCFields(const TimeFields& local) const override { return shift(local, -kZone); }
    TimeFields utcFieldsToLocalFields(const TimeFields& utc) const override { return shift(utc, kZone); }
    TimeFields toLocalFieldsMs(std::int64_t timeMs) const override { return toLocalFields(timeMs * kMillisecond); }
    TimeFields toUTCFieldsMs(std::int64_t timeMs) const override { return toUTCFields(timeMs * kMillisecond); }

    TimeFields toLocalFields(std::int64_t time) const override
    {
        // Moves the time an hour on and reads it as if it were UTC: 23:30 UTC becomes 00:30 on the
        // next day.
        TimeFields fields = toUTCFields(time + kZone);
        fields.zoneOffset = fields.appliedOffset = kZone;
        return fields;
    }

    TimeFields toUTCFields(std::int64_t time) const override
    {
        const auto point = kEpoch + microseconds(time);
        // Rounds down, also for times before 1970, whose count is negative in std::chrono. The
        // time of day thus stays between 0 and 24 hours: a time of -1 is the last microsecond of
        // 31 December 1899.
        const sys_days midnight = floor<days>(point);
        const year_month_day date(midnight);
        const hh_mm_ss clock(point - midnight);
        // The part below a second is split in two: 123456 microseconds give 123 and 456. Days of
        // the week count from Sunday as 0.
        return {.year = static_cast<int>(date.year()),
                .month = static_cast<int>(static_cast<unsigned>(date.month())),
                .day = static_cast<int>(static_cast<unsigned>(date.day())),
                .hour = static_cast<int>(clock.hours().count()),
                .minute = static_cast<int>(clock.minutes().count()),
                .second = static_cast<int>(clock.seconds().count()),
                .millisecond = static_cast<int>(clock.subseconds().count() / kMillisecond),
                .microsecond = static_cast<int>(clock.subseconds().count() % kMillisecond),
                .dayOfWeek = static_cast<int>(weekday(midnight).c_encoding())};
    }

    // Works on a copy, so the caller does not see the day of the week that fromUTCFields() fills
    // in.
    std::int64_t fromLocalFields(TimeFields fields) const override { return localToUTC(fromUTCFields(fields)); }
    std::int64_t fromLocalFieldsMs(TimeFields fields) const override { return fromLocalFields(fields) / kMillisecond; }
    std::int64_t fromUTCFieldsMs(TimeFields& fields) const override { return fromUTCFields(fields) / kMillisecond; }

    std::int64_t fromUTCFields(TimeFields& fields) const override
    {
        const year_month_day date = year(fields.year) / fields.month / fields.day;
        // A date such as 30 February gives 0, the same value as midnight on 1 January 1900, and
        // leaves the day of the week as it was.
        if (!date.ok())
            return 0;
        // Written back to the caller's fields; the value passed in is ignored.
        fields.dayOfWeek = static_cast<int>(weekday(date).c_encoding());
        // The clock fields are added without a range check, so hour 25 means 01:00 on the next
        // day.
        return microseconds(sys_days(date) - kEpoch + hours(fields.hour) + minutes(fields.minute)
                            + seconds(fields.second) + milliseconds(fields.millisecond))
            .count();
    }

    std::int64_t getZoneOffset() const override { return kZone; }
    std::int64_t getZoneOffsetAt(std::int64_t) const override { return kZone; }
    std::int64_t utcToLocal(std::int64_t utc) const override { return utc + kZone; }
    std::int64_t localToUTC(std::int64_t local) const override { return local - kZone; }

    // Adds no zone: for a local date, pass a time that utcToLocal() has shifted.
    String formatDate(std::int64_t time) const override
    {
        const TimeFields fields = toUTCFields(time);
        // Large enough for any three ints: 11 characters each, two hyphens and the final zero make
        // 36.
        char text[40];
        return String::fromLatin1(text, std::sprintf(text, "%04d-%02d-%02d", fields.year, fields.month, fields.day));
    }

    String formatTime(std::int64_t time) const override
    {
        const TimeFields fields = toUTCFields(time);
        char text[40];
        return String::fromLatin1(text, std::sprintf(text, "%02d:%02d", fields.hour, fields.minute));
    }

    String formatDateTime(std::int64_t time) const override { return formatDate(time) + " " + formatTime(time); }

private:
    TimeFields shift(TimeFields fields, std::int64_t offset) const
    {
        // Shifted fields are exact to the second.
        fields.millisecond = 0;
        return toUTCFields(fromUTCFields(fields) + offset);
    }
};

P<ITimeManager> createTimeManager()
{
    return newObject<CFixedZoneTimeManager>();
}

} // namespace

const P<ITimeManager>& getTimeManager()
{
    return globalObject<createTimeManager>();
}

} // namespace orlo

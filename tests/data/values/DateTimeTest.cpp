/*
 * Checks the conversion between counts of time and calendar fields, in UTC and in local time, and
 * that CFileTimes offers its three times in both forms. Times count from the start of 1900, in
 * milliseconds or microseconds depending on the call. The zone field decides how toTime reads the
 * other fields: 1440 stands for UTC, other values for local time.
 */
#include "core/platform/ITimeManager.h"
#include "data/values/CFileTimes.h"

#include <array>

#include <gtest/gtest.h>

namespace orlo {
namespace {

using Fields = std::array<int, 7>;

constexpr std::int64_t kMicrosecondsPerMinute = 60'000'000;
constexpr std::int64_t kUnixEpochMs = 2'208'988'800'000;
/// 2001-09-09 01:46:40 UTC.
constexpr std::int64_t kUnixGigasecondMs = kUnixEpochMs + 1'000'000'000'000;

Fields fieldsOf(const CDateTime& date)
{
    return {date.year, date.month, date.day, date.hour, date.minute, date.second, date.zone};
}

TEST(DateTime, ConvertsUTCBothWaysToTheSecond)
{
    // The extra 999 ms are dropped, since the fields end at whole seconds; toTime answers in
    // microseconds.
    const CDateTime date = CDateTime::fromUTCTimeMs(kUnixGigasecondMs + 999);
    EXPECT_EQ(fieldsOf(date), (Fields{2001, 9, 9, 1, 46, 40, 1440}));
    EXPECT_EQ(date.toTime(), kUnixGigasecondMs * 1000);
}

TEST(DateTime, AnyOtherZoneMeansLocalTime)
{
    const std::int64_t time = kUnixGigasecondMs * 1000;
    const std::int64_t offset = getTimeManager()->getZoneOffsetAt(time);
    // Local fields are those that UTC shows for the time moved by the zone offset, so the test
    // does not depend on the machine's zone.
    Fields expected = fieldsOf(CDateTime::fromUTCTime(time + offset));
    expected.back() = static_cast<int>(offset / kMicrosecondsPerMinute);

    CDateTime date = CDateTime::fromLocalTimeMs(kUnixGigasecondMs);
    EXPECT_EQ(fieldsOf(date), expected);
    // 123 replaces the real offset and must not shift the result.
    date.zone = 123;
    EXPECT_EQ(date.toTime(), time);
}

TEST(FileTimes, GivesEachTimeAsAValueAndAsADate)
{
    const CFileTimes times(1500, kUnixEpochMs, kUnixGigasecondMs, true);
    EXPECT_EQ(times.getCreationTimeValue(), 1500U);
    EXPECT_EQ(times.getLastAccessTimeValue(), std::uint64_t{kUnixEpochMs});
    EXPECT_EQ(times.getLastWriteTimeValue(), std::uint64_t{kUnixGigasecondMs});
    // 1500 ms are one whole second past the start of 1900.
    EXPECT_EQ(fieldsOf(times.getCreationTime()), (Fields{1900, 1, 1, 0, 0, 1, 1440}));
    EXPECT_EQ(fieldsOf(times.getLastAccessTime()), (Fields{1970, 1, 1, 0, 0, 0, 1440}));
    EXPECT_EQ(fieldsOf(times.getLastWriteTime()), (Fields{2001, 9, 9, 1, 46, 40, 1440}));

    const CFileTimes local(0, 0, kUnixGigasecondMs, false);
    EXPECT_EQ(fieldsOf(local.getLastWriteTime()), fieldsOf(CDateTime::fromLocalTimeMs(kUnixGigasecondMs)));
}

} // namespace
} // namespace orlo

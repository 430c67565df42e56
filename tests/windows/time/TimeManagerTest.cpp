#include "tests/support/Text.h"
#include "windows/time/CTimeManager.h"
#include "windows/time/DaylightRule.h"

#include <chrono>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

using namespace std::chrono;
using enum WindowsVersion::Line;

constexpr std::int64_t kHour = 3'600'000'000;

constexpr std::int64_t at(year_month_day date, microseconds time = {})
{
    return (sys_days(date) - sys_days(1900y / 1 / 1) + time).count();
}

constexpr SYSTEMTIME sundayRule(WORD month, WORD week, WORD hour)
{
    return {0, month, 0, week, hour, 0, 0, 0};
}

constexpr TIME_ZONE_INFORMATION kBerlin{-60, {}, sundayRule(10, 5, 3), 0, {}, sundayRule(3, 5, 2), -60};
constexpr TIME_ZONE_INFORMATION kSydney{-600, {}, sundayRule(4, 1, 3), 0, {}, sundayRule(10, 1, 2), -60};
constexpr TIME_ZONE_INFORMATION kDelhi{-330, {}, {}, 0, {}, {}, -60};

/// A time manager on the given version of Windows, whose active zone is `Zone`.
template <const TIME_ZONE_INFORMATION& Zone>
P<ITimeManager> managerIn(const WindowsVersion& version)
{
    struct Active {
        static DWORD WINAPI getZone(TIME_ZONE_INFORMATION* zone)
        {
            *zone = Zone;
            return TIME_ZONE_ID_STANDARD;
        }
        static BOOL WINAPI toLocal(const TIME_ZONE_INFORMATION*, const SYSTEMTIME* from, SYSTEMTIME* to)
        {
            return SystemTimeToTzSpecificLocalTime(&Zone, from, to);
        }
        static BOOL WINAPI toUTC(const TIME_ZONE_INFORMATION*, const SYSTEMTIME* from, SYSTEMTIME* to)
        {
            return TzSpecificLocalTimeToSystemTime(&Zone, from, to);
        }
    };
    ZoneFunctions functions = ZoneFunctions::of(version);
    functions.getZone = &Active::getZone;
    functions.utcToLocal = functions.utcToLocal ? &Active::toLocal : nullptr;
    functions.localToUTC = functions.localToUTC ? &Active::toUTC : nullptr;
    return newObject<CTimeManager>(functions);
}

/// Runs on systems with neither, one and both of the conversion functions.
class TimeZone : public testing::TestWithParam<WindowsVersion> {};

INSTANTIATE_TEST_SUITE_P(Windows, TimeZone,
                         testing::Values(WindowsVersion{windows9x, 4, 10}, WindowsVersion{nt, 5, 0},
                                         WindowsVersion{nt, 6, 1}));

TEST_P(TimeZone, ChangesItsOffsetAtTheTransitions)
{
    const P<ITimeManager> berlin = managerIn<kBerlin>(GetParam());
    const P<ITimeManager> sydney = managerIn<kSydney>(GetParam());
    const struct {
        const ITimeManager& manager;
        std::int64_t utc;
        int hoursAhead;
    } cases[] = {
        {*berlin, at(2017y / 3 / 26, 1h - 1us), 1},     {*berlin, at(2017y / 3 / 26, 1h), 2},
        {*berlin, at(2017y / 10 / 29, 1h - 1us), 2},    {*berlin, at(2017y / 10 / 29, 1h), 1},
        {*berlin, at(2016y / 12 / 31, 22h + 30min), 1}, {*sydney, at(2016y / 12 / 31, 13h + 30min), 11},
        {*sydney, at(2017y / 4 / 1, 16h - 1us), 11},    {*sydney, at(2017y / 4 / 1, 16h), 10},
        {*sydney, at(2017y / 9 / 30, 16h - 1us), 10},   {*sydney, at(2017y / 9 / 30, 16h), 11},
    };
    for (const auto& [manager, utc, hoursAhead] : cases) {
        EXPECT_EQ(manager.getZoneOffsetAt(utc), hoursAhead * kHour) << utc;
        EXPECT_EQ(manager.utcToLocal(utc), utc + hoursAhead * kHour) << utc;
    }
}

TEST_P(TimeZone, ReadsWallTimeWithTheOffsetThatWasInForce)
{
    const P<ITimeManager> berlin = managerIn<kBerlin>(GetParam());
    EXPECT_EQ(berlin->localToUTC(at(2017y / 3 / 25, 23h + 7us)), at(2017y / 3 / 25, 22h + 7us));
    EXPECT_EQ(berlin->localToUTC(at(2017y / 3 / 26, 3h)), at(2017y / 3 / 26, 1h));

    for (const std::int64_t utc :
         {at(2017y / 3 / 26, 30min), at(2017y / 3 / 26, 90min), at(2017y / 10 / 28, 23h + 30min)}) {
        EXPECT_EQ(berlin->fromLocalFields(berlin->toLocalFields(utc)), utc);
        EXPECT_EQ(berlin->fromLocalFieldsMs(berlin->toLocalFieldsMs(utc / 1000)), utc / 1000);
    }
}

TEST_P(TimeZone, ShowsItsOffsetsInTheLocalFields)
{
    EXPECT_EQ(managerIn<kBerlin>(GetParam())->toLocalFields(at(2017y / 7 / 1, 23h + 123'456us)),
              (TimeFields{2017, 7, 2, 1, 0, 0, 123, 456, 0, 0, kHour, 2 * kHour}));
    EXPECT_EQ(managerIn<kDelhi>(GetParam())->getLocalTimeFields().offsetMinutes, 330);
}

TEST(TimeManager, ConvertsFieldsOnlyWhereWindowsCan)
{
    const TimeFields utc{2017, 7, 1, 23, 0, 0, 0, 0, 6};
    const TimeFields local{2017, 7, 2, 1, 0, 0, 0, 0, 0};
    const TimeFields invalid{2017, 13, 1};

    const P<ITimeManager> vista = managerIn<kBerlin>({nt, 6, 0});
    EXPECT_EQ(vista->utcFieldsToLocalFields(utc), local);
    EXPECT_EQ(vista->localFieldsToUTCFields(local), utc);
    EXPECT_EQ(vista->localFieldsToUTCFields(invalid), invalid);

    EXPECT_EQ(managerIn<kBerlin>({nt, 5, 0})->localFieldsToUTCFields(local), local);
    EXPECT_EQ(managerIn<kBerlin>({windows9x, 4, 10})->utcFieldsToLocalFields(utc), utc);
}

TEST(DaylightRule, FindsTheDayOfATransition)
{
    const auto march2017 = [](WORD day, WORD hour, WORD millisecond = 0) {
        return SYSTEMTIME{2017, 3, 0, day, hour, 0, 0, millisecond};
    };
    EXPECT_TRUE(compareTransitionDate(march2017(12, 2), sundayRule(3, 2, 2)) == 0);
    EXPECT_TRUE(compareTransitionDate(march2017(26, 2), sundayRule(3, 5, 2)) == 0) << "that March has four Sundays";
    EXPECT_TRUE(compareTransitionDate(march2017(26, 2, 1), sundayRule(3, 5, 2)) > 0);
    EXPECT_TRUE(compareTransitionDate(march2017(25, 23), sundayRule(3, 5, 2)) < 0);
    EXPECT_TRUE(compareTransitionDate(march2017(31, 0), sundayRule(4, 1, 2)) < 0);
    EXPECT_EQ(offsetAtLocalTime(kBerlin, at(2017y / 3 / 26, 2h)), 2 * kHour);
}

TEST(TimeManager, ConvertsBetweenTimesAndUTCFields)
{
    const ITimeManager& manager = *getTimeManager();
    EXPECT_EQ(manager.toUTCFields(0), (TimeFields{1900, 1, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(manager.toUTCFields(-1), (TimeFields{1899, 12, 31, 23, 59, 59, 999, 999, 0}));
    EXPECT_EQ(manager.toUTCFieldsMs(2'208'988'800'123), (TimeFields{1970, 1, 1, 0, 0, 0, 123, 0, 4}));

    TimeFields leapDay{2000, 2, 29, 1, 2, 3, 4, 999};
    EXPECT_EQ(manager.fromUTCFields(leapDay), at(2000y / 2 / 29, 1h + 2min + 3s + 4ms));
    EXPECT_EQ(leapDay.dayOfWeek, 2);

    for (TimeFields invalid : {TimeFields{2000, 2, 30}, TimeFields{2000, 0x10001, 1}})
        EXPECT_EQ(manager.fromUTCFieldsMs(invalid), 0);
}

TEST(TimeManager, ReadsTheClock)
{
    const ITimeManager& manager = *getTimeManager();
    const double now = at(1970y / 1 / 1, floor<microseconds>(system_clock::now().time_since_epoch())) / 1e6;
    TimeFields fields = manager.getUTCTimeFields();
    EXPECT_NEAR(manager.getTime() / 1e6, now, 30);
    EXPECT_NEAR(manager.getTimeMs() / 1e3, now, 30);
    EXPECT_NEAR(manager.fromUTCFields(fields) / 1e6, now, 30);
}

TEST(TimeManager, FormatsWithoutSecondsAndGivesNothingOutsideTheCalendar)
{
    const ITimeManager& manager = *getTimeManager();
    const std::int64_t time = at(2017y / 3 / 26, 9h + 41min + 58s);
    const std::string date = utf8(manager.formatDate(time));
    const std::string clock = utf8(manager.formatTime(time));

    EXPECT_TRUE(date.find("26") != date.npos && date.find("17") != date.npos) << date;
    EXPECT_TRUE(clock.find("41") != clock.npos && clock.find("58") == clock.npos) << clock;
    EXPECT_EQ(utf8(manager.formatDateTime(time)), date + " " + clock);
    EXPECT_EQ(manager.formatDateTime(at(1500y / 1 / 1)), L"");
}

} // namespace
} // namespace orlo::win32

#include "windows/time/SystemTime.h"

#include "windows/time/FileTime.h"

#include <limits>
#include <utility>

namespace orlo::win32 {
namespace {

WORD toWord(int field)
{
    return std::in_range<WORD>(field) ? static_cast<WORD>(field) : std::numeric_limits<WORD>::max();
}

} // namespace

std::optional<SYSTEMTIME> toSystemTime(std::int64_t time)
{
    FILETIME fileTime;
    microsecondsToFileTime(time, fileTime);
    const bool wrappedAround = fileTimeToMicroseconds(fileTime) != time;

    SYSTEMTIME result;
    if (wrappedAround || static_cast<LONG>(fileTime.dwHighDateTime) < 0 || !FileTimeToSystemTime(&fileTime, &result))
        return std::nullopt;
    return result;
}

SYSTEMTIME toSystemTime(const TimeFields& fields)
{
    return {.wYear = toWord(fields.year),
            .wMonth = toWord(fields.month),
            .wDayOfWeek = 0,
            .wDay = toWord(fields.day),
            .wHour = toWord(fields.hour),
            .wMinute = toWord(fields.minute),
            .wSecond = toWord(fields.second),
            .wMilliseconds = toWord(fields.millisecond)};
}

std::optional<std::int64_t> toMicroseconds(const SYSTEMTIME& time)
{
    FILETIME fileTime;
    if (!SystemTimeToFileTime(&time, &fileTime))
        return std::nullopt;
    return fileTimeToMicroseconds(fileTime);
}

TimeFields toFieldsToTheSecond(const SYSTEMTIME& time)
{
    return {.year = time.wYear,
            .month = time.wMonth,
            .day = time.wDay,
            .hour = time.wHour,
            .minute = time.wMinute,
            .second = time.wSecond,
            .dayOfWeek = time.wDayOfWeek};
}

} // namespace orlo::win32

#include "windows/time/FileTime.h"

#include <bit>

namespace orlo::win32 {
namespace {

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::uint64_t kTicksFrom1601To1900 = 94'354'848'000'000'000;

std::int64_t ticksSince1900(const FILETIME& fileTime)
{
    return static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(fileTime) - kTicksFrom1601To1900);
}

} // namespace

std::int64_t fileTimeToMicroseconds(const FILETIME& fileTime)
{
    return ticksSince1900(fileTime) / kTicksPerMicrosecond;
}

std::int64_t fileTimeToMilliseconds(const FILETIME& fileTime)
{
    return ticksSince1900(fileTime) / kTicksPerMillisecond;
}

void microsecondsToFileTime(std::int64_t time, FILETIME& fileTime)
{
    fileTime = std::bit_cast<FILETIME>(static_cast<std::uint64_t>(time) * kTicksPerMicrosecond + kTicksFrom1601To1900);
}

} // namespace orlo::win32

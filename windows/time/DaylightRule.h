#pragma once

#include <compare>
#include <cstdint>

#include <windows.h>

/// Applies a zone's record by hand, for systems that lack the conversion functions. Offsets are microseconds by which
/// local time is ahead of UTC.
namespace orlo::win32 {

/// Orders a time against the day of its own year on which a transition falls. The rule names a month, a day of the
/// week and its occurrence in that month, 5 being the last.
std::strong_ordering compareTransitionDate(const SYSTEMTIME& time, const SYSTEMTIME& rule);

/// The offset of the zone itself, whatever the season.
std::int64_t baseOffset(const TIME_ZONE_INFORMATION& zone);

std::int64_t offsetAtUTC(const TIME_ZONE_INFORMATION& zone, std::int64_t utc);

/// The hour that is skipped and the hour that is repeated both count as daylight time.
std::int64_t offsetAtLocalTime(const TIME_ZONE_INFORMATION& zone, std::int64_t local);

} // namespace orlo::win32

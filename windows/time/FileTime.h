#pragma once

#include <cstdint>

#include <windows.h>

/// Conversions between FILETIME and the library's times, which count from 1900-01-01 00:00 UTC. They round toward
/// zero, and wrap around in 64 bits where a value is out of range.
namespace orlo::win32 {

std::int64_t fileTimeToMicroseconds(const FILETIME& fileTime);
std::int64_t fileTimeToMilliseconds(const FILETIME& fileTime);
void microsecondsToFileTime(std::int64_t time, FILETIME& fileTime);

} // namespace orlo::win32

#pragma once

#include "core/platform/TimeFields.h"

#include <cstdint>
#include <optional>

#include <windows.h>

/// Conversions between SYSTEMTIME, the library's times and its calendar record. None of them knows of zones.
namespace orlo::win32 {

/// Drops what lies below the millisecond. Empty for a time outside the calendar's range.
std::optional<SYSTEMTIME> toSystemTime(std::int64_t time);

/// Copies the fields from year to millisecond. One that SYSTEMTIME cannot hold makes the result an invalid date.
SYSTEMTIME toSystemTime(const TimeFields& fields);

/// Empty for an invalid date. The day of the week is not read.
std::optional<std::int64_t> toMicroseconds(const SYSTEMTIME& time);

/// Fills in the fields from year to second, and the day of the week.
TimeFields toFieldsToTheSecond(const SYSTEMTIME& time);

} // namespace orlo::win32

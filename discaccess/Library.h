#pragma once

#include "discaccess/zorv2.h"
#include "windows/support/TUniqueHandle.h"

namespace zorvpp {

/// Owns the handle of a drive, a disc or a data cursor.
using UniqueHandle = orlo::win32::TUniqueHandle<ZORV_HANDLE, ZORV_Release>;

/// The handle of the disc library, which the first call starts. Throws orlo::CException if it will not start; the next
/// call then tries again.
ZORV_HANDLE getZORVObject();

/// Reads a result of the library, for which only one value means "yes".
constexpr bool isTrue(ZORV_BOOL result)
{
    return result == ZORV_TRUE;
}

/// Turns the library's hundredths of a microsecond into microseconds.
constexpr std::int64_t scaleLibraryTime(std::int64_t time)
{
    constexpr int kUnitsPerMicrosecond = 100;
    return time / kUnitsPerMicrosecond;
}

/// Throws the library's last error as a CZORVPPException.
[[noreturn]] void throwLastError();

} // namespace zorvpp

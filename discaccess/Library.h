#pragma once

#include "discaccess/zorv2.h"

namespace zorvpp {

/// The handle of the disc library, which the first call starts. Throws orlo::CException if it will not start; the next
/// call then tries again.
ZORV_HANDLE getZORVObject();

/// Reads a result of the library, for which only one value means "yes".
constexpr bool isTrue(ZORV_BOOL result)
{
    return result == ZORV_TRUE;
}

/// Throws the library's last error as a CZORVPPException.
[[noreturn]] void throwLastError();

} // namespace zorvpp

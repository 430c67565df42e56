#pragma once

#include "core/text/String.h"

#include <windows.h>

namespace orlo::win32 {

/// All that Windows tells about itself and that bears on its name.
struct OSRecord {
    OSVERSIONINFOEXW version{};
    /// One of the PROCESSOR_ARCHITECTURE_ constants: that of the system, not of this process.
    WORD architecture = PROCESSOR_ARCHITECTURE_INTEL;
    /// One of the PRODUCT_ constants, which exist from Vista on.
    DWORD product = PRODUCT_UNDEFINED;
    bool isServer2003R2 = false;
};

/// Such as "Microsoft Windows 7 Professional Service Pack 1 (build 7601), 64-bit". A version or an edition that is not
/// known here is left out. Throws CException for an NT before Windows 2000.
String getOSDisplayName(const OSRecord& system);

} // namespace orlo::win32

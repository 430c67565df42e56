#pragma once

#include "windows/support/WindowsVersion.h"

#include <windows.h>

namespace orlo::win32 {

/// The time-zone functions of Windows. All but the first are null on a system that lacks them.
struct ZoneFunctions {
    using GetZone = decltype(GetTimeZoneInformation);
    using GetZoneForYear = decltype(GetTimeZoneInformationForYear);
    using Convert = decltype(SystemTimeToTzSpecificLocalTime);

    GetZone* getZone = &GetTimeZoneInformation;
    GetZoneForYear* getZoneForYear = nullptr;
    Convert* utcToLocal = nullptr;
    Convert* localToUTC = nullptr;

    /// Looks up the functions that work on the given version.
    static ZoneFunctions of(const WindowsVersion& version);
};

} // namespace orlo::win32

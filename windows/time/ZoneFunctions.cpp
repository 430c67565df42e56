#include "windows/time/ZoneFunctions.h"

#include "windows/support/EntryPoint.h"

namespace orlo::win32 {

ZoneFunctions ZoneFunctions::of(const WindowsVersion& version)
{
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    ZoneFunctions functions;
    if (version.isNT())
        functions.utcToLocal = findEntryPoint<Convert>(kernel, "SystemTimeToTzSpecificLocalTime");
    if (version.isAtLeast(5, 1))
        functions.localToUTC = findEntryPoint<Convert>(kernel, "TzSpecificLocalTimeToSystemTime");
    if (version.isAtLeast(6, 0))
        functions.getZoneForYear = findEntryPoint<GetZoneForYear>(kernel, "GetTimeZoneInformationForYear");
    return functions;
}

} // namespace orlo::win32

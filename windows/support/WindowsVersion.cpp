#include "windows/support/WindowsVersion.h"

#include <windows.h>

namespace orlo::win32 {

WindowsVersion getWindowsVersion()
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    GetVersionExW(&info);

    using enum WindowsVersion::Line;
    return {info.dwPlatformId == VER_PLATFORM_WIN32_NT ? nt : windows9x, static_cast<int>(info.dwMajorVersion),
            static_cast<int>(info.dwMinorVersion)};
}

bool isWindowsNT()
{
    return getWindowsVersion().isNT();
}

bool isWindowsNTVersion(int major, int minor)
{
    return getWindowsVersion().isNTVersion(major, minor);
}

bool isWindowsVersionAtLeast(int ntMajor, int ntMinor, int w9xMajor, int w9xMinor)
{
    return getWindowsVersion().isAtLeast(ntMajor, ntMinor, w9xMajor, w9xMinor);
}

} // namespace orlo::win32

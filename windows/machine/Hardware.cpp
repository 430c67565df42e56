#include "windows/machine/Hardware.h"

#include "windows/support/EntryPoint.h"
#include "windows/support/WindowsVersion.h"

namespace orlo::win32 {

MemoryStatus getMemoryStatus()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return {status.ullTotalVirtual, status.ullAvailVirtual, status.ullTotalPhys, status.ullAvailPhys};
}

std::uint32_t getProcessorCount()
{
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors;
}

std::uint16_t getNativeArchitecture()
{
    const auto getNativeInfo = findEntryPoint<decltype(GetNativeSystemInfo)>(L"kernel32.dll", "GetNativeSystemInfo");
    SYSTEM_INFO info{};
    (getNativeInfo ? getNativeInfo : GetSystemInfo)(&info);
    return info.wProcessorArchitecture;
}

bool hasTouchInput()
{
    const bool isXPFamily = isWindowsNTVersion(5, 1);
    return !isXPFamily && isTouchDigitizer(GetSystemMetrics(SM_DIGITIZER));
}

bool isTouchDigitizer(int digitizerFlags)
{
    return (digitizerFlags & NID_READY) && (digitizerFlags & (NID_MULTI_INPUT | NID_INTEGRATED_TOUCH));
}

} // namespace orlo::win32

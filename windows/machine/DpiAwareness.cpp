#include "windows/machine/DpiAwareness.h"

#include "windows/support/EntryPoint.h"
#include "windows/support/SystemLibrary.h"
#include "windows/support/Win32Error.h"

#include <shellscalingapi.h>

namespace orlo::win32 {

std::optional<DpiAnswer> askForDpiAwareness()
{
    const ModuleHandle shcore = loadSystemLibrary(L"Shcore.dll");
    const auto getAwareness = findEntryPoint<decltype(GetProcessDpiAwareness)>(shcore.get(), "GetProcessDpiAwareness");
    if (!getAwareness)
        return std::nullopt;

    PROCESS_DPI_AWARENESS awareness = PROCESS_DPI_UNAWARE;
    const HRESULT result = getAwareness(nullptr, &awareness);
    return DpiAnswer{result, awareness, GetLastError()};
}

int getProcessDPIAwareness(const std::optional<DpiAnswer>& answer)
{
    if (!answer)
        return PROCESS_SYSTEM_DPI_AWARE;
    if (answer->result == E_INVALIDARG)
        throwWin32Error(answer->lastError);
    return answer->awareness;
}

bool isDpiAware(const std::optional<DpiAnswer>& answer)
{
    if (answer && answer->result == S_OK)
        return answer->awareness != PROCESS_DPI_UNAWARE;

    const ModuleHandle user32 = loadSystemLibrary(L"User32.dll");
    const auto isAware = findEntryPoint<decltype(IsProcessDPIAware)>(user32.get(), "IsProcessDPIAware");
    return isAware && isAware() == TRUE;
}

bool isProcessDPIAware()
{
    static const bool isAware = isDpiAware(askForDpiAwareness());
    return isAware;
}

} // namespace orlo::win32

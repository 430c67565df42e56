#include "windows/machine/DpiAwareness.h"

#include "windows/support/EntryPoint.h"
#include "windows/support/SystemLibrary.h"
#include "windows/support/Win32Error.h"

#include <optional>

#include <shellscalingapi.h>

namespace orlo::win32 {
namespace {

struct AwarenessAnswer {
    PROCESS_DPI_AWARENESS awareness = PROCESS_DPI_UNAWARE;
    HRESULT result = S_OK;
    DWORD lastError = ERROR_SUCCESS;
};

/// Nothing before Windows 8.1.
std::optional<AwarenessAnswer> askForAwareness()
{
    const ModuleHandle shcore = loadSystemLibrary(L"Shcore.dll");
    const auto getAwareness = findEntryPoint<decltype(GetProcessDpiAwareness)>(shcore.get(), "GetProcessDpiAwareness");
    if (!getAwareness)
        return std::nullopt;

    AwarenessAnswer answer;
    answer.result = getAwareness(nullptr, &answer.awareness);
    answer.lastError = GetLastError();
    return answer;
}

bool askWhetherAware()
{
    if (const auto answer = askForAwareness(); answer && answer->result == S_OK)
        return answer->awareness != PROCESS_DPI_UNAWARE;

    const ModuleHandle user32 = loadSystemLibrary(L"User32.dll");
    const auto isAware = findEntryPoint<decltype(IsProcessDPIAware)>(user32.get(), "IsProcessDPIAware");
    return isAware && isAware() == TRUE;
}

} // namespace

int getProcessDPIAwareness()
{
    const auto answer = askForAwareness();
    if (!answer)
        return PROCESS_SYSTEM_DPI_AWARE;
    if (answer->result == E_INVALIDARG)
        throwWin32Error(answer->lastError);
    return answer->awareness;
}

bool isProcessDPIAware()
{
    static const bool isAware = askWhetherAware();
    return isAware;
}

} // namespace orlo::win32

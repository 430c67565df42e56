#pragma once

#include <optional>

#include <windows.h>

namespace orlo::win32 {

/// What GetProcessDpiAwareness leaves behind.
struct DpiAnswer {
    HRESULT result = S_OK;
    /// A PROCESS_DPI_AWARENESS: 0 for none, 1 for the system's DPI, 2 for each monitor's.
    int awareness = 0;
    DWORD lastError = ERROR_SUCCESS;
};

/// Asks about this process. Nothing before Windows 8.1.
std::optional<DpiAnswer> askForDpiAwareness();

/// 1 without an answer. Throws as throwWin32Error does when Windows rejected the question.
int getProcessDPIAwareness(const std::optional<DpiAnswer>& answer = askForDpiAwareness());

/// Without an answer, or with a failed one, the older IsProcessDPIAware decides.
bool isDpiAware(const std::optional<DpiAnswer>& answer);

/// The first answer holds for the life of the process.
bool isProcessDPIAware();

} // namespace orlo::win32

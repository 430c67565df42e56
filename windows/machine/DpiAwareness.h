#pragma once

namespace orlo::win32 {

/// Windows' PROCESS_DPI_AWARENESS of this process: 0 for none, 1 for the system's DPI, 2 for each monitor's. A system
/// before Windows 8.1 gives 1. Throws as throwWin32Error does when Windows rejects the question.
int getProcessDPIAwareness();

/// The first answer holds for the life of the process.
bool isProcessDPIAware();

} // namespace orlo::win32

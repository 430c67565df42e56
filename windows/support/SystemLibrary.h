#pragma once

#include "windows/support/Handles.h"

namespace orlo::win32 {

/// Loads a DLL of Windows from the system folder alone; none when this version lacks it. By its bare name a missing
/// DLL would be looked for in the current directory too, where anyone may have left one.
ModuleHandle loadSystemLibrary(const wchar_t* fileName);

} // namespace orlo::win32

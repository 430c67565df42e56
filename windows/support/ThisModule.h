#pragma once

#include "windows/support/Handles.h"

namespace orlo::win32 {

/// The executable or DLL that this code is linked into.
HMODULE thisModule();

/// Keeps that module loaded for as long as the handle lives.
ModuleHandle retainThisModule();

} // namespace orlo::win32

#pragma once

#include <windows.h>

namespace orlo::win32 {

/// Writes the text to the debugger's output.
inline void outputDebugString(const wchar_t* text)
{
    OutputDebugStringW(text);
}

} // namespace orlo::win32

#pragma once

namespace orlo::win32 {

/// Converts one byte on its own through the system's ANSI code page. Returns 0 when that yields no unit.
wchar_t ansiCharToWChar(char byte);

} // namespace orlo::win32

#pragma once

#include "core/text/String.h"

#include <windows.h>

namespace orlo::win32 {

/// Writes the text to the debugger's output.
inline void outputDebugString(const wchar_t* text)
{
    OutputDebugStringW(text);
}

/// Describes the exception that is being handled; called in a catch block.
String describeCurrentException();

/// Writes to the debugger's output what happened and the exception that is being handled, where no caller can be told.
void reportCurrentException(const String& happening);

} // namespace orlo::win32

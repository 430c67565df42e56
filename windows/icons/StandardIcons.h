#pragma once

#include "windows/icons/IIconFactory.h"
#include "windows/support/WindowsVersion.h"

namespace orlo::win32 {

/// The text of the "winresicon" URI under which that version of Windows keeps a standard icon.
const wchar_t* getStandardIconText(StandardIconId id, const WindowsVersion& version);

} // namespace orlo::win32

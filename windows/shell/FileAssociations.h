#pragma once

#include "windows/shell/CFileType.h"

// Makes file types of what the shell knows. The calling thread must have initialised COM.
namespace orlo::win32 {

/// With its application and its default icon; null for an extension that has no document name.
P<CFileType> describeExtension(const String& extension);

/// With its name, its icon and its perceived type alone, which is quick enough to do for every registered extension.
P<CFileType> outlineExtension(const String& extension);

/// The type of this one file or folder; null when the shell gives none.
P<CFileType> describeFile(const IURI& file);

} // namespace orlo::win32

#pragma once

#include "windows/icons/IIcon.h"
#include "windows/support/Handles.h"

namespace orlo {
class IURI;
}

// One loader for each kind of icon URI that names a file or a module. Each gives no icon for one that is not there.
namespace orlo::win32 {

/// From an "iconfile" URI, at the size of small icons.
IconHandle loadIndexedFileIcon(const IURI& uri);

/// From a "winresicon" URI: the small icon when either side of `size` is 16, else the large one.
IconHandle loadResourceIcon(const IURI& uri, IconSize size);

/// From a "winModRes" URI, at the size of small icons. Throws CParseError when the module is not a number.
IconHandle loadModuleIcon(const IURI& uri);

/// From the URI of an icon file, at the size of small icons.
IconHandle loadFileIcon(const IURI& uri);

/// The handle that a "winHandle" URI spells, whoever owns it. Throws CParseError when it is not a number.
HICON parseIconHandle(const IURI& uri);

} // namespace orlo::win32

#pragma once

#include "core/io/IURI.h"
#include "core/text/String.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellOperations.h"
#include "windows/support/WindowsVersion.h"

namespace orlo::win32 {

/// The path under a name such as "Desktop" in the registry's list of the user's shell folders.
String readListedFolderPath(const String& name);

/// The root of the first fixed drive from C on.
P<IURI> getFirstFixedDriveURI();

/// The places where a special folder is looked for. Each gives null when it has no answer, and throws nothing.
struct FolderLookups {
    P<IURI> (*folderURI)(int csidl) = getSpecialFolderURI;
    P<IURI> (*shellURI)(int csidl) = getSpecialFolderShellURI;
    String (*listedPath)(const String& name) = readListedFolderPath;
    P<IURI> (*firstFixedDrive)() = getFirstFixedDriveURI;
    bool (*isNT)() = isWindowsNT;
};

} // namespace orlo::win32

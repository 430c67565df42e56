#pragma once

#include "windows/machine/FolderLookups.h"
#include "windows/machine/UserFolderKind.h"

#include <windows.h>

// The well-known places of Windows and of the user. The URI of a folder ends in "/".
namespace orlo::win32 {

/// The program that this process runs, not the library.
P<IURI> readExecutableURI(decltype(&GetModuleFileNameW) getFileName = GetModuleFileNameW);

/// Throws as throwWin32Error does.
P<IURI> getWindowsFolder();

/// Asks the shell, then the registry, and off NT takes the first fixed drive; null when none of them has an answer.
P<IURI> getLocalAppDataFolder(const FolderLookups& lookups = {});
/// The same, but never a drive.
P<IURI> getDesktopFolder(const FolderLookups& lookups = {});

/// A "file" URI, or the "shellid" URI of a virtual folder. The documents folder stands in for a missing one, and is
/// itself looked for as the local application data are.
P<IURI> getUserFolder(UserFolderKind kind, const FolderLookups& lookups = {});
/// Asks the shell alone, and gives a "shellid" URI for all but the common music. The documents folder stands in for a
/// missing folder, for the network and for the computer; null when that is missing too.
P<IURI> findUserFolder(UserFolderKind kind, const FolderLookups& lookups = {});

/// False also for what the shell cannot find.
bool isRecycleBin(const IURI& uri);

} // namespace orlo::win32

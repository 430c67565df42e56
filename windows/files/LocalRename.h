#pragma once

#include <string>

#include <windows.h>

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// Gives the entry of one "file" URI the place of another, as IEntryRenamer says. Refuses to move a link where the
/// system would move what it leads to. Throws as throwWin32Error does.
void renameLocalEntry(const IURI& from, const IURI& to, bool replace);

/// The entry path, without a closing separator, of a "file" URI that a rename may take or give a place: see
/// entryPathOf. Throws CInvalidArgError for a URI of another scheme, and as throwWin32Error does for one that names no
/// entry or a device.
std::wstring renamedEntryPathOf(const IURI& uri);

/// MoveFileExW with `flags`, answering the error. Like Windows, and unlike Wine, it replaces no read-only file.
DWORD tryMoveIntoPlace(const std::wstring& source, const std::wstring& target, DWORD flags);

} // namespace orlo::win32

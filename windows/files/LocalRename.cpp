#include "windows/files/LocalRename.h"

#include "core/errors/CFileError.h"
#include "core/errors/CInvalidArgError.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {

void renameLocalEntry(const IURI& from, const IURI& to, bool replace)
{
    const std::wstring source = renamedEntryPathOf(from);
    const std::wstring target = renamedEntryPathOf(to);
    // Where the system moves what a link leads to, the link cannot be moved as itself.
    if (!mayActOnEntry(source))
        throwWin32Error(ERROR_NOT_SUPPORTED, &from);
    // Windows replaces no folder, so a folder in the target's place makes this fail. An entry that is missing is the
    // one to be moved, which another thread may have set aside already.
    if (replace)
        showAs(target, source);
    // Both lie in one folder, so what is missing is the source, even where another has put an entry under its name
    // since.
    if (const DWORD error = tryMoveIntoPlace(source, target, replace ? MOVEFILE_REPLACE_EXISTING : 0)) {
        const bool isMissing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        throwWin32Error(error, isMissing ? &from : &to);
    }
}

std::wstring renamedEntryPathOf(const IURI& uri)
{
    if (!isDiskURI(uri))
        throw CInvalidArgError();
    const std::wstring path = entryPathOf(uri);
    // Other programs would take such a name for a device.
    if (path.empty() || isDeviceName(nameOf(path)))
        throw CFileError(systemErrorText(ERROR_INVALID_NAME), &uri);
    return withoutSeparator(path);
}

DWORD tryMoveIntoPlace(const std::wstring& source, const std::wstring& target, DWORD flags)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool isReadOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if ((flags & MOVEFILE_REPLACE_EXISTING) != 0 && isReadOnly)
        return ERROR_ACCESS_DENIED;
    return MoveFileExW(source.c_str(), target.c_str(), flags) ? NO_ERROR : GetLastError();
}

} // namespace orlo::win32

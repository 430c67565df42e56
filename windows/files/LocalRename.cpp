#include "windows/files/LocalRename.h"

#include "core/errors/CInvalidArgError.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {

void renameLocalEntry(const IURI& from, const IURI& to, bool replace)
{
    if (!isDiskURI(from) || !isDiskURI(to))
        throw CInvalidArgError();
    const std::wstring source = toLongForm(withoutSeparator(pathOf(from)));
    const std::wstring target = toLongForm(withoutSeparator(pathOf(to)));
    // Windows replaces no folder, so a folder in the target's place makes this fail.
    if (const DWORD error = tryMoveIntoPlace(source, target, replace ? MOVEFILE_REPLACE_EXISTING : 0))
        throwWin32Error(error, &to);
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

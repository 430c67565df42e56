#include "windows/files/LocalRename.h"

#include "core/errors/CInvalidArgError.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"

#include <windows.h>

namespace orlo::win32 {

void renameLocalEntry(const IURI& from, const IURI& to, bool replace)
{
    if (!isDiskURI(from) || !isDiskURI(to))
        throw CInvalidArgError();
    const std::wstring source = toLongForm(withoutSeparator(pathOf(from)));
    const std::wstring target = toLongForm(withoutSeparator(pathOf(to)));
    // Windows replaces no folder, so a folder in the target's place makes this fail.
    if (!MoveFileExW(source.c_str(), target.c_str(), replace ? MOVEFILE_REPLACE_EXISTING : 0))
        throwWin32Error(GetLastError(), &to);
}

} // namespace orlo::win32

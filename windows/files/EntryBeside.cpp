#include "windows/files/EntryBeside.h"

namespace orlo::win32 {

DWORD setAside(const std::wstring& entry, std::wstring& aside)
{
    return makeBeside(entry, aside, [&](const std::wstring& place) {
        return MoveFileExW(entry.c_str(), place.c_str(), 0) ? NO_ERROR : GetLastError();
    });
}

void showAs(const std::wstring& old, const std::wstring& replacement)
{
    showWith(replacement, GetFileAttributesW(old.c_str()));
}

void showWith(const std::wstring& entry, DWORD attributes)
{
    constexpr DWORD kShown = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD own = GetFileAttributesW(entry.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && own != INVALID_FILE_ATTRIBUTES && (attributes & kShown) != 0)
        SetFileAttributesW(entry.c_str(), own | (attributes & kShown));
}

} // namespace orlo::win32

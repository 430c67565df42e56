#include "windows/files/EntryBeside.h"

namespace orlo::win32 {

DWORD setAside(const std::wstring& entry, std::wstring& aside)
{
    return makeBeside(entry, aside, [&](const std::wstring& place) {
        return MoveFileExW(entry.c_str(), place.c_str(), 0) ? NO_ERROR : GetLastError();
    });
}

} // namespace orlo::win32

#include "windows/support/SystemLibrary.h"

#include <string>

namespace orlo::win32 {

ModuleHandle loadSystemLibrary(const wchar_t* fileName)
{
    // A full path, because the systems that lack DLLs may lack LOAD_LIBRARY_SEARCH_SYSTEM32 as well.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return ModuleHandle(LoadLibraryW((std::wstring(folder) + L'\\' + fileName).c_str()));
}

} // namespace orlo::win32

#pragma once

#include <windows.h>

namespace orlo::win32 {

/// Looks up a function that older systems lack: `findEntryPoint<decltype(GetTickCount64)>(module, "GetTickCount64")`.
/// Returns null when the module is null or does not export it.
template <class Function>
Function* findEntryPoint(HMODULE module, const char* name)
{
    // By way of void(*)(), the one function type that converts to any other without a warning.
    const auto address = reinterpret_cast<void (*)()>(module ? GetProcAddress(module, name) : nullptr);
    return reinterpret_cast<Function*>(address);
}

/// The same in a module that is loaded already, such as kernel32.dll.
template <class Function>
Function* findEntryPoint(const wchar_t* loadedModule, const char* name)
{
    return findEntryPoint<Function>(GetModuleHandleW(loadedModule), name);
}

/// Points `function` at the export, whose type it gives; to null when there is none.
template <class Function>
void bindEntryPoint(Function*& function, HMODULE module, const char* name)
{
    function = findEntryPoint<Function>(module, name);
}

} // namespace orlo::win32

#pragma once

#include "windows/support/TUniqueHandle.h"

#include <windows.h>

namespace orlo::win32 {

/// INVALID_HANDLE_VALUE as a constant expression.
inline constexpr std::intptr_t kInvalidHandleValue = -1;

/// An event, mutex or thread: the calls that make these fail with null.
using KernelHandle = TUniqueHandle<HANDLE, CloseHandle>;
/// A file or device: `CreateFileW` fails with INVALID_HANDLE_VALUE.
using FileHandle = TUniqueHandle<HANDLE, CloseHandle, kInvalidHandleValue>;
/// A search of `FindFirstFileW`.
using FindHandle = TUniqueHandle<HANDLE, FindClose, kInvalidHandleValue>;
using ModuleHandle = TUniqueHandle<HMODULE, FreeLibrary>;
using RegistryKeyHandle = TUniqueHandle<HKEY, RegCloseKey>;
using IconHandle = TUniqueHandle<HICON, DestroyIcon>;
using BitmapHandle = TUniqueHandle<HBITMAP, DeleteObject>;

} // namespace orlo::win32

#pragma once

#include "data/filesystem/AsideNames.h"
#include "windows/files/LocalPath.h"

#include <string>

#include <windows.h>

// Entries made beside another, in its folder and under a name that nobody else knows, to take its place once they are
// complete, or to keep it while an operation is through. A failure can then leave only such a name behind.
namespace orlo::win32 {

/// Whether an error says that another entry has the name.
constexpr bool isTakenError(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

/// Makes a new entry beside `entry` under a name that claimAsideName draws: `make(path)` makes it and answers the
/// error, and a name that is taken is passed by. Answers the error of the last attempt; `made` is the path that it
/// tried.
template <class Make>
DWORD makeBeside(const std::wstring& entry, std::wstring& made, Make make)
{
    DWORD error = ERROR_ALREADY_EXISTS;
    claimAsideName([&](const String& name) {
        made = parentOf(entry) + WideText(name).get();
        error = make(made);
        return !isTakenError(error);
    });
    return error;
}

/// Renames `entry` to a free name beside it, given in `aside`.
DWORD setAside(const std::wstring& entry, std::wstring& aside);

/// Gives what is to replace `old` the attributes that say how a file is shown, hidden or of the system, which a rename
/// into its place would drop.
void showAs(const std::wstring& old, const std::wstring& replacement);

/// The same where the old entry is gone: `attributes` are those that it had.
void showWith(const std::wstring& entry, DWORD attributes);

} // namespace orlo::win32

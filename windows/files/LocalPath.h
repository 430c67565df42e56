#pragma once

#include "data/uri/FileScheme.h"
#include "windows/support/WideText.h"
#include "windows/system/WindowsPath.h"

#include <cstdint>
#include <string>
#include <string_view>

// Windows paths as the file operations work on them.
namespace orlo::win32 {

inline constexpr wchar_t kSeparators[] = L"\\/";

/// Whether the URI stands for a Windows path: its scheme is "file", or it has none.
bool isDiskURI(const IURI& uri);

/// Empty for a URI of another scheme.
std::wstring pathOf(const IURI& uri);

/// Appends a backslash unless the path ends in a separator.
std::wstring withSeparator(std::wstring path);

/// Removes the separators at the end, but for that of a drive's root.
std::wstring withoutSeparator(std::wstring path);

/// The folder that holds the entry, with its separator; empty for a root and for a bare name.
std::wstring parentOf(std::wstring_view path);

/// The last level of the path, without separators.
std::wstring nameOf(std::wstring_view path);

/// Whether the search functions or the shell would read the path as a pattern.
bool hasWildcard(std::wstring_view path);

/// The path as Windows resolves it against the current directory. Throws as throwWin32Error does.
std::wstring toFullPath(const std::wstring& path);

/// The full path behind the long-path prefix, where names of any length and spelling can be appended as they are.
std::wstring toLongForm(const std::wstring& path);

/// Reads the text of a Windows function that, given a buffer and its size, answers the length of the text or, when that
/// does not fit, the size it needs. Empty when the function fails.
template <class Call>
std::wstring readPath(Call call)
{
    constexpr std::uint32_t kUsualSize = 260;
    std::wstring path;
    std::uint32_t length = kUsualSize;
    do {
        path.resize(length + 1);
        length = call(path.data(), path.size());
    } while (length >= path.size());
    path.resize(length);
    return path;
}

} // namespace orlo::win32

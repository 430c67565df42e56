#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one spelling by which a file operation reaches the entry that it names.
namespace orlo::win32 {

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
        length = call(path.data(), static_cast<std::uint32_t>(path.size()));
    } while (length >= path.size());
    path.resize(length);
    return path;
}

/// The path as Windows resolves it against the current directory, which drops the dots and blanks at the ends of its
/// names. Throws as throwWin32Error does.
std::wstring toFullPath(const std::wstring& path);

/// The full path behind the long-path prefix, where every name is taken as it stands, of any length: "n." is not "n",
/// and "NUL" is a file. A relative path is resolved against the current directory. Empty for a path of the device
/// namespace. Throws as throwWin32Error does.
std::wstring toEntryPath(std::wstring_view path);

/// Whether Windows reads the name, in whatever folder it appears, as a device, as it does "NUL", "com1.txt" and
/// "Aux .tar.gz", unless the long-path prefix stands before it.
bool isDeviceName(std::wstring_view name);

} // namespace orlo::win32

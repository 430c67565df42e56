#pragma once

#include "windows/support/WindowsVersion.h"

#include <string>
#include <string_view>

/// The prefixes by which a Windows path gets past MAX_PATH.
namespace orlo::win32 {

inline constexpr std::wstring_view kDevicePrefix = LR"(\\.\)";

/// Prefixes a path that is close to the limit or beyond it. Throws CError for one that can take no prefix: a relative
/// path, or any path off NT.
std::wstring withLongPathPrefix(std::wstring path, const WindowsVersion& version);

/// Prefixes a drive or UNC path of any length. For NT only.
std::wstring addLongPathPrefix(std::wstring path);

bool hasLongPathPrefix(std::wstring_view path);

/// The ordinary spelling of a path, whether or not it has a prefix.
std::wstring withoutLongPathPrefix(std::wstring_view path);

/// A full path in the long-path form, in which Windows takes every name as it stands: no name loses a trailing dot or
/// blank, and none becomes a device. `root` is a drive's or share's root, or a folder, with its separator; the levels
/// of `rest` are joined to it with "." and ".." resolved, and a separator at the end is kept. For NT only.
std::wstring spellVerbatim(std::wstring_view root, std::wstring_view rest);

/// True for a path that begins with a drive letter and its colon.
inline bool hasDrive(std::wstring_view path)
{
    return path.size() >= 2 && path[1] == L':';
}

} // namespace orlo::win32

#pragma once

#include "data/uri/FileScheme.h"
#include "windows/support/WideText.h"
#include "windows/system/EntryPath.h"
#include "windows/system/PathNames.h"
#include "windows/system/WindowsPath.h"

#include <string>
#include <string_view>

// Windows paths as the file operations work on them.
namespace orlo::win32 {

/// Whether the URI stands for a Windows path: its scheme is "file", or it has none.
bool isDiskURI(const IURI& uri);

/// The Windows path of a URI, as messages show it. Empty for a URI of another scheme.
std::wstring pathOf(const IURI& uri);

/// The path by which the file operations reach the entry that a URI names, and no other: see toEntryPath. Empty for a
/// URI of another scheme, one without a path, and one of the device namespace.
std::wstring entryPathOf(const IURI& uri);

/// Removes the separators at the end, but for that of a drive's root.
std::wstring withoutSeparator(std::wstring path);

/// The folder that holds the entry, with its separator; empty for a root and for a bare name.
std::wstring parentOf(std::wstring_view path);

/// The last level of the path, without separators.
std::wstring nameOf(std::wstring_view path);

/// Whether the search functions or the shell would read the path as a pattern.
bool hasWildcard(std::wstring_view path);

/// Whether the calls that know no long-path prefix, such as the shell's and the loader's, read the path as the entry
/// that it spells. They drop the dots and blanks at the ends of names, and take a device name for a device.
bool keepsItsSpelling(std::wstring_view path);

} // namespace orlo::win32

#include "windows/files/LocalPath.h"

#include "core/io/IURI.h"
#include "core/platform/Paths.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"

#include <windows.h>

namespace orlo::win32 {
namespace {

std::wstring_view trimSeparators(std::wstring_view path)
{
    return path.substr(0, path.find_last_not_of(kSeparators) + 1);
}

} // namespace

bool isDiskURI(const IURI& uri)
{
    return !uri.hasScheme() || isFileURI(uri);
}

std::wstring pathOf(const IURI& uri)
{
    return std::wstring(WideText(uriToPath(uri, false)).view());
}

std::wstring entryPathOf(const IURI& uri)
{
    return toEntryPath(pathOf(uri));
}

std::wstring withoutSeparator(std::wstring path)
{
    path.resize(trimSeparators(path).size());
    return path.ends_with(L':') ? path + L'\\' : path;
}

std::wstring parentOf(std::wstring_view path)
{
    path = trimSeparators(path);
    return path.ends_with(L':') ? std::wstring() : std::wstring(path.substr(0, path.find_last_of(kSeparators) + 1));
}

std::wstring nameOf(std::wstring_view path)
{
    path = trimSeparators(path);
    return std::wstring(path.substr(path.find_last_of(kSeparators) + 1));
}

bool hasWildcard(std::wstring_view path)
{
    // The kernel knows three more wildcards than "*" and "?".
    return withoutLongPathPrefix(path).find_first_of(L"*?<>\"") != std::wstring::npos;
}

bool keepsItsSpelling(std::wstring_view spelling)
{
    const std::wstring path = withoutLongPathPrefix(spelling);
    bool isSpeltAsItStands = true;
    forEachName(path, [&](std::wstring_view name) {
        if ((name.ends_with(L'.') || name.ends_with(L' ')) && name != L"." && name != L"..")
            isSpeltAsItStands = false;
    });
    return isSpeltAsItStands && !isDeviceName(nameOf(path));
}

} // namespace orlo::win32

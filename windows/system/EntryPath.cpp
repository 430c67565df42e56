#include "windows/system/EntryPath.h"

#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"
#include "windows/system/PathNames.h"
#include "windows/system/WindowsPath.h"

#include <algorithm>
#include <array>

#include <windows.h>

namespace orlo::win32 {
namespace {

/// The length of the drive's or share's root at the start of a full path, without its last separator; 0 for a
/// relative path. A drive letter alone names the drive's root.
std::size_t rootLengthOf(std::wstring_view path)
{
    if (hasDrive(path))
        return path.size() == 2 || isSeparator(path[2]) ? 2 : 0;
    if (!path.starts_with(LR"(\\)"))
        return 0;
    const std::size_t server = path.find_first_of(kSeparators, 2);
    const std::size_t share = server == std::wstring_view::npos ? server : path.find_first_of(kSeparators, server + 1);
    return std::min(share, path.size());
}

/// Empty for a relative path.
std::wstring spellFullPath(std::wstring_view path)
{
    const std::size_t root = rootLengthOf(path);
    return root == 0 ? std::wstring()
                     : spellVerbatim(withSeparator(std::wstring(path.substr(0, root))), path.substr(root));
}

} // namespace

std::wstring toFullPath(const std::wstring& path)
{
    std::wstring full =
        readPath([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
    if (full.empty())
        throwWin32Error(GetLastError());
    return full;
}

std::wstring toEntryPath(std::wstring_view path)
{
    const std::wstring plain = withoutLongPathPrefix(path);
    if (plain.empty() || plain.starts_with(kDevicePrefix) || plain.starts_with(LR"(\\?\)"))
        return {};
    if (!isWindowsNT())
        return toFullPath(plain);
    if (const std::wstring entry = spellFullPath(plain); !entry.empty())
        return entry;
    // Such as a volume's own name, which has no other spelling.
    if (hasLongPathPrefix(path))
        return std::wstring(path);

    // Only the place where a relative path starts is Windows' to tell.
    const bool isDriveRelative = hasDrive(plain);
    const std::size_t start = isDriveRelative ? 2 : (isSeparator(plain.front()) ? 1 : 0);
    const std::wstring from = isDriveRelative ? plain.substr(0, 2) : (start == 0 ? L"." : L"\\");
    std::wstring base = withSeparator(withoutLongPathPrefix(toFullPath(from)));
    return spellFullPath(base.append(std::wstring_view{plain}.substr(start)));
}

bool isDeviceName(std::wstring_view name)
{
    static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                  L"NUL", L"CONIN$", L"CONOUT$"};
    static constexpr std::wstring_view kDeviceNumbers = L"0123456789\u00B9\u00B2\u00B3";

    // Windows drops the dots and blanks at the end, then all from the first dot or colon, then blanks once more.
    name = name.substr(0, name.find_last_not_of(L". ") + 1);
    name = name.substr(0, name.find_first_of(L".:"));
    name = name.substr(0, name.find_last_not_of(L' ') + 1);
    std::wstring base(name);
    std::ranges::transform(base, base.begin(),
                           [](wchar_t unit) { return L'a' <= unit && unit <= L'z' ? unit - L'a' + L'A' : unit; });

    if (std::ranges::find(kDevices, base) != kDevices.end())
        return true;
    return base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT"))
        && kDeviceNumbers.find(base[3]) != std::wstring_view::npos;
}

} // namespace orlo::win32

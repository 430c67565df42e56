#include "windows/files/Links.h"

#include "core/text/String.h"
#include "windows/files/FolderSearch.h"
#include "windows/files/LocalPath.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"

namespace orlo::win32 {
namespace {

/// The path without the dots and blanks at the ends of its names, which such a system drops from final paths.
String withoutTrailingDots(const std::wstring& path)
{
    std::wstring result;
    forEachName(path, [&](std::wstring_view name) {
        if (name != L"." && name != L"..")
            name = name.substr(0, name.find_last_not_of(L". ") + 1);
        result.append(name) += L'\\';
    });
    result.pop_back();
    return fromWideText(result);
}

bool leadsAway(const std::wstring& entry, const std::wstring& name)
{
    const std::wstring parent = parentOf(entry);
    return !parent.empty() && leadsElsewhere(finalPathAt(parent), name, finalPathAt(entry));
}

} // namespace

std::wstring finalPathOf(HANDLE entry)
{
    auto* getFinalPath =
        findEntryPoint<decltype(GetFinalPathNameByHandleW)>(L"kernel32.dll", "GetFinalPathNameByHandleW");
    if (!getFinalPath)
        return {};
    return readPath([&](wchar_t* buffer, DWORD size) { return getFinalPath(entry, buffer, size, 0); });
}

std::wstring finalPathAt(const std::wstring& path)
{
    const FileHandle entry = openEntryItself(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    return entry ? finalPathOf(entry.get()) : std::wstring();
}

FileHandle openEntryItself(const std::wstring& path, DWORD access, DWORD share)
{
    return FileHandle(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

bool leadsElsewhere(const std::wstring& parentPlace, const std::wstring& name, const std::wstring& place)
{
    if (place.empty() || parentPlace.empty())
        return false;
    const String spelt = withoutTrailingDots(withSeparator(parentPlace) + name);
    return !(spelt == withoutTrailingDots(withoutSeparator(place)));
}

bool isLink(const FindData& entry)
{
    const DWORD tag = entry.dwReserved0;
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && (tag == 0 || IsReparseTagNameSurrogate(tag));
}

bool isLink(const std::wstring& path)
{
    const std::wstring entry = withoutSeparator(path);
    if (const std::optional<FindData> found = findEntry(entry))
        return isLink(*found) || (actsThroughLinks() && leadsAway(entry, found->cFileName));
    // An entry that cannot be listed may be any kind of reparse point.
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
    return actsThroughLinks() && leadsAway(entry, nameOf(entry));
}

bool actsThroughLinks()
{
    static const bool isWine = findEntryPoint<const char*()>(L"ntdll.dll", "wine_get_version") != nullptr;
    return isWine;
}

bool showsNoEntry(const std::wstring& path)
{
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool mayActOnEntry(const std::wstring& path)
{
    // Elsewhere the answer does not hang on what the entry is, which costs a search to learn.
    return !actsThroughLinks() || !isLink(path);
}

} // namespace orlo::win32

#include "windows/files/FileIdentity.h"

#include "windows/files/LocalPath.h"
#include "windows/support/EntryPoint.h"
#include "windows/support/Handles.h"

#include <optional>

namespace orlo::win32 {
namespace {

struct FileId {
    DWORD volume;
    DWORD indexHigh;
    DWORD indexLow;

    bool operator==(const FileId&) const = default;
};

FileHandle openToAsk(const std::wstring& path)
{
    return FileHandle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<FileId> identify(const std::wstring& path)
{
    const FileHandle file = openToAsk(path);
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!file || !GetFileInformationByHandle(file.get(), &facts))
        return std::nullopt;
    // No bit set, or all of them, is what a file system answers that has no unique index for the entry.
    if ((facts.nFileIndexHigh | facts.nFileIndexLow) == 0 || (facts.nFileIndexHigh & facts.nFileIndexLow) == MAXDWORD)
        return std::nullopt;
    return FileId{facts.dwVolumeSerialNumber, facts.nFileIndexHigh, facts.nFileIndexLow};
}

/// The path with its links followed, as far as it exists; empty where Windows cannot tell.
std::wstring followLinks(std::wstring path)
{
    auto* getFinalPath =
        findEntryPoint<decltype(GetFinalPathNameByHandleW)>(L"kernel32.dll", "GetFinalPathNameByHandleW");
    for (; getFinalPath && !path.empty(); path = parentOf(path)) {
        if (const FileHandle file = openToAsk(path))
            return readPath([&](wchar_t* buffer, DWORD size) { return getFinalPath(file.get(), buffer, size, 0); });
    }
    return {};
}

bool passesThrough(std::wstring path, const FileId& folder)
{
    for (; !path.empty(); path = parentOf(path)) {
        if (identify(path) == folder)
            return true;
    }
    return false;
}

/// For a file system without indexes, as some on the network are: goes by the paths that the two lead to.
bool endsUpWithin(const std::wstring& entry, const std::wstring& folder)
{
    const std::wstring place = followLinks(folder);
    return !place.empty()
        && fromWideText(withSeparator(followLinks(entry)))->startsWithAtNoCase(*fromWideText(withSeparator(place)));
}

} // namespace

bool liesWithin(const std::wstring& entry, const std::wstring& folder)
{
    if (entry.empty() || !openToAsk(folder))
        return false;
    const std::wstring path = toEntryPath(entry);
    if (const std::optional<FileId> id = identify(folder))
        return passesThrough(path, *id) || passesThrough(followLinks(path), *id);
    return endsUpWithin(path, folder);
}

} // namespace orlo::win32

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
    // Some network file systems give every entry the index 0.
    if (!file || !GetFileInformationByHandle(file.get(), &facts) || (facts.nFileIndexHigh | facts.nFileIndexLow) == 0)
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

} // namespace

bool liesWithin(const std::wstring& entry, const std::wstring& folder)
{
    const std::optional<FileId> id = identify(folder);
    if (!id || entry.empty())
        return false;
    const std::wstring path = toLongForm(entry);
    return passesThrough(path, *id) || passesThrough(followLinks(path), *id);
}

} // namespace orlo::win32

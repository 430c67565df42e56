#include "windows/files/FolderCreation.h"

#include "core/errors/CError.h"
#include "core/io/IURI.h"
#include "data/filesystem/Messages.h"
#include "windows/files/FileQueries.h"
#include "windows/files/FolderSearch.h"
#include "windows/files/LocalPath.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {
namespace {

constexpr Message kFolderIsFile{"orlo.CFileSystem.CreateFolderFailed.FolderIsFile",
                                "Error creating the folder '%DIR%' - given uri is not a folder."};
constexpr Message kFolderExists{"orlo.CFileSystem.CreateFolderFailed.FolderExists",
                                "Error creating the folder '%DIR%' (%MSG%)."};
constexpr Message kCreationFailed{"orlo.CFileSystem.CreateFolderFailed", "Error creating the folder '%DIR%' (%MSG%)."};

[[noreturn]] void fail(const Message& message, const String& folder, DWORD error)
{
    throw CError(describe(message, {{"%DIR%", folder}, {"%MSG%", systemErrorText(error)}}));
}

bool isFile(const std::wstring& path)
{
    const std::optional<FindData> entry = findEntry(path);
    return entry && !isDirectory(*entry);
}

/// Other programs would take a folder of a device's name for the device, so no level that is still missing may have
/// one. A level that is there already may be passed through.
bool wouldMakeADevice(std::wstring path)
{
    for (; !path.empty() && GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
         path = withoutSeparator(parentOf(path))) {
        if (isDeviceName(nameOf(path)))
            return true;
    }
    return false;
}

/// Only the last level's error counts: most of those above it exist, or are no folders at all but a drive or a server.
DWORD createEveryLevel(const std::wstring& path)
{
    for (auto end = path.find(L'\\'); end != std::wstring::npos; end = path.find(L'\\', end + 1))
        CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    return CreateDirectoryW(path.c_str(), nullptr) ? NO_ERROR : GetLastError();
}

} // namespace

bool createLocalFolder(const IURI& folder, bool failIfExists)
{
    const String text = folder.toString();
    const std::wstring path = withoutSeparator(entryPathOf(folder));
    if (isFile(path))
        throw CError(describe(kFolderIsFile, {{"%DIR%", text}}));
    if (folderExists(folder)) {
        if (failIfExists)
            fail(kFolderExists, text, ERROR_ALREADY_EXISTS);
        return true;
    }
    if (!path.empty() && parentOf(path).empty())
        return false;

    const bool isValid = !path.empty() && !wouldMakeADevice(path);
    const DWORD error = isValid ? createEveryLevel(path) : ERROR_INVALID_NAME;
    if (error == NO_ERROR || (error == ERROR_ALREADY_EXISTS && !failIfExists))
        return true;
    fail(kCreationFailed, text->endsWith(L"/") ? text : text + L"/", error);
}

} // namespace orlo::win32

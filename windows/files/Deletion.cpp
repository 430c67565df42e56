#include "windows/files/Deletion.h"

#include "core/errors/CError.h"
#include "core/text/FormatText.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/Messages.h"
#include "windows/files/Links.h"
#include "windows/files/LocalPath.h"
#include "windows/files/TreeSurvey.h"
#include "windows/support/Handles.h"
#include "windows/support/Win32Error.h"
#include "windows/support/WindowsVersion.h"

#include <array>

#include <shellapi.h>

namespace orlo::win32 {
namespace {

constexpr Message kFileNotDeleted{"orlo.CFileSystem.DeleteFileFailed", "Error deleting the file '%FILE%' (%MSG%)."};
constexpr Message kFolderNotDeleted{"orlo.CFileSystem.DeleteFolderFailed",
                                    "Error deleting the folder '%FOLDER%' (%MSG%)."};
constexpr Message kNotRecycled{"orlo.CFileSystem.shellDeleteUndoable", "Error deleting the file '%FILE%' (%MSG%)."};

/// The shell's answers for names that it cannot take, and for entries that are in use.
constexpr int kInvalidFiles = 0x7C;
constexpr int kInUse = 0x20;

bool isFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

[[noreturn]] void fail(const Message& message, const char* placeholder, const std::wstring& path, const String& reason)
{
    throw CError(describe(message, {{placeholder, fromWideText(withoutLongPathPrefix(path))}, {"%MSG%", reason}}));
}

/// Refuses, naming the entry that stands in the way, what a survey found that the delete could not take whole.
void requireWhole(const Message& message, const char* placeholder, const std::wstring& folder, const TreeSurvey& survey)
{
    if (const std::optional<TreeObstacle>& obstacle = survey.obstacle()) {
        const String entry = fromWideText(withoutLongPathPrefix(obstacle->entry));
        fail(message, placeholder, folder, formatText("'%s': %s", entry, systemErrorText(obstacle->reason)));
    }
}

DWORD removeOwnFolder(const std::wstring& path)
{
    return RemoveDirectoryW(path.c_str()) ? NO_ERROR : GetLastError();
}

/// Whether another program holds the entry open without letting it be deleted.
bool isHeldOpen(const std::wstring& path)
{
    const FileHandle entry = openEntryItself(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    return !entry && GetLastError() == ERROR_SHARING_VIOLATION;
}

template <class Operation, class Char>
int askShellToDelete(int(WINAPI* perform)(Operation*), const Char* names)
{
    Operation operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = names;
    // Left to itself the shell takes the folder "page_files" along with "page.htm", and the other way round.
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NOERRORUI | FOF_NO_CONNECTED_ELEMENTS;
    const int result = perform(&operation);
    return result == 0 && operation.fAnyOperationsAborted ? ERROR_CANCELLED : result;
}

/// The shell's result. It takes a list of names that ends in two zeros, and knows no long-path prefix.
int recycle(const std::wstring& path)
{
    constexpr int kPathTooDeep = 0x79;
    if (path.size() >= MAX_PATH)
        return kPathTooDeep;
    if (isWindowsNT())
        return askShellToDelete(SHFileOperationW, (path + L'\0').c_str());

    // A character that the code page lacks would become the wildcard "?".
    std::array<char, std::size_t{2} * MAX_PATH> names{};
    BOOL isLossy = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.c_str(), -1, names.data(),
                                           names.size() - 1, nullptr, &isLossy);
    return length == 0 || isLossy ? kInvalidFiles : askShellToDelete(SHFileOperationA, names.data());
}

/// The shell's result. Where no bin takes a folder, the shell deletes it entry by entry, through the links that it
/// holds, up to the first entry that another program holds open, and, for a name that it cannot take, elsewhere than
/// in the folder: such a folder is refused whole, naming that entry.
int recycleWhole(const std::wstring& entry)
{
    const std::wstring spelling = withoutLongPathPrefix(entry);
    if (!keepsItsSpelling(spelling) || !mayActOnEntry(entry))
        return kInvalidFiles;
    if (isFolder(entry) && !isLink(entry))
        requireWhole(kNotRecycled, "%FILE%", entry, TreeSurvey(entry, TreeRemover::shell));
    else if (isHeldOpen(entry))
        return kInUse;
    return recycle(spelling);
}

} // namespace

std::optional<std::wstring> deletablePathOf(const IURI& uri)
{
    // The name is judged as the URI spells it, before "." and ".." lead elsewhere.
    const std::wstring path = pathOf(uri);
    if (hasWildcard(path) || !isPlainName(fromWideText(nameOf(path))))
        return std::nullopt;
    std::wstring entry = toEntryPath(path);
    return entry.empty() ? std::nullopt : std::optional(std::move(entry));
}

bool deleteFileByPath(const std::wstring& path)
{
    if (!mayActOnEntry(path))
        fail(kFileNotDeleted, "%FILE%", path, systemErrorText(ERROR_NOT_SUPPORTED));
    const DWORD error = deleteOwnFile(path);
    if (error == NO_ERROR)
        return true;
    if (isMissing(error))
        return false;
    fail(kFileNotDeleted, "%FILE%", path, systemErrorText(error));
}

DWORD deleteOwnFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool isReadOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (isReadOnly)
        SetFileAttributesW(path.c_str(), (attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}) | FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileW(path.c_str()))
        return NO_ERROR;

    const DWORD error = GetLastError();
    if (isReadOnly)
        SetFileAttributesW(path.c_str(), attributes);
    return error;
}

bool removeFolderByPath(const std::wstring& path)
{
    if (!mayActOnEntry(path))
        fail(kFolderNotDeleted, "%FOLDER%", path, systemErrorText(ERROR_NOT_SUPPORTED));
    if (RemoveDirectoryW(path.c_str()))
        return true;
    const DWORD error = GetLastError();
    if (isMissing(error))
        return false;
    fail(kFolderNotDeleted, "%FOLDER%", path, systemErrorText(error));
}

bool deleteTreeByPath(const std::wstring& path)
{
    const std::wstring folder = withoutSeparator(path);
    if (isLink(folder))
        return removeFolderByPath(folder);
    const TreeSurvey survey(folder, TreeRemover::ownCalls);
    requireWhole(kFolderNotDeleted, "%FOLDER%", folder, survey);
    DWORD error = NO_ERROR;
    for (const TreeSurvey::Entry& entry : survey.entries()) {
        error = entry.isFolder ? removeOwnFolder(entry.path) : deleteOwnFile(entry.path);
        // What another has deleted meanwhile is gone as this delete wants it.
        if (error == NO_ERROR || isMissing(error))
            continue;
        if (entry.isFolder)
            fail(kFolderNotDeleted, "%FOLDER%", entry.path, systemErrorText(error));
        fail(kFileNotDeleted, "%FILE%", entry.path, systemErrorText(error));
    }
    // The folder itself comes last.
    return error == NO_ERROR;
}

bool mayDeleteTree(const std::wstring& folder)
{
    return !TreeSurvey(folder, TreeRemover::ownCalls).obstacle();
}

bool shellDeleteUndoable(const std::wstring& path)
{
    const std::wstring entry = withoutSeparator(path);
    const int result = recycleWhole(entry);
    if (result == 0)
        return true;
    if (GetFileAttributesW(entry.c_str()) == INVALID_FILE_ATTRIBUTES && isMissing(GetLastError()))
        return false;
    fail(kNotRecycled, "%FILE%", path, formatText("shell error %d", result));
}

} // namespace orlo::win32

#include "windows/files/FileQueries.h"

#include "core/errors/CFileNotFoundError.h"
#include "data/filesystem/IFileSystemManager.h"
#include "windows/files/FolderSearch.h"
#include "windows/files/LocalPath.h"
#include "windows/system/IPathes.h"

namespace orlo::win32 {

bool fileExists(const IURI& uri)
{
    return isFileURI(uri) ? getPathes()->exists(uri) : getFileSystemManager()->fileExists(uri);
}

bool folderExists(const IURI& uri)
{
    if (!isFileURI(uri))
        return getFileSystemManager()->folderExists(uri);

    // Behind the long-path prefix "." is a name like any other.
    const std::wstring path = entryPathOf(uri);
    if (path.empty())
        return false;
    const std::wstring folder = hasLongPathPrefix(path) ? withoutSeparator(path) : withSeparator(path) + L'.';
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::uint64_t getFileSize(const IURI& uri)
{
    if (!isFileURI(uri))
        return getFileSystemManager()->getFileSize(uri);
    if (const std::optional<FindData> entry = findEntry(entryPathOf(uri)))
        return sizeOf(*entry);
    throw CFileNotFoundError(uri);
}

} // namespace orlo::win32

#include "windows/files/FileOperations.h"

#include "core/io/IURI.h"
#include "data/filesystem/IFileInformation.h"
#include "data/filesystem/IFileSystemManager.h"
#include "windows/files/CFileSystem.h"
#include "windows/files/FileQueries.h"
#include "windows/files/LocalMove.h"
#include "windows/files/LocalPath.h"

namespace orlo::win32 {

FileOperations::FileOperations()
    : m_local(newObject<CFileSystem>())
{
}

P<IFileInformation> FileOperations::getFileInformation(const IURI& uri) const
{
    return fileSystemOf(uri).getFileInformation(uri);
}

void FileOperations::copyFile(const IURI& source, const IURI& target, bool overwrite,
                              ICopyProgressListener* listener) const
{
    fileSystemOf(isFileURI(source) ? target : source).copyFile(source, target, overwrite, listener);
}

void FileOperations::moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener)
{
    if (isFileURI(source) && isFileURI(target))
        moveLocalFile(source, target, overwrite, listener);
    else
        getFileSystemManager()->moveFile(source, target, overwrite, listener);
}

void FileOperations::moveFolder(const IURI& source, const IURI& target, bool overwrite)
{
    if (isFileURI(source) && isFileURI(target))
        moveLocalFolder(source, target, overwrite);
    else
        getFileSystemManager()->moveFolder(source, target, overwrite);
}

bool FileOperations::deleteFile(const IURI& uri) const
{
    return !uri.isEmpty() && fileSystemOf(uri).deleteFile(uri, false);
}

bool FileOperations::deleteFileUndoable(const IURI& uri) const
{
    return fileSystemOf(uri).deleteFile(uri, true);
}

bool FileOperations::deleteFolder(const IURI& folder) const
{
    return !folder.isEmpty() && fileSystemOf(folder).deleteFolder(folder, false);
}

bool FileOperations::deleteTree(const IURI& folder) const
{
    return !folder.isEmpty() && fileSystemOf(folder).deleteTree(folder, false);
}

bool FileOperations::deleteFolderUndoable(const IURI& folder) const
{
    return fileSystemOf(folder).deleteFolder(folder, true);
}

bool FileOperations::createFolder(const IURI& folder, bool failIfExists) const
{
    return fileSystemOf(folder).createFolder(folder, failIfExists);
}

void FileOperations::createFolderWithParents(const IURI& folder, bool failIfExists) const
{
    const P<IURI> parent = folder.getDirectoryURI();
    if (!parent)
        return;
    // The root is its own parent.
    if (!folderExists(*parent) && !folder.isRootPath())
        createFolderWithParents(*parent, false);
    if (folderExists(*parent))
        createFolder(folder, failIfExists);
}

IFileSystem& FileOperations::fileSystemOf(const IURI& uri) const
{
    if (isFileURI(uri))
        return *m_local;
    return *getFileSystemManager();
}

} // namespace orlo::win32

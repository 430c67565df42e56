#pragma once

#include "data/filesystem/IFileSystem.h"

namespace orlo::win32 {

/// The system object's operations on entries of any scheme, as ISystem describes them. "file" URIs go to a local file
/// system of its own, all others to the file-system manager. Any thread may call.
class FileOperations {
public:
    FileOperations();

    P<IFileInformation> getFileInformation(const IURI& uri) const;
    void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) const;
    static void moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);
    static void moveFolder(const IURI& source, const IURI& target, bool overwrite);

    bool deleteFile(const IURI& uri) const;
    bool deleteFileUndoable(const IURI& uri) const;
    bool deleteFolder(const IURI& folder) const;
    bool deleteTree(const IURI& folder) const;
    bool deleteFolderUndoable(const IURI& folder) const;

    bool createFolder(const IURI& folder, bool failIfExists) const;
    void createFolderWithParents(const IURI& folder, bool failIfExists) const;

private:
    IFileSystem& fileSystemOf(const IURI& uri) const;

    const P<IFileSystem> m_local;
};

} // namespace orlo::win32

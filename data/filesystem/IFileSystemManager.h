#pragma once

#include "data/filesystem/IFileSystem.h"

namespace orlo {

class IFileTimes;

/// The file system in front of all others: it hands each request to a registered file system that accepts the URI.
/// A URI whose path ends in "/" names a folder here, any other a file. Any thread may call it.
class IFileSystemManager : public virtual IFileSystem {
public:
    virtual void addFileSystem(P<IFileSystem> fileSystem) = 0;
    virtual void removeFileSystem(IFileSystem& fileSystem) = 0;

    /// Throws CFileNotFoundError unless the URI names a file.
    virtual std::uint64_t getFileSize(const IURI& uri) const = 0;

    /// Throws CFileNotFoundError when there is no such entry.
    virtual P<IFileTimes> getFileTimes(const IURI& uri) const = 0;

    virtual bool fileExists(const IURI& uri) const = 0;
    virtual bool folderExists(const IURI& uri) const = 0;

    /// Copies the file and, once a file of the source's size has arrived, deletes the source undoably. Answers whether
    /// the source is gone; where deleting it throws, the copy goes again. An existing target is refused up front
    /// without `overwrite`, and a read-only one with it; otherwise, where the target's file system can rename, the old
    /// target is set aside until the source is gone, and comes back when it cannot go.
    virtual bool moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) = 0;
    virtual bool moveFile(const IURI& source, const IURI& target, bool overwrite) = 0;

    /// The same for a folder and all below it. Overwriting copies into a new folder beside the old target, swaps the
    /// two once the whole copy is there and keeps the old one aside until the source is gone, so that a failure leaves
    /// both whole; where the target's file system cannot rename, an existing target is refused. Throws CFileError, with
    /// nothing touched, when one of the two folders is or holds the other.
    virtual bool moveFolder(const IURI& source, const IURI& target, bool overwrite) = 0;
};

/// The process-wide manager, with the platform's own file system registered.
const P<IFileSystemManager>& getFileSystemManager();

} // namespace orlo

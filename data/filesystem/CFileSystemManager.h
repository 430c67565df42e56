#pragma once

#include "core/containers/TFrailArray.h"
#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "data/filesystem/IAliasResolver.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/filesystem/IFileSystemVolumeListener.h"

#include <vector>

namespace orlo {

class IEntryRenamer;

/// The file-system manager. It starts without file systems.
///
/// Where several accept a URI, the one added first answers isVirtual and getFileInformation, deletes and creates; the
/// one added last does the rest. File systems and listeners are called under the manager's lock: they may call back on
/// the same thread, but must not wait for another thread that uses the manager.
class CFileSystemManager final : public CObject,
                                 public virtual IFileSystemManager,
                                 public virtual IFileSystemVolumeListener,
                                 public virtual IAliasResolver {
public:
    ~CFileSystemManager() override;

    bool canHandle(const IURI& uri) const override;
    bool isVolumeID(const String& id) const override;
    P<IFileSystemVolume> getVolume(const IURI& uri) const override;
    P<IFileSystemVolume> getVolumeByID(const String& id) const override;
    P<IConstEnum> getVolumeIDs(const String& scheme) const override;
    void addVolumeListener(IFileSystemVolumeListener& listener) override;
    void addStrongVolumeListener(P<IFileSystemVolumeListener> listener) override;
    void removeVolumeListener(IFileSystemVolumeListener& listener) override;
    std::uint64_t getFreeSpace(const IURI& uri) const override;
    P<IConstEnum> getRootURIs() const override;
    P<IConstEnum> getPathURIs(const IURI& folder) const override;
    P<IFileObjectCursor> createFolderCursor(const IURI& folder, const String& pattern) const override;
    P<IFileObjectCursor> createCursor(const IURI& uri) const override;
    bool isVirtual(const IURI& uri) const override;
    P<IFileObject> getFileObject(const IURI& uri) const override;
    P<IURI> getIconURI() const override;
    P<IBase> queryObject(IBase* query) const override;
    P<IFileInformation> getFileInformation(const IURI& uri) const override;

    /// Leaves the copy to the target's file system and, when that cannot do it, copies through streams. A copy that
    /// overwrites is made beside the target and renamed into its place, where the file system can rename.
    void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) override;

    bool deleteFile(const IURI& uri, bool undoable) override;
    bool deleteFolder(const IURI& folder, bool undoable) override;
    bool deleteTree(const IURI& folder, bool undoable) override;
    bool createFolder(const IURI& folder, bool failIfExists) override;

    void addFileSystem(P<IFileSystem> fileSystem) override;
    void removeFileSystem(IFileSystem& fileSystem) override;
    std::uint64_t getFileSize(const IURI& uri) const override;
    P<IFileTimes> getFileTimes(const IURI& uri) const override;
    bool fileExists(const IURI& uri) const override;
    bool folderExists(const IURI& uri) const override;
    bool moveFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) override;
    bool moveFile(const IURI& source, const IURI& target, bool overwrite) override;
    bool moveFolder(const IURI& source, const IURI& target, bool overwrite) override;

    void onVolumeArrived(IFileSystem& fileSystem, const IURI& location) override;
    void onVolumeRemoved(IFileSystem& fileSystem, const IURI& location) override;

    bool isWithin(const IURI& entry, const IURI& folder) const override;

private:
    enum class Prefer { first, last };
    /// How a copy ended that threw nothing: in its place, cancelled by its listener, or with no file to show.
    enum class CopyEnd { done, cancelled, missing };

    std::vector<P<IFileSystem>> inOrder(Prefer prefer) const;
    P<IFileSystem> findFileSystem(const IURI& uri, Prefer prefer) const;
    P<IFileSystem> fileSystemOf(const IURI& uri, Prefer prefer) const;
    P<IFileSystem> findOwnerOfVolume(const String& id) const;
    void onListenerAdded();
    void stopListening();

    P<IFileObject> tryGetFileObject(const IURI& uri) const;
    P<IFileObject> tryGetFile(const IURI& uri) const;

    CopyEnd copyOrCancel(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);
    void copyTo(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);
    CopyEnd copyBeside(const IURI& source, const IURI& target, bool overwrite, IEntryRenamer& renamer,
                       ICopyProgressListener* listener);
    bool tryCopyInFileSystem(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);
    void copyThroughStreams(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener);
    template <class CopyTo>
    bool moveOver(const IURI& source, const IURI& target, IEntryRenamer& renamer, CopyTo copyTo);
    template <class Erase, class RemoveSource>
    bool swapIn(const IURI& source, const IURI& copy, const IURI& target, IEntryRenamer& renamer, Erase erase,
                RemoveSource removeSource);
    template <class Remove>
    bool removeSource(const IURI& source, const IURI& copy, Remove remove);
    bool stillHolds(const IURI& source, const IURI& copy) const;
    bool hasArrived(const IURI& source, const IURI& copy) const;
    P<IURI> besideURI(const IURI& entry) const;
    P<IEntryRenamer> renamerOf(const IURI& uri) const;
    void copyFolderTree(IFileObjectCursor& entry, const IURI& source, const IURI& target);
    P<IFileObjectCursor> listFolder(const IURI& source, const IURI& target) const;
    bool moveFolderOver(IFileObjectCursor& entry, const IURI& source, const IURI& target, IEntryRenamer& renamer);
    void createEmptyFolder(const IURI& source, const IURI& target);
    void copyEntries(IFileObjectCursor& entry, const IURI& source, const IURI& target);
    bool copyEntry(const IFileObject& entry, const IURI& targetFolder);

    Mutex m_mutex;
    std::vector<P<IFileSystem>> m_fileSystems;
    TFrailArray<IFileSystemVolumeListener> m_listeners;
};

} // namespace orlo

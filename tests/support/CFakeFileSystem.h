#pragma once

#include "core/memory/IMemoryBlock.h"
#include "core/text/String.h"
#include "data/filesystem/IEntryRenamer.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/streams/CStreamFactory.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orlo {

/// A file system in memory that serves one scheme and, as a stream factory, opens its files. Paths begin with "/", and
/// those of folders end in it. Volume ids are the scheme, ":" and anything.
class CFakeFileSystem final : public CStreamFactory, public virtual IFileSystem, public virtual IEntryRenamer {
public:
    /// The three times of every entry, in microseconds.
    static constexpr std::int64_t kCreated = 1999;
    static constexpr std::int64_t kAccessed = 2999;
    static constexpr std::int64_t kWritten = 3999;

    explicit CFakeFileSystem(const String& scheme);

    P<IURI> uri(const String& path) const;

    /// Adds a file or a folder, and the folders above it.
    P<IURI> put(const String& path, const std::string& content = {});

    /// Everything below the root in sorted order, as "a/ a/file=content".
    std::string contents() const;

    std::vector<IFileSystemVolumeListener*> listeners;
    mutable std::string lastRequest;         ///< The name of the operation last called.
    std::string deletions;                   ///< As "erased /a, recycled /b/, ".
    std::string renames;                     ///< As "/a to /b, ".
    bool canRename = true;                   ///< Without it every rename fails.
    std::optional<int> renamesBeforeFailure; ///< Unless empty, how many renames pass before one fails.
    String undeletable;                      ///< The path of an entry that cannot be deleted.
    String breaksOffAt; ///< Where a tree delete stops and throws, having deleted the files that sort before.
    std::optional<std::uint64_t> readableBytes;             ///< Unless empty, where every read of a file fails.
    std::optional<std::uint64_t> stallsAt;                  ///< Unless empty, where every file stops giving data.
    String unreadable;                                      ///< The path of a file or folder that cannot be read.
    String name;                                            ///< Unless empty, what every file object calls itself.
    std::function<void(ICopyProgressListener*)> onCopyFile; ///< Without it the file system cannot copy.
    bool breaksCopiesOff = false;                           ///< Makes every copy write "half" to its target and throw.
    std::function<void()> onAsked = [] {};                  ///< Called by canHandle and getRootURIs.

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
    void copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener) override;
    bool deleteFile(const IURI& uri, bool undoable) override;
    bool deleteFolder(const IURI& folder, bool undoable) override;
    bool deleteTree(const IURI& folder, bool undoable) override;

    /// Creates nothing where the parent is missing.
    bool createFolder(const IURI& folder, bool failIfExists) override;

    void renameEntry(const IURI& from, const IURI& to, bool replace) override;

    /// Keeps no attributes, so it changes nothing.
    void showAs(const IURI& model, const IURI& entry) override;

    /// Not where the undeletable entry lies within the folder.
    bool canDeleteTree(const IURI& folder) const override;

private:
    class CCursor;

    P<IStreamBase> tryOpen(const StreamRequest& request) override;
    std::nullptr_t note(const char* request) const;
    bool remove(const char* request, const String& path, bool undoable);

    String m_scheme;
    std::map<String, P<IMemoryBlock>> m_entries;
};

/// Has a manager and the process-wide stream manager serve a fake file system for a scope.
class MountedFake {
public:
    MountedFake(IFileSystemManager& manager, const String& scheme);
    MountedFake(const MountedFake&) = delete;
    MountedFake& operator=(const MountedFake&) = delete;
    ~MountedFake();

    CFakeFileSystem* operator->() const { return m_fake.get(); }
    CFakeFileSystem& operator*() const { return *m_fake; }

private:
    IFileSystemManager& m_manager;
    P<CFakeFileSystem> m_fake;
};

} // namespace orlo

#pragma once

#include "core/containers/FirstFailure.h"
#include "core/containers/TFrailArray.h"
#include "core/runtime/Mutex.h"
#include "data/filesystem/IAliasResolver.h"
#include "data/filesystem/IEntryRenamer.h"
#include "data/filesystem/IFileSystem.h"
#include "data/filesystem/IFileSystemVolumeListener.h"
#include "windows/messaging/CMessageWindow.h"
#include "windows/volumes/CVolumeManager.h"

#include <memory>

namespace orlo::win32 {

/// The file system of this machine: "file" URIs, the shell's "shellid" URIs and the volume ids that begin with "osfs:".
///
/// Any thread may call it; for "shellid" URIs, createCursor, getPathURIs and icons that thread must have initialised
/// COM. Volume listeners are called on the thread that added the first of them, while it handles its messages; all of
/// them hear of every drive, also when one throws.
class CFileSystem final : public CObject,
                          public virtual IFileSystem,
                          public virtual IAliasResolver,
                          public virtual IEntryRenamer,
                          public CMessageWindow::IMessageListener {
public:
    ~CFileSystem() override;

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

    /// The deletions also take a URI without a scheme. Undoable, all three move whatever the URI names to the recycle
    /// bin, a folder with all it holds.
    bool deleteFile(const IURI& uri, bool undoable) override;
    bool deleteFolder(const IURI& folder, bool undoable) override;
    bool deleteTree(const IURI& folder, bool undoable) override;

    /// Creates the missing parents too.
    bool createFolder(const IURI& folder, bool failIfExists) override;

    bool isWithin(const IURI& entry, const IURI& folder) const override;
    /// Renames "file" URIs only.
    void renameEntry(const IURI& from, const IURI& to, bool replace) override;
    void showAs(const IURI& model, const IURI& entry) override;
    bool canDeleteTree(const IURI& folder) const override;
    void onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using VolumeEvent = void (IFileSystemVolumeListener::*)(IFileSystem&, const IURI&);

    void startWatchingVolumes();
    void notifyVolumeListeners(const IURI& root, VolumeEvent event, FirstFailure& failure);

    CVolumeManager m_volumes;
    Mutex m_mutex;
    TFrailArray<IFileSystemVolumeListener> m_listeners;
    P<CMessageWindow> m_window;

    /// Shared with the running copies, which still read it after the destructor has set it.
    const std::shared_ptr<BOOL> m_cancelCopies = std::make_shared<BOOL>(FALSE);
};

/// The root of the volume that holds the path, given where Windows says that it is mounted: the drive's or share's
/// root where Windows says nothing, or nothing that lies on the path. The same for a long path as for a short one.
String volumeRootOf(const String& path, const String& mountPoint);

/// The root that a drive or UNC path spells, with its separator. Throws CURITypeNotSupportedError for any other path.
String rootOfPath(const String& path);

} // namespace orlo::win32

/*
 * Serves files, folders and volumes for file URIs and shell URIs; where a path is needed, a shell
 * URI is first turned into a file URI. The deletions share deleteEntry, and a volume is found by
 * checking the mount point that Windows names against the path itself. Volume events start with
 * the first listener, for which a message window is made; its device messages are turned into
 * drive roots and passed on to the listeners. One mutex guards the listener list and the making of
 * the window, and the destructor tells running copies to stop through a shared flag.
 */
#include "windows/files/CFileSystem.h"

#include "core/containers/ConstArray.h"
#include "core/containers/Enumeration.h"
#include "core/errors/CInvalidVolumeIDError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/platform/Paths.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "data/filesystem/CFileSystemManager.h"
#include "windows/files/CFileInformation.h"
#include "windows/files/CFileSystemFileObject.h"
#include "windows/files/CFileSystemFolderCursor.h"
#include "windows/files/Deletion.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/FileCopy.h"
#include "windows/files/FileIdentity.h"
#include "windows/files/FileSystemIcon.h"
#include "windows/files/FolderCreation.h"
#include "windows/files/LocalPath.h"
#include "windows/files/LocalRename.h"
#include "windows/messaging/DeviceMessage.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellURI.h"
#include "windows/support/WideText.h"
#include "windows/volumes/CFileSystemVolume.h"

#include <functional>

#include <dbt.h>
#include <shlobj.h>

namespace orlo::win32 {
namespace {

// The three deletions differ only in deleteForGood, which an undoable request never reaches. When
// deletablePathOf yields no path, the answer is false.
bool deleteEntry(const IURI& uri, bool undoable, bool (*deleteForGood)(const std::wstring&))
{
    const std::optional<std::wstring> path = deletablePathOf(uri);
    return path && (undoable ? shellDeleteUndoable(*path) : deleteForGood(*path));
}

/// Empty for a URI that leads to no path.
std::wstring pathBehind(const IURI& uri)
{
    try {
        return entryPathOf(uri.isScheme(kShellScheme) ? *toFileURI(uri) : uri);
    } catch (const CError&) {
        return {};
    }
}

P<IFileSystemManager> createFileSystemManager()
{
    P<IFileSystemManager> manager = newObject<CFileSystemManager>();
    manager->addFileSystem(newObject<CFileSystem>());
    return manager;
}

} // namespace

CFileSystem::~CFileSystem()
{
    *m_cancelCopies = TRUE;
    if (m_window) {
        m_window->close();
        m_window->removeMessageListener(*this);
    }
}

// Entries

bool CFileSystem::canHandle(const IURI& uri) const
{
    return isFileURI(uri) || uri.isScheme(kShellScheme);
}

P<IConstEnum> CFileSystem::getRootURIs() const
{
    const ConstArray roots;
    roots->add(getSpecialFolderShellURI(CSIDL_DESKTOP));
    return getEnum(roots);
}

P<IConstEnum> CFileSystem::getPathURIs(const IURI& folder) const
{
    return getShellPathURIs(folder);
}

P<IFileObjectCursor> CFileSystem::createFolderCursor(const IURI& folder, const String& pattern) const
{
    return newObject<CFileSystemFolderCursor>(*toFileURI(folder), pattern);
}

P<IFileObjectCursor> CFileSystem::createCursor(const IURI& uri) const
{
    return createShellCursor(uri);
}

bool CFileSystem::isVirtual(const IURI& uri) const
{
    return !isFileURI(uri);
}

P<IFileObject> CFileSystem::getFileObject(const IURI& uri) const
{
    if (isFileURI(uri))
        return newObject<CFileSystemFileObject>(uri);
    return getShellFileObject(uri);
}

P<IURI> CFileSystem::getIconURI() const
{
    return createFileSystemIconURI();
}

P<IBase> CFileSystem::queryObject(IBase* /*query*/) const
{
    return nullptr;
}

P<IFileInformation> CFileSystem::getFileInformation(const IURI& uri) const
{
    return newObject<CFileInformation>(uri);
}

void CFileSystem::copyFile(const IURI& source, const IURI& target, bool overwrite, ICopyProgressListener* listener)
{
    // The local pointer keeps the flag alive until the copy returns, even if this object is
    // destroyed meanwhile; the copy is handed only the BOOL itself.
    const std::shared_ptr<BOOL> cancel = m_cancelCopies;
    copyLocalFile(source, target, overwrite, listener, *cancel);
}

bool CFileSystem::deleteFile(const IURI& uri, bool undoable)
{
    return deleteEntry(uri, undoable, deleteFileByPath);
}

bool CFileSystem::deleteFolder(const IURI& folder, bool undoable)
{
    return deleteEntry(folder, undoable, removeFolderByPath);
}

bool CFileSystem::deleteTree(const IURI& folder, bool undoable)
{
    return deleteEntry(folder, undoable, deleteTreeByPath);
}

bool CFileSystem::createFolder(const IURI& folder, bool failIfExists)
{
    return createLocalFolder(folder, failIfExists);
}

bool CFileSystem::isWithin(const IURI& entry, const IURI& folder) const
{
    // Both become paths first, so a shell URI can be compared with a file URI.
    return liesWithin(pathBehind(entry), pathBehind(folder));
}

void CFileSystem::renameEntry(const IURI& from, const IURI& to, bool replace)
{
    renameLocalEntry(from, to, replace);
}

void CFileSystem::showAs(const IURI& model, const IURI& entry)
{
    // The qualifier is needed: a bare showAs would find this member function, which takes URIs,
    // and not the free function that takes paths.
    win32::showAs(renamedEntryPathOf(model), renamedEntryPathOf(entry));
}

bool CFileSystem::canDeleteTree(const IURI& folder) const
{
    const std::optional<std::wstring> path = deletablePathOf(folder);
    return path && mayDeleteTree(*path);
}

// Volumes

bool CFileSystem::isVolumeID(const String& id) const
{
    return id->startsWithAt(kVolumeIDPrefix);
}

P<IFileSystemVolume> CFileSystem::getVolume(const IURI& uri) const
{
    const String path = uriToPath(*toFileURI(uri), false);
    return newObject<CFileSystemVolume>(volumeRootOf(path, m_volumes.getVolumePathName(path)));
}

P<IFileSystemVolume> CFileSystem::getVolumeByID(const String& id) const
{
    if (!isVolumeID(id))
        throw CInvalidVolumeIDError(id);
    return newObject<CFileSystemVolume>(id);
}

P<IConstEnum> CFileSystem::getVolumeIDs(const String& scheme) const
{
    const ConstArray ids;
    // A null scheme asks for the volumes of all schemes; one that is not the file scheme gets an
    // empty list.
    if (scheme->isNull() || scheme == kFileScheme) {
        const P<IConstEnum> names =
            m_volumes.hasVolumeNames() ? m_volumes.getVolumeNames() : m_volumes.getLogicalDrives();
        for (const String& name : stringsOf(names))
            ids->add((kVolumeIDPrefix + name).get());
    }
    return getEnum(ids);
}

std::uint64_t CFileSystem::getFreeSpace(const IURI& uri) const
{
    return castOrThrow<IWin32FileSystemVolume>(getVolume(uri))->getFreeSpaceForCaller();
}

String volumeRootOf(const String& path, const String& mountPoint)
{
    // A long path is spelt with a prefix, which names no volume, and under which Windows may not find the share.
    const std::wstring plain = withoutLongPathPrefix(WideText(path).view());
    const String plainPath = fromWideText(plain);
    const String plainMountPoint = fromWideText(withoutLongPathPrefix(WideText(mountPoint).view()));
    const bool isShare = plainMountPoint->startsWithAt(LR"(\\)");
    const bool isShareRoot = isShare && plainMountPoint->getLength() > 2;
    // A path that spells no drive or share lies on the current drive, which Windows alone can tell.
    const bool spellsRoot = hasDrive(plain) || plain.starts_with(LR"(\\)");
    const bool liesOnPath = !spellsRoot || plainPath->startsWithAtNoCase(*plainMountPoint);
    // A path without a drive or share, such as data\a.txt, gets its root from the mount point
    // alone; when that is empty, rootOfPath throws.
    if (plainMountPoint->isEmpty() || !liesOnPath || (isShare && !isShareRoot))
        return rootOfPath(plainPath);
    return plainMountPoint;
}

String rootOfPath(const String& path)
{
    const WideText wide(path);
    const std::wstring_view text = wide.view();
    if (text.starts_with(LR"(\\)")) {
        const std::size_t serverEnd = text.find(L'\\', 2);
        // For \\srv\share\dir the server ends at 5 and the share at 11, so \\srv\share is cut out
        // and gets its separator. If either backslash is missing, npos makes substr take the whole
        // text.
        const std::size_t shareEnd = serverEnd == std::wstring_view::npos ? serverEnd : text.find(L'\\', serverEnd + 1);
        return fromWideText(withSeparator(std::wstring(text.substr(0, shareEnd))));
    }
    // The first colon must be the second character: C:data gives C:\, while data\a.txt, an empty
    // path or one with a later colon throws.
    if (text.find(L':') != 1)
        throw CURITypeNotSupportedError();
    return fromWideText(text.substr(0, 2)) + L"\\";
}

// Volume events

void CFileSystem::addVolumeListener(IFileSystemVolumeListener& listener)
{
    const CMutexLock lock(m_mutex);
    // Comes first, so that a listener is not added when the window cannot be made.
    startWatchingVolumes();
    m_listeners.addWeak(listener);
}

void CFileSystem::addStrongVolumeListener(P<IFileSystemVolumeListener> listener)
{
    const CMutexLock lock(m_mutex);
    startWatchingVolumes();
    m_listeners.add(listener);
}

void CFileSystem::removeVolumeListener(IFileSystemVolumeListener& listener)
{
    const CMutexLock lock(m_mutex);
    m_listeners.remove(listener);
}

// Call with m_mutex held, which keeps two threads from each making a window. The window stays when
// the last listener is removed, until the destructor closes it.
void CFileSystem::startWatchingVolumes()
{
    if (m_window)
        return;
    m_window = newObject<CMessageWindow>();
    m_window->addMessageListener(*this);
}

void CFileSystem::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DEVICECHANGE || (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE))
        return;
    const VolumeEvent event = wParam == DBT_DEVICEARRIVAL ? &IFileSystemVolumeListener::onVolumeArrived
                                                          : &IFileSystemVolumeListener::onVolumeRemoved;
    // Shared by all roots of the message, so that a listener's error is thrown only after every
    // drive has been announced.
    FirstFailure failure;
    for (const P<IURI>& root : volumeRootsOf(lParam))
        notifyVolumeListeners(*root, event, failure);
    failure.rethrow();
}

void CFileSystem::notifyVolumeListeners(const IURI& root, VolumeEvent event, FirstFailure& failure)
{
    // Held while stepping through the list, newest listener first, and given up only for the time
    // of each call.
    const CMutexLock lock(m_mutex);
    for (const P<IFileSystemVolumeListener>& listener : m_listeners.lastToFirst()) {
        // The manager is such a listener, and takes its own lock before this one.
        const CMutexUnlock unlock(m_mutex);
        failure.run([&] { std::invoke(event, *listener, *this, root); });
    }
}

} // namespace orlo::win32

const orlo::P<orlo::IFileSystemManager>& orlo::getFileSystemManager()
{
    return globalObject<win32::createFileSystemManager>();
}

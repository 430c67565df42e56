/*
 * Presents several file systems as one. A call about a URI or a volume id is routed to the first
 * file system that claims it; where several do, the order of asking decides, so each method names
 * the end of the list it starts from. Questions about all volumes or roots are merged from every
 * file system. Volume events travel the other way, from the file systems through the manager to
 * its own listeners. One mutex guards both lists, and nested calls take it again on the same
 * thread, so it has to be re-entrant.
 */
#include "data/filesystem/CFileSystemManager.h"

#include "core/containers/ConstArray.h"
#include "core/containers/FirstFailure.h"
#include "core/containers/IConstEnum.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidVolumeIDError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "core/io/IURI.h"
#include "core/object/Cast.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/IFileInformation.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "data/values/CFileTimes.h"

#include <algorithm>

namespace orlo {
namespace {

using FileSystems = std::vector<P<IFileSystem>>;

template <class Test>
P<IFileSystem> findIf(const FileSystems& fileSystems, Test test)
{
    const auto found = std::ranges::find_if(fileSystems, [&](const P<IFileSystem>& each) { return test(*each); });
    return found != fileSystems.end() ? *found : nullptr;
}

// Joins the lists in the order of the file systems. A null list is passed over, and nothing here
// looks for items that two file systems have in common.
template <class List>
P<IConstEnum> merge(const FileSystems& fileSystems, List list)
{
    const ConstArray all;
    for (const P<IFileSystem>& fileSystem : fileSystems) {
        if (const P<IConstEnum> items = list(*fileSystem))
            all->addAll(*items);
    }
    return getEnum(all);
}

std::uint64_t toMilliseconds(std::int64_t microseconds)
{
    // The division drops the rest: 1,999 microseconds give 1 millisecond.
    return static_cast<std::uint64_t>(microseconds / 1000);
}

} // namespace

CFileSystemManager::~CFileSystemManager()
{
    // While there are listeners the file systems refer to the manager, so they have to let go of
    // it before it is gone.
    if (m_listeners.getCount() > 0)
        stopListening();
}

// Registration

void CFileSystemManager::addFileSystem(P<IFileSystem> fileSystem)
{
    const CMutexLock lock(m_mutex);
    m_fileSystems.push_back(fileSystem);
    // The others were joined when the first listener came; one added later has to be joined here,
    // or its volume events would not reach the listeners.
    if (m_listeners.getCount() > 0)
        fileSystem->addVolumeListener(*this);
}

void CFileSystemManager::removeFileSystem(IFileSystem& fileSystem)
{
    const CMutexLock lock(m_mutex);
    // Keeps a reference, since the list may hold the last other one and the file system is still
    // called after the erasure.
    const P<IFileSystem> removed(&fileSystem);
    const auto found = std::ranges::find(m_fileSystems, removed);
    if (found == m_fileSystems.end())
        return;
    m_fileSystems.erase(found);
    removed->removeVolumeListener(*this);
}

/// A copy, since a file system that is called during a walk may add or remove one.
FileSystems CFileSystemManager::inOrder(Prefer prefer) const
{
    return prefer == Prefer::first ? m_fileSystems : FileSystems(m_fileSystems.rbegin(), m_fileSystems.rend());
}

// Volume events. The manager listens to its file systems exactly while it has listeners of its own.

void CFileSystemManager::addVolumeListener(IFileSystemVolumeListener& listener)
{
    const CMutexLock lock(m_mutex);
    m_listeners.addWeak(listener);
    onListenerAdded();
}

void CFileSystemManager::addStrongVolumeListener(P<IFileSystemVolumeListener> listener)
{
    const CMutexLock lock(m_mutex);
    m_listeners.add(listener);
    onListenerAdded();
}

void CFileSystemManager::removeVolumeListener(IFileSystemVolumeListener& listener)
{
    const CMutexLock lock(m_mutex);
    // Only a removal that took the last listener stops the listening; a listener that was not
    // registered changes nothing.
    if (m_listeners.remove(listener) && m_listeners.getCount() == 0)
        stopListening();
}

void CFileSystemManager::onListenerAdded()
{
    // The new listener is in the list by now, so a count above one means that the file systems are
    // already joined.
    if (m_listeners.getCount() > 1)
        return;
    for (const P<IFileSystem>& fileSystem : inOrder(Prefer::last))
        fileSystem->addVolumeListener(*this);
}

void CFileSystemManager::stopListening()
{
    for (const P<IFileSystem>& fileSystem : inOrder(Prefer::last))
        fileSystem->removeVolumeListener(*this);
}

// Listeners are given the manager as the source, not the file system that reported. A failure is
// rethrown after the loop, so that one listener does not keep the event from the others.
void CFileSystemManager::onVolumeArrived(IFileSystem& /*fileSystem*/, const IURI& location)
{
    const CMutexLock lock(m_mutex);
    FirstFailure failure;
    for (const P<IFileSystemVolumeListener>& listener : m_listeners.lastToFirst())
        failure.run([&] { listener->onVolumeArrived(*this, location); });
    failure.rethrow();
}

void CFileSystemManager::onVolumeRemoved(IFileSystem& /*fileSystem*/, const IURI& location)
{
    const CMutexLock lock(m_mutex);
    FirstFailure failure;
    for (const P<IFileSystemVolumeListener>& listener : m_listeners.lastToFirst())
        failure.run([&] { listener->onVolumeRemoved(*this, location); });
    failure.rethrow();
}

// Routing

P<IFileSystem> CFileSystemManager::findFileSystem(const IURI& uri, Prefer prefer) const
{
    // Null means that no file system claims the URI; fileSystemOf turns that into an error for
    // callers that need one.
    const CMutexLock lock(m_mutex);
    return findIf(inOrder(prefer), [&](const IFileSystem& each) { return each.canHandle(uri); });
}

P<IFileSystem> CFileSystemManager::fileSystemOf(const IURI& uri, Prefer prefer) const
{
    if (P<IFileSystem> fileSystem = findFileSystem(uri, prefer))
        return fileSystem;
    throw CURITypeNotSupportedError(&uri);
}

P<IFileSystem> CFileSystemManager::findOwnerOfVolume(const String& id) const
{
    const CMutexLock lock(m_mutex);
    return findIf(inOrder(Prefer::last), [&](const IFileSystem& each) { return each.isVolumeID(id); });
}

bool CFileSystemManager::canHandle(const IURI& uri) const
{
    return findFileSystem(uri, Prefer::last) != nullptr;
}

bool CFileSystemManager::isVolumeID(const String& id) const
{
    return findOwnerOfVolume(id) != nullptr;
}

P<IFileSystemVolume> CFileSystemManager::getVolumeByID(const String& id) const
{
    // Held across both steps, so that no other thread can remove the owner between finding it and
    // asking it. The methods that lock before they call fileSystemOf gain the same, at the price
    // that a slow file system holds up other threads.
    const CMutexLock lock(m_mutex);
    if (const P<IFileSystem> fileSystem = findOwnerOfVolume(id))
        return fileSystem->getVolumeByID(id);
    throw CInvalidVolumeIDError(id);
}

P<IFileSystemVolume> CFileSystemManager::getVolume(const IURI& uri) const
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(uri, Prefer::last)->getVolume(uri);
}

std::uint64_t CFileSystemManager::getFreeSpace(const IURI& uri) const
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(uri, Prefer::last)->getFreeSpace(uri);
}

P<IConstEnum> CFileSystemManager::getPathURIs(const IURI& folder) const
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(folder, Prefer::last)->getPathURIs(folder);
}

P<IFileObjectCursor> CFileSystemManager::createFolderCursor(const IURI& folder, const String& pattern) const
{
    // The lock covers the making of the cursor, not its later use by the caller.
    const CMutexLock lock(m_mutex);
    return fileSystemOf(folder, Prefer::last)->createFolderCursor(folder, pattern);
}

P<IFileObjectCursor> CFileSystemManager::createCursor(const IURI& uri) const
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(uri, Prefer::last)->createCursor(uri);
}

P<IFileObject> CFileSystemManager::getFileObject(const IURI& uri) const
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(uri, Prefer::last)->getFileObject(uri);
}

P<IFileInformation> CFileSystemManager::getFileInformation(const IURI& uri) const
{
    const CMutexLock lock(m_mutex);
    // Starts with the file system added first, unlike getFileObject, so where two claim the URI
    // the answers can come from different ones.
    return fileSystemOf(uri, Prefer::first)->getFileInformation(uri);
}

bool CFileSystemManager::createFolder(const IURI& folder, bool failIfExists)
{
    const CMutexLock lock(m_mutex);
    return fileSystemOf(folder, Prefer::first)->createFolder(folder, failIfExists);
}

bool CFileSystemManager::deleteFile(const IURI& uri, bool undoable)
{
    const CMutexLock lock(m_mutex);
    // A URI that nobody claims makes the deletions answer false, where createFolder throws
    // CURITypeNotSupportedError.
    const P<IFileSystem> fileSystem = findFileSystem(uri, Prefer::first);
    return fileSystem && fileSystem->deleteFile(uri, undoable);
}

bool CFileSystemManager::deleteFolder(const IURI& folder, bool undoable)
{
    const CMutexLock lock(m_mutex);
    const P<IFileSystem> fileSystem = findFileSystem(folder, Prefer::first);
    return fileSystem && fileSystem->deleteFolder(folder, undoable);
}

bool CFileSystemManager::deleteTree(const IURI& folder, bool undoable)
{
    const CMutexLock lock(m_mutex);
    const P<IFileSystem> fileSystem = findFileSystem(folder, Prefer::first);
    return fileSystem && fileSystem->deleteTree(folder, undoable);
}

bool CFileSystemManager::isVirtual(const IURI& uri) const
{
    return fileSystemOf(uri, Prefer::first)->isVirtual(uri);
}

// Questions to all file systems, and to none

P<IConstEnum> CFileSystemManager::getVolumeIDs(const String& scheme) const
{
    const CMutexLock lock(m_mutex);
    return merge(inOrder(Prefer::first), [&](const IFileSystem& each) { return each.getVolumeIDs(scheme); });
}

P<IConstEnum> CFileSystemManager::getRootURIs() const
{
    const CMutexLock lock(m_mutex);
    return merge(inOrder(Prefer::first), [](const IFileSystem& each) { return each.getRootURIs(); });
}

bool CFileSystemManager::isWithin(const IURI& entry, const IURI& folder) const
{
    const CMutexLock lock(m_mutex);
    // The file systems are asked whether or not they handle the URIs; one that resolves no aliases
    // counts as a no.
    const auto seesItWithin = [&](const P<IFileSystem>& fileSystem) {
        const IAliasResolver* resolver = cast<IAliasResolver>(fileSystem);
        return resolver && resolver->isWithin(entry, folder);
    };
    // The comparison of spellings comes first, and the file systems are asked only when it fails.
    return isSpeltWithin(entry, folder) || std::ranges::any_of(inOrder(Prefer::first), seesItWithin);
}

P<IURI> CFileSystemManager::getIconURI() const
{
    return nullptr;
}

P<IBase> CFileSystemManager::queryObject(IBase* /*query*/) const
{
    return nullptr;
}

// File queries

P<IFileObject> CFileSystemManager::tryGetFileObject(const IURI& uri) const
{
    // Every exception becomes null, an unsupported URI included, so callers cannot tell a missing
    // entry from one that could not be reached. An empty URI is not looked up at all.
    try {
        return uri.isEmpty() ? nullptr : getFileObject(uri);
    } catch (...) {
        return nullptr;
    }
}

P<IFileObject> CFileSystemManager::tryGetFile(const IURI& uri) const
{
    // A URI spelt as a folder is turned down without asking a file system.
    return uri.isFolderPath() ? nullptr : tryGetFileObject(uri);
}

std::uint64_t CFileSystemManager::getFileSize(const IURI& uri) const
{
    const P<IFileObject> file = tryGetFile(uri);
    // A URI that is not spelt as a folder may still lead to a container, which is reported as not
    // found too.
    if (!file || file->isContainer())
        throw CFileNotFoundError(uri);
    return file->getSize();
}

P<IFileTimes> CFileSystemManager::getFileTimes(const IURI& uri) const
{
    const P<IFileObject> file = tryGetFile(uri);
    if (!file)
        throw CFileNotFoundError(uri);
    return newObject<CFileTimes>(toMilliseconds(file->getCreationTime()), toMilliseconds(file->getLastAccessTime()),
                                 toMilliseconds(file->getLastWriteTime()), false);
}

bool CFileSystemManager::fileExists(const IURI& uri) const
{
    const P<IFileObject> file = tryGetFile(uri);
    return file && file->isFile();
}

bool CFileSystemManager::folderExists(const IURI& uri) const
{
    // The URI has to be spelt as a folder: an existing folder named without that form gives false.
    const P<IFileObject> folder = uri.isFolderPath() ? tryGetFileObject(uri) : nullptr;
    return folder && folder->isContainer();
}

} // namespace orlo

/*
 * Answers the general questions of a file system from one fixed root, with null for volumes and
 * path lists. Drive events enter at onDriveEvent and leave through notify to the listeners.
 * Cursors come from the createCursor of the subclass.
 */
#include "discaccess/filesystem/CRootedFileSystem.h"

#include "core/containers/ConstArray.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "data/uri/CURI.h"
#include "windows/system/IPathes.h"

namespace zorvpp {

CRootedFileSystem::CRootedFileSystem(P<IURI> root)
    : m_root(std::move(root))
{
}

void CRootedFileSystem::onDriveEvent(DriveEvent event)
{
    // Drive events other than these two reach no listener.
    if (event == DriveEvent::discReady)
        notify(&Listener::onVolumeArrived, *this, *newObject<orlo::CURI>());
    else if (event == DriveEvent::volumeRemoved)
        notify(&Listener::onVolumeRemoved, *this, *newObject<orlo::CURI>());
}

bool CRootedFileSystem::canHandle(const IURI& uri) const
{
    return orlo::getPathes()->isSamePath(uri, *m_root);
}

P<orlo::IFileSystemVolume> CRootedFileSystem::getVolume(const IURI&) const
{
    return nullptr;
}

P<orlo::IFileSystemVolume> CRootedFileSystem::getVolumeByID(const String&) const
{
    return nullptr;
}

P<orlo::IConstEnum> CRootedFileSystem::getVolumeIDs(const String&) const
{
    return nullptr;
}

P<orlo::IConstEnum> CRootedFileSystem::getRootURIs() const
{
    // The list is built anew for each call and holds the single root.
    const orlo::ConstArray roots;
    roots->add(m_root);
    return roots->getConstEnum();
}

P<orlo::IConstEnum> CRootedFileSystem::getPathURIs(const IURI&) const
{
    return nullptr;
}

P<orlo::IFileObjectCursor> CRootedFileSystem::createFolderCursor(const IURI& folder, const String&) const
{
    // The pattern is dropped, so the caller gets a cursor over unfiltered entries. The call is
    // virtual: a subclass that overrides createCursor changes this method as well.
    return createCursor(folder);
}

} // namespace zorvpp

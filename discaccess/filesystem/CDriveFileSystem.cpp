/*
 * Keeps itself registered with whichever file system is inside at the moment, and passes that
 * one's events on to the drive's listeners with the inner file system still named as their source.
 */
#include "discaccess/filesystem/CDriveFileSystem.h"

#include "discaccess/filesystem/CNoDiscFileSystem.h"

namespace zorvpp {

CDriveFileSystem::CDriveFileSystem(IDrive& drive)
    : m_inner(newObject<CNoDiscFileSystem>(drive))
{
    m_inner->addVolumeListener(*this);
}

CDriveFileSystem::~CDriveFileSystem()
{
    m_inner->removeVolumeListener(*this);
}

void CDriveFileSystem::setInnerFileSystem(P<zorvpp::IFileSystem> inner)
{
    // This must come before the assignment, while m_inner still refers to the old file system;
    // otherwise that one would keep its registration and its events would still be relayed. The
    // new one must not be null, as it is used at once.
    m_inner->removeVolumeListener(*this);
    m_inner = std::move(inner);
    m_inner->addVolumeListener(*this);
}

void CDriveFileSystem::onVolumeArrived(orlo::IFileSystem& fileSystem, const IURI& location)
{
    notify(&Listener::onVolumeArrived, fileSystem, location);
}

void CDriveFileSystem::onVolumeRemoved(orlo::IFileSystem& fileSystem, const IURI& location)
{
    notify(&Listener::onVolumeRemoved, fileSystem, location);
}

P<orlo::IFileObjectCursor> CDriveFileSystem::createFolderCursor(const IURI& folder, const String& pattern) const
{
    return m_inner->createFolderCursor(folder, pattern);
}

} // namespace zorvpp

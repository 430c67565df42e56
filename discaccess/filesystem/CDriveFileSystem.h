#pragma once

#include "core/containers/IConstEnum.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemVolume.h"
#include "discaccess/filesystem/CReadOnlyFileSystem.h"

namespace zorvpp {

class IDrive;

/// The file system of a drive, which stays the same object while discs come and go. It forwards to the file system of
/// what is in the drive, and relays that one's events to its own listeners.
class CDriveFileSystem final : public CReadOnlyFileSystem, public virtual orlo::IFileSystemVolumeListener {
public:
    /// Starts as the file system of a drive without a disc.
    explicit CDriveFileSystem(IDrive& drive);
    ~CDriveFileSystem() override;

    void setInnerFileSystem(P<zorvpp::IFileSystem> inner);

    void onVolumeArrived(orlo::IFileSystem& fileSystem, const IURI& location) override;
    void onVolumeRemoved(orlo::IFileSystem& fileSystem, const IURI& location) override;

    bool canHandle(const IURI& uri) const override { return m_inner->canHandle(uri); }
    bool isVolumeID(const String& id) const override { return m_inner->isVolumeID(id); }
    P<orlo::IFileSystemVolume> getVolume(const IURI& uri) const override { return m_inner->getVolume(uri); }
    P<orlo::IFileSystemVolume> getVolumeByID(const String& id) const override { return m_inner->getVolumeByID(id); }
    P<orlo::IConstEnum> getVolumeIDs(const String& scheme) const override { return m_inner->getVolumeIDs(scheme); }
    std::uint64_t getFreeSpace(const IURI& uri) const override { return m_inner->getFreeSpace(uri); }
    P<orlo::IConstEnum> getRootURIs() const override { return m_inner->getRootURIs(); }
    P<orlo::IConstEnum> getPathURIs(const IURI& folder) const override { return m_inner->getPathURIs(folder); }
    P<orlo::IFileObjectCursor> createFolderCursor(const IURI& folder, const String& pattern) const override;
    P<orlo::IFileObjectCursor> createCursor(const IURI& uri) const override { return m_inner->createCursor(uri); }
    bool isVirtual(const IURI& uri) const override { return m_inner->isVirtual(uri); }
    P<orlo::IFileObject> getFileObject(const IURI& uri) const override { return m_inner->getFileObject(uri); }

private:
    P<zorvpp::IFileSystem> m_inner;
};

} // namespace zorvpp

#pragma once

#include "discaccess/drives/DriveEvent.h"
#include "discaccess/filesystem/CReadOnlyFileSystem.h"

namespace zorvpp {

/// A file system that serves one root and what lies below it. Subclasses supply the cursors and the file objects.
class CRootedFileSystem : public CReadOnlyFileSystem {
public:
    /// Tells the listeners of a disc that is ready and of a volume that was removed, with an empty location.
    virtual void onDriveEvent(DriveEvent event);

    bool canHandle(const IURI& uri) const override;
    bool isVolumeID(const String&) const override { return false; }
    P<orlo::IFileSystemVolume> getVolume(const IURI& uri) const override;
    P<orlo::IFileSystemVolume> getVolumeByID(const String& id) const override;
    P<orlo::IConstEnum> getVolumeIDs(const String& scheme) const override;
    std::uint64_t getFreeSpace(const IURI&) const override { return 0; }
    P<orlo::IConstEnum> getRootURIs() const override;
    P<orlo::IConstEnum> getPathURIs(const IURI& folder) const override;
    P<orlo::IFileObjectCursor> createFolderCursor(const IURI& folder, const String& pattern) const override;
    bool isVirtual(const IURI&) const override { return false; }

protected:
    explicit CRootedFileSystem(P<IURI> root);

    const IURI& root() const { return *m_root; }

private:
    const P<IURI> m_root;
};

} // namespace zorvpp

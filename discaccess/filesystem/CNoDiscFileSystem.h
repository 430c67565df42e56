#pragma once

#include "discaccess/filesystem/CRootedFileSystem.h"
#include "discaccess/filesystem/objects/CDriveFileObject.h"

namespace zorvpp {

/// The file system of a drive without a usable disc: whatever the URI, it shows the drive's root.
class CNoDiscFileSystem final : public CRootedFileSystem {
public:
    /// The drive owns its file systems, so it is not kept alive by them.
    explicit CNoDiscFileSystem(IDrive& drive)
        : CRootedFileSystem(drive.getRootURI())
        , m_drive(drive)
    {
    }

    P<orlo::IFileObjectCursor> createCursor(const IURI&) const override
    {
        return newObject<CDriveFileObjectCursor>(&m_drive);
    }

    P<orlo::IFileObject> getFileObject(const IURI&) const override { return newObject<CDriveFileObject>(&m_drive); }

private:
    IDrive& m_drive;
};

} // namespace zorvpp

#pragma once

#include "discaccess/drives/IDrive.h"
#include "discaccess/filesystem/objects/CRootFileObject.h"

namespace zorvpp {

/// The root of a drive. Its name follows what the drive holds.
class CDriveFileObject : public CRootFileObject {
public:
    explicit CDriveFileObject(P<IDrive> drive);

    String getName() const override;
    P<IURI> getURI() const override { return m_drive->getRootURI(); }
    P<IURI> getIconURI(bool open) const override;

private:
    const P<IDrive> m_drive;
};

using CDriveFileObjectCursor = TRootCursor<CDriveFileObject>;

} // namespace zorvpp

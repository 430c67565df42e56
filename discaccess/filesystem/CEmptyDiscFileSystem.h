#pragma once

#include "discaccess/filesystem/CFileSystemBase.h"
#include "discaccess/filesystem/objects/CDiscFileObject.h"

namespace zorvpp {

/// The file system of a blank disc: whatever the URI, it shows the disc's root.
class CEmptyDiscFileSystem final : public CFileSystemBase {
public:
    using CFileSystemBase::CFileSystemBase;

    P<orlo::IFileObjectCursor> createCursor(const IURI&) const override
    {
        return newObject<CDiscFileObjectCursor>(disc());
    }

    P<orlo::IFileObject> getFileObject(const IURI&) const override { return newObject<CDiscFileObject>(disc()); }
};

} // namespace zorvpp

#pragma once

#include "discaccess/filesystem/CFileSystemBase.h"

namespace zorvpp {

/// The files and folders of a disc's data part. Paths match in any letter case, and end at the first file in them.
class CDataDiscFileSystem final : public CFileSystemBase {
public:
    using CFileSystemBase::CFileSystemBase;

    bool isVolumeID(const String&) const override { return true; }

    /// For a folder, a cursor before its entries; for a file, one that stands on it; otherwise one that has run out.
    P<orlo::IFileObjectCursor> createCursor(const IURI& uri) const override;

    /// Null when the disc has no such entry.
    P<orlo::IFileObject> getFileObject(const IURI& uri) const override;

private:
    /// Where a search that ends at a folder leaves its cursor.
    enum class Stop { onFolder, insideFolder };

    struct Search {
        P<orlo::IFileObjectCursor> cursor;
        bool found;
    };

    Search findCursor(const String& path, Stop stop) const;
    String pathFromRoot(const IURI& uri) const;
};

} // namespace zorvpp
